#include "explain/ReaderLocation.h"

#include <climits>

#include <unistd.h>

namespace termora::explain {

std::string documentReaderPath() {
    char program[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    // Without its own path the program looks in the current folder's
    // libexec/; the reader then says it cannot be started, naming the path.
    const std::string own = length > 0 ? std::string(program, static_cast<std::size_t>(length)) : std::string();
    const std::size_t slash = own.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : own.substr(0, slash);
    return folder + "/" TERMORA_READER_FROM_BIN;
}

}  // namespace termora::explain
