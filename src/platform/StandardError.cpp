#include "platform/StandardError.h"

#include "platform/FileDescriptor.h"
#include "platform/Utf8.h"

#include <string>

#include <unistd.h>

namespace termora {

void tellOnStandardError(std::string_view program, std::string_view message) {
    // One write: the line does not mix with another process's.
    posixio::writeAll(STDERR_FILENO, std::string(program) + ": " + utf8::printable(message) + "\n");
}

}  // namespace termora
