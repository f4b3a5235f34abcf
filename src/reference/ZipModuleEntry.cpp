// The ZIP module (ZipModule.h): ZipReader on libzip, behind one function.

#include "reference/ZipModule.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool termora_zip_extract(
    const std::string& archivePath, const std::string& memberName, const termora::reference::MemberLimits& limits,
    std::string& bytes, std::string& error) {
    // The build fails if this signature drifts from the ExtractFunction type that the loader casts
    // to.
    static_assert(std::is_same_v<decltype(&termora_zip_extract), termora::reference::ExtractFunction>);
    try {
        // Each call gets a fresh reader, whose destructor closes the archive on return or throw.
        termora::reference::ZipReader reader;
        reader.open(archivePath);
        bytes = reader.extract(memberName, limits);
        return true;
    } catch (const termora::reference::ZipError& failure) {
        error = failure.what();
        return false;
    }
}
