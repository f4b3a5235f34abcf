#pragma once
// What the expansion view shows apart in a meaning that a user's CSV file
// gave a note or a web address (store/CsvColumns.h, "MEANING [DOMAIN] —
// NOTE <URL>"): the note, in small type, and the address, as a link. Only
// web addresses (http, https) become links, so that a glossary from
// elsewhere cannot have a click open a local file or program. Positions
// count a line break as one character, as the text view does.

#include "views/MeaningArrangement.h"

#include <QList>
#include <QString>

namespace termora {

struct LinkRange {
    TextRange range;  // the address between its angle brackets
    QString address;
    bool operator==(const LinkRange&) const = default;
};

struct MeaningExtras {
    QList<TextRange> notes;  // each from after " — " to the line's end, its link or the next marker
    QList<LinkRange> links;
};

MeaningExtras findMeaningExtras(const QString& text);

// True when a web address in angle brackets ("<http://", "<https://")
// begins at the position.
bool opensWebAddress(const QString& text, qsizetype at);

}  // namespace termora
