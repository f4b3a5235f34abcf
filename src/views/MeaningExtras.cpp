#include "views/MeaningExtras.h"

#include <algorithm>

namespace termora {
namespace {

const QString kNoteSeparator = QStringLiteral(" \u2014 ");

bool endsAddress(QChar c) { return c.isSpace() || c == u'<' || c == u'>'; }

// Where a note beginning at `from` ends: a line end, a link or a marker.
int noteEnd(const QString& text, int from) {
    for (int i = from; i < text.size(); ++i) {
        if (text[i] == u'\n') return i;
        // A '<' followed by a digit opens a meaning marker such as "<2>".
        if ((text[i] == u'<' && i + 1 < text.size() && text[i + 1].isDigit()) || opensWebAddress(text, i)) {
            // The blank before a link or marker is not the note's.
            return i > from && text[i - 1] == u' ' ? i - 1 : i;
        }
    }
    return int(text.size());
}

}  // namespace

bool opensWebAddress(const QString& text, qsizetype at) {
    const QStringView rest = QStringView(text).mid(at);
    return rest.startsWith(u"<http://") || rest.startsWith(u"<https://");
}

MeaningExtras findMeaningExtras(const QString& text) {
    MeaningExtras found;
    for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', open + 1)) {
        if (!opensWebAddress(text, int(open))) continue;
        const int start = int(open) + 1;
        int end = start;
        while (end < text.size() && !endsAddress(text[end])) ++end;
        if (end < text.size() && text[end] == u'>')
            found.links.append({{start, end - start}, text.mid(start, end - start)});
    }
    for (qsizetype at = text.indexOf(kNoteSeparator); at >= 0; at = text.indexOf(kNoteSeparator, at + 1)) {
        const int start = int(at + kNoteSeparator.size());
        const int end = noteEnd(text, start);
        // A separator directly followed by a line end or a marker gives no note.
        if (end > start) found.notes.append({start, end - start});
    }
    return found;
}

}  // namespace termora
