#include "views/DictionaryText.h"

#include "platform/Windows1252Text.h"
#include "store/TSL.h"

namespace termora {

QString expansionText(std::string_view expansion) {
    QString text = cp1252::toText(expansion);
    text.replace(QLatin1Char(TSL::kApostrophePlaceholder), QLatin1Char('\''));
    return text;
}

namespace {

QString cutMark(qsizetype more) {
    return QStringLiteral("\n[... %1 more characters, not shown here; \"Copy to Clipboard\" copies them all]")
        .arg(more);
}

}  // namespace

QString shownText(const QString& text, qsizetype most) {
    if (text.size() <= most) return text;
    // A character outside the basic plane is not cut in two.
    const qsizetype cut = most > 0 && text.at(most - 1).isHighSurrogate() ? most - 1 : most;
    return text.left(cut) + cutMark(text.size() - cut);
}

QString shownExpansion(std::string_view expansion, qsizetype most) {
    const auto length = static_cast<qsizetype>(expansion.size());
    if (length <= most) return expansionText(expansion);
    // One byte of the code page is one character.
    return expansionText(expansion.substr(0, static_cast<std::size_t>(most))) + cutMark(length - most);
}

}  // namespace termora
