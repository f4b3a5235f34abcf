/*
 * Loads the ZIP module once and passes each extractMember call to its exported function, turning
 * an unreachable module into a ZipError.
 */
#include "reference/ZipModule.h"

#include "platform/ProgramModule.h"

namespace termora::reference {
namespace {

struct Module {
    ExtractFunction extract = nullptr;
    std::string failure;
};

// Loaded at the first use.
const Module& module() {
    // A function-local static is set up on the first call only, so a failed load is kept with its
    // message and is not tried again.
    static const Module loaded = [] {
        const paths::ProgramModule library =
            paths::loadProgramModule(QStringLiteral(TERMORA_ZIP_MODULE_FROM_BIN), {kExtractName});
        Module found;
        found.extract = reinterpret_cast<ExtractFunction>(library.functions[0]);
        found.failure = library.failure.toStdString();
        return found;
    }();
    return loaded;
}

}  // namespace

std::string extractMember(const std::string& archivePath, const std::string& memberName, const MemberLimits& limits) {
    const Module& zip = module();
    // A null function pointer stands for a failed load.
    if (zip.extract == nullptr)
        throw ZipError("Cannot open archive \"" + archivePath + "\": the ZIP reader is out of reach: " + zip.failure);
    std::string bytes;
    std::string error;
    if (!zip.extract(archivePath, memberName, limits, bytes, error)) throw ZipError(error);
    return bytes;
}

}  // namespace termora::reference
