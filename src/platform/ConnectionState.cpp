/*
 * Asks network::isConnected whether the system is connected.
 */
#include "platform/ConnectionState.h"

#include "platform/NetworkModule.h"

namespace termora {

bool SystemConnectionState::isConnected() { return network::isConnected(); }

}  // namespace termora
