#pragma once
// Folders and files of this user that nobody else may change: the private
// temporary folder, the cache folder and the files kept there (plain C++,
// so that termora-lookup shares the rules without Qt).

#include <optional>
#include <string>

namespace termora::posixio {

// Makes the folder with mode 0700 when it is missing (its missing parents
// too) and checks that it is a real folder of this user, not a link; one of
// ours that others may enter is closed to them. The reason it cannot be
// used ("Its folder is a link", "Its folder belongs to another user", or
// the system's text), or nothing.
std::optional<std::string> privateFolderProblem(const std::string& folder);

// Opens a file for reading only when it is a regular file of this user
// that neither its group nor others may write, without following a link
// or waiting on a fifo: the descriptor, or -1.
int openPrivateFile(const std::string& path);

}  // namespace termora::posixio
