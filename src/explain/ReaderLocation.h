#pragma once
// Where the programs find the document reader (termora-read-document): in
// libexec/ beside the bin/ folder of the running program, as installed; the
// build tree keeps the same layout.

#include <string>

namespace termora::explain {

// The document reader's path, from the running program's own folder.
std::string documentReaderPath();

}  // namespace termora::explain
