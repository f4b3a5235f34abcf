#pragma once
// A DICT server that could not be asked or did not answer as it should,
// with the program's own message: the server and what went wrong.

#include <stdexcept>
#include <string>

namespace termora::dictclient {

class DictError : public std::runtime_error {
public:
    explicit DictError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace termora::dictclient
