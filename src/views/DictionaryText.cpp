#include "views/DictionaryText.h"

#include "platform/Windows1252Text.h"
#include "store/TSL.h"

namespace termora {

QString expansionText(std::string_view expansion) {
    QString text = cp1252::toText(expansion);
    text.replace(QLatin1Char(TSL::kApostrophePlaceholder), QLatin1Char('\''));
    return text;
}

}  // namespace termora
