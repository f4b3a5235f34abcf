#pragma once
// libzip brings OpenSSL's libcrypto with it (about 1.6 MB of resident
// memory), and only the file-extension catalogue reads an archive: the
// ZipReader lives in a module of its own (termora-zip.so, in lib/termora/
// beside the bin/ folder of the running program, as installed; the build
// tree keeps the same layout), loaded the first time a member is read, so
// that a start maps none of it.

#include "reference/ZipReader.h"

#include <string>

namespace termora::reference {

// The function the module exports, under this name: the member's bytes in
// `bytes`, or false with the ZipError's message in `error`.
using ExtractFunction = bool (*)(const std::string& archivePath, const std::string& memberName,
                                 const MemberLimits& limits, std::string& bytes, std::string& error);
inline constexpr char kExtractName[] = "termora_zip_extract";

// The member's bytes as ZipReader::extract gives them, the archive opened
// and closed around it; a ZipError on every failure, a module that cannot
// be loaded included (the message names the module and the cause).
std::string extractMember(const std::string& archivePath, const std::string& memberName, const MemberLimits& limits);

}  // namespace termora::reference
