/*
 * Classifies a selection by its line ends and word count, then cuts it to a passage or to a
 * first-line term. The term limit counts Unicode scalars, while the passage limit counts UTF-16
 * units.
 */
#include "app/SelectionTerm.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace termora::launch {
namespace {

bool endsLine(char32_t c) {
    // Besides the ASCII line ends, NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR also end a line.
    return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

bool isPassage(const QString& selected) {
    const QString trimmed = selected.trimmed();
    const QList<uint> scalars = trimmed.toUcs4();
    if (std::any_of(scalars.begin(), scalars.end(), [](uint c) { return endsLine(c); })) return true;
    // E.g. "a b c" is three words and stays a term, while "a b c d" is four words and is a
    // passage.
    return trimmed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size() > kMostWordsOfATerm;
}

QString passageFromSelection(const QString& selected) {
    QString passage = selected.trimmed();
    if (passage.size() <= kMaxPassageLength) return passage;
    qsizetype cut = kMaxPassageLength;
    // If the last kept unit is a high surrogate, it is dropped so the pair stays whole; a cut at
    // 100000 that lands mid-pair keeps 99999 units.
    if (passage.at(cut - 1).isHighSurrogate()) --cut;
    return passage.left(cut);
}

QString termFromSelection(const QString& selected) {
    QString term;
    int length = 0;
    // Leading blank lines are no first line.
    const QList<uint> scalars = selected.trimmed().toUcs4();
    for (const char32_t c : scalars) {
        if (endsLine(c) || length == kMaxSelectionLength) break;
        // Tabs and other control characters become blanks, so "a\tb" yields "a b".
        term += QChar::category(c) == QChar::Other_Control ? QString(QLatin1Char(' ')) : QString::fromUcs4(&c, 1);
        ++length;
    }
    return term.trimmed();
}

}  // namespace termora::launch
