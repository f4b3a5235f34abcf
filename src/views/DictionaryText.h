#pragma once
// Dictionary texts (Windows-1252) as the widgets show them.

#include <QString>

#include <string_view>

namespace termora {

// An expansion as shown: the apostrophe placeholder becomes "'".
QString expansionText(std::string_view expansion);

}  // namespace termora
