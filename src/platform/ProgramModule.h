#pragma once
// A module of the program's own, loaded when first used so that no start
// maps the libraries it brings (Qt Network, libzip and libcrypto). It lies
// at a path relative to the program's bin/ folder, in the build tree as
// installed; once loaded it stays loaded for the rest of the process.

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <vector>

namespace termora::paths {

struct ProgramModule {
    std::vector<QFunctionPointer> functions;  // in the order asked, nullptr where one is missing
    QString failure;                          // why one is missing, else empty
};

ProgramModule loadProgramModule(const QString& pathFromBin, std::initializer_list<const char*> functionNames);

}  // namespace termora::paths
