#pragma once
// What selected text asks for: a term looked up, or a passage explained.
// The term is its first line, trimmed, with any other control character
// read as a blank, at most kMaxSelectionLength characters; an empty term
// means nothing to look up. A selection of more than one line, or of more
// than three words, is a passage: a key of the dictionary has three words
// at most (save five German ones spelt with blanks, "u. A. w. g."), so four
// are prose, whose abbreviations the Explain Text page reads.

#include <QString>

namespace termora::launch {

inline constexpr int kMaxSelectionLength = 100;
// A passage handed to the window: the first this many characters (UTF-16
// units) of it, far beyond the pages a selection spans.
inline constexpr int kMaxPassageLength = 100'000;
inline constexpr int kMostWordsOfATerm = 3;

QString termFromSelection(const QString& selected);

bool isPassage(const QString& selected);
// The passage, trimmed, cut to kMaxPassageLength without halving a character.
QString passageFromSelection(const QString& selected);

}  // namespace termora::launch
