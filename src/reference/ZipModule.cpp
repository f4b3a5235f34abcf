#include "reference/ZipModule.h"

#include "platform/AppPaths.h"

#include <QLibrary>

namespace termora::reference {
namespace {

struct Module {
    ExtractFunction extract = nullptr;
    std::string failure;
};

// Loaded once, and kept loaded for the rest of the process.
const Module& module() {
    static const Module loaded = [] {
        QLibrary library(paths::programDir() + QStringLiteral(TERMORA_ZIP_MODULE_FROM_BIN));
        Module found;
        if (library.load()) found.extract = reinterpret_cast<ExtractFunction>(library.resolve(kExtractName));
        if (found.extract == nullptr) found.failure = library.errorString().toStdString();
        return found;
    }();
    return loaded;
}

}  // namespace

std::string extractMember(const std::string& archivePath, const std::string& memberName, const MemberLimits& limits) {
    const Module& zip = module();
    if (zip.extract == nullptr)
        throw ZipError("Cannot open archive \"" + archivePath + "\": the ZIP reader is out of reach: " + zip.failure);
    std::string bytes;
    std::string error;
    if (!zip.extract(archivePath, memberName, limits, bytes, error)) throw ZipError(error);
    return bytes;
}

}  // namespace termora::reference
