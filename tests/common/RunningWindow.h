#pragma once
// What the window of the Termora running in this session shows, asked over
// its instance socket as a later start asks.

#include "app/SingleInstance.h"
#include "platform/AppPaths.h"
#include "platform/UserError.h"

#include <chrono>
#include <optional>

namespace termora::testing {

// The running window's state, or nothing while none answers.
inline std::optional<instance::WindowState> runningWindowState() {
    using namespace std::chrono_literals;
    try {
        return instance::handOver(paths::tempFile(QStringLiteral("instance.socket")),
                                  {instance::Request::Kind::Status, {}, {}}, 1s)
            .state;
    } catch (const UserError&) {
        return std::nullopt;
    }
}

}  // namespace termora::testing
