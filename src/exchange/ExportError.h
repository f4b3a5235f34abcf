#pragma once
// A dictionary export that cannot be written, with the program's own
// message: what could not be done and why.

#include <stdexcept>
#include <string>

namespace termora::exchange {

class ExportError : public std::runtime_error {
public:
    explicit ExportError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace termora::exchange
