/*
 * Loads a library at pathFromBin joined to programDir() and resolves the asked functions, one slot
 * per name, in order.
 */
#include "platform/ProgramModule.h"

#include "platform/AppPaths.h"

#include <QLibrary>

#include <algorithm>

namespace termora::paths {

ProgramModule loadProgramModule(const QString& pathFromBin, std::initializer_list<const char*> functionNames) {
    QLibrary library(programDir() + pathFromBin);
    ProgramModule module;
    const bool loaded = library.load();
    for (const char* name : functionNames) module.functions.push_back(loaded ? library.resolve(name) : nullptr);
    // Any null slot, from a failed load or resolve, records the loader's error text.
    if (std::ranges::find(module.functions, nullptr) != module.functions.end()) module.failure = library.errorString();
    return module;
}

}  // namespace termora::paths
