/*
 * Finds where a text defines one of its short forms, working outward from one use of it. Each of
 * five patterns looks at the bytes around the use, cuts out a candidate phrase with phraseBefore
 * or phraseAfter, and lets the letter rule (longFormEndingPhrase or longFormStartingPhrase) pick
 * the span that spells the short form. accept then tidies that span and rejects it if it is no
 * real long form. definitionAt tries the patterns in a fixed order and keeps the first hit,
 * findDefinitions applies it to every use, and sameLongForm compares long forms in a normalised
 * spelling.
 */
#include "explain/Definitions.h"

#include "explain/LetterRule.h"
#include "explain/ShortForms.h"

#include <array>
#include <string>

namespace termora::explain {
namespace {

// ASCII only: OR-ing 0x20 folds upper-case letters onto lower case, and no other byte lands in
// 'a'..'z'. Bytes of multi-byte UTF-8 characters are therefore never alphanumeric.
bool isAlnum(char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isLineBlank(char c) { return c == ' ' || c == '\t'; }
// ASCII only; bytes of UTF-8 multi-byte characters pass through unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Characters that end the phrase a long form may be taken from.
bool endsPhrase(std::string_view text, std::size_t at) {
    const char c = text[at];
    switch (c) {
        case ';':
        case ':':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '"':
        case '|':
        case '<':
        case '>':
        case '*':
        case '=': return true;
        case '.':
        case '!':
        // A full stop, '!' or '?' ends a phrase only before a blank or at the end of the text, so
        // "e.g", "v1.2" or "Node.js" inside a long form do not cut it.
        case '?': return at + 1 == text.size() || isBlank(text[at + 1]);
        case '\n': {
            // A blank line ends a paragraph.
            std::size_t next = at + 1;
            while (next < text.size() && isLineBlank(text[next])) ++next;
            // A single line break belongs to a wrapped sentence. Only a line holding nothing but
            // spaces or tabs before the next break (or the text's end) counts as a paragraph end,
            // e.g. "word\n  \nnext".
            return next == text.size() || text[next] == '\n' || text[next] == '\r';
        }
        default: break;
    }
    // Typographic quotes.
    return static_cast<unsigned char>(c) == 0xE2 && text.substr(at, 2) == "\xE2\x80" && at + 2 < text.size() &&
           (static_cast<unsigned char>(text[at + 2]) == 0x9C || static_cast<unsigned char>(text[at + 2]) == 0x9D);
}

// Caps, in bytes, how far a phrase may reach back or forward from the short form, so that a text
// without punctuation is not scanned to its start.
constexpr std::size_t kPhraseBytes = 300;

// A line break after a short line that ends without punctuation ends a
// phrase before it: that line is a title ("PSTN Modem"), not the start of
// a wrapped sentence.
bool afterTitleLine(std::string_view text, std::size_t newline) {
    // Lines longer than this are taken as prose, never as a title.
    constexpr std::size_t kLongestTitle = 60;
    std::size_t end = newline;
    while (end > 0 && isLineBlank(text[end - 1])) --end;
    std::size_t begin = end;
    while (begin > 0 && text[begin - 1] != '\n' && end - begin <= kLongestTitle) --begin;
    if (end - begin > kLongestTitle || begin == end) return false;
    // "PSTN Modem" (10 characters, ends in 'm') is a title; "a wrapped sentence," ends in a comma
    // and is not.
    return std::string_view(".,;:!?-").find(text[end - 1]) == std::string_view::npos;
}

// The phrase that ends just before `end`, back to the first character that
// ends a phrase.
std::string_view phraseBefore(std::string_view text, std::size_t end) {
    // Walks back from end until a phrase-ending character, a line break that follows a title line,
    // or kPhraseBytes; end itself is exclusive, so callers pass the position of the bracket or
    // trigger word.
    std::size_t begin = end;
    while (begin > 0 && end - begin < kPhraseBytes && !endsPhrase(text, begin - 1) &&
           !(text[begin - 1] == '\n' && afterTitleLine(text, begin - 1))) {
        --begin;
    }
    // A blank line before the phrase was met at its newline: step over it.
    while (begin < end && isBlank(text[begin])) ++begin;
    // Trailing blanks and commas are trimmed so "Access Control, (AC)" yields "Access Control".
    std::size_t stop = end;
    while (stop > begin && (isBlank(text[stop - 1]) || text[stop - 1] == ',')) --stop;
    return text.substr(begin, stop - begin);
}

// The phrase that begins at `begin`, up to the first character that ends a
// phrase or a comma.
std::string_view phraseAfter(std::string_view text, std::size_t begin, bool commaEnds = true) {
    while (begin < text.size() && isBlank(text[begin])) ++begin;
    // Every caller shown uses the default, so a comma also ends the phrase: "SF (long form, more)"
    // yields "long form".
    std::size_t end = begin;
    while (end < text.size() && end - begin < kPhraseBytes && !endsPhrase(text, end) &&
           !(commaEnds && text[end] == ',')) {
        ++end;
    }
    return text.substr(begin, end - begin);
}

// The long form as shown: blanks and line breaks made single spaces.
std::string tidy(std::string_view longForm) {
    // Runs of blanks collapse to one space and leading blanks vanish, since a space is only added
    // after a non-space: "Discretionary\n  Access Control," becomes "Discretionary Access
    // Control".
    std::string out;
    for (const char c : longForm) {
        if (isBlank(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
    return out;
}

bool holdsWord(std::string_view text, std::string_view word) {
    // Matches only as a whole word, case-sensitively: "HTTP" is held by "HTTP Secure" but not by
    // "HTTPS Secure".
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isAlnum(text[at - 1]);
        const bool endsWord = at + word.size() == text.size() || !isAlnum(text[at + word.size()]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// The span indexes the phrase as [begin, end); an absent span means the letter rule found no long
// form.
std::optional<Definition> accept(const Occurrence& occurrence, std::string_view phrase, std::optional<Span> span) {
    if (!span) return std::nullopt;
    std::string longForm = tidy(phrase.substr(span->begin, span->end - span->begin));
    const std::string& shortForm = occurrence.shortForm;
    // A long form is words, not the short form itself, one of its forms
    // (HTTP for HTTPS) or another abbreviation.
    const bool oneWord = longForm.find(' ') == std::string::npos && longForm.find('-') == std::string::npos;
    // Rejects, in turn: a long form no longer than the short form, one that contains the short
    // form as a word, one that starts with it, and a single word (no space or hyphen) that
    // isShortForm takes for another abbreviation.
    if (longForm.size() <= shortForm.size() || holdsWord(longForm, shortForm) || longForm.starts_with(shortForm) ||
        (oneWord && isShortForm(longForm))) {
        return std::nullopt;
    }
    // The definition is recorded at the use's offset and line, not where the long form begins.
    return Definition{shortForm, std::move(longForm), occurrence.use.offset, occurrence.use.line};
}

std::size_t skipLineBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && isLineBlank(text[at])) ++at;
    return at;
}

bool startsWithWords(std::string_view text, std::size_t at, std::string_view words) {
    // The expected words are lower case. A space in them matches any blank, a line break too, and
    // letters compare without regard to ASCII case, so "Stands\nFor " matches "stands for ".
    if (text.size() - at < words.size()) return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char c = text[at + i];
        // Only text is lowered, so words must already be lower case.
        if (words[i] == ' ' ? !isBlank(c) : lower(c) != words[i]) return false;
    }
    return true;
}

// The words that say what a short form stands for, after it.
constexpr std::array<std::string_view, 9> kMeaningWords = {"stands for ",
                                                           "means ",
                                                           "is short for ",
                                                           "is an abbreviation for ",
                                                           "is an abbreviation of ",
                                                           "is an acronym for ",
                                                           "is an acronym of ",
                                                           "abbreviates ",
                                                           "short for "};

// The words that name a short form after its long form.
constexpr std::array<std::string_view, 5> kNamingWords = {"also known as ", "known as ", "abbreviated as ",
                                                          "abbreviated to ", "abbreviated "};

// Skips a closing quote after the short form ("TCP" stands for).
std::size_t afterQuote(std::string_view text, std::size_t at) {
    // Steps over one ASCII quote or one three-byte typographic closing quote.
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) return at + 1;
    // Typographic quotes are three UTF-8 bytes long, hence the step of 3.
    if (text.substr(at, 3) == "\xE2\x80\x9D" || text.substr(at, 3) == "\xE2\x80\x99") return at + 3;
    return at;
}

// Before the short form: an opening quote to step over.
std::size_t beforeQuote(std::string_view text, std::size_t at) {
    // Mirrors afterQuote: steps back over one opening quote, ASCII or three-byte typographic.
    if (at > 0 && (text[at - 1] == '"' || text[at - 1] == '\'')) return at - 1;
    if (at >= 3 && (text.substr(at - 3, 3) == "\xE2\x80\x9C" || text.substr(at - 3, 3) == "\xE2\x80\x98")) {
        return at - 3;
    }
    return at;
}

std::optional<Definition> longFormInBrackets(std::string_view text, const Occurrence& occurrence) {
    // "long form (SF)": the use must sit right inside an opening bracket, with only spaces or tabs
    // between them.
    const std::size_t begin = occurrence.use.offset;
    const std::size_t end = begin + occurrence.use.length;
    std::size_t open = begin;
    while (open > 0 && isLineBlank(text[open - 1])) --open;
    // A use at the very start of the text has nothing before it to define it.
    if (open == 0 || (text[open - 1] != '(' && text[open - 1] != '[')) return std::nullopt;
    const char closing = text[open - 1] == '(' ? ')' : ']';
    std::size_t close = skipLineBlanks(text, end);
    // Besides the matching closer, a ';' or ',' is accepted, as in "long form (SF, also called
    // ...)".
    if (close >= text.size() || (text[close] != closing && text[close] != ';' && text[close] != ',')) {
        return std::nullopt;
    }
    // The phrase ends just before the bracket, and the letter rule picks the span at its end.
    const std::string_view phrase = phraseBefore(text, open - 1);
    return accept(occurrence, phrase, longFormEndingPhrase(occurrence.shortForm, phrase));
}

std::optional<Definition> longFormAfterInBrackets(std::string_view text, const Occurrence& occurrence) {
    // "SF (long form)": the bracket must follow the use, with only spaces or tabs between.
    const std::size_t open = skipLineBlanks(text, occurrence.use.offset + occurrence.use.length);
    if (open >= text.size() || (text[open] != '(' && text[open] != '[')) return std::nullopt;
    // "BIOS (which stands for Basic Input/Output System)"
    std::size_t from = skipLineBlanks(text, open + 1);
    // At most one lead-in is skipped; each starts at the same place, so their order decides
    // nothing.
    for (const std::string_view words :
         {std::string_view("which stands for "), std::string_view("stands for "), std::string_view("short for ")}) {
        if (startsWithWords(text, from, words)) {
            from += words.size();
            break;
        }
    }
    // The phrase runs from just inside the bracket to the closer or a comma; the letter rule picks
    // the span at its start.
    const std::string_view phrase = phraseAfter(text, from);
    return accept(occurrence, phrase, longFormStartingPhrase(occurrence.shortForm, phrase));
}

std::optional<Definition> longFormAfterWords(std::string_view text, const Occurrence& occurrence) {
    const std::size_t end = afterQuote(text, occurrence.use.offset + occurrence.use.length);
    // "SF, or long form," needs the comma right after the use (or its closing quote).
    if (text.substr(end, 5) == ", or ") {
        const std::string_view phrase = phraseAfter(text, end + 5);
        return accept(occurrence, phrase, longFormStartingPhrase(occurrence.shortForm, phrase));
    }
    const std::size_t at = skipLineBlanks(text, end);
    // A meaning word needs at least one space or tab after the short form.
    if (at == end) return std::nullopt;
    // The first meaning word that matches decides: its phrase is accepted or rejected, and no
    // other pattern of this kind is tried.
    for (const std::string_view words : kMeaningWords) {
        if (!startsWithWords(text, at, words)) continue;
        std::size_t from = at + words.size();
        while (from < text.size() && (text[from] == '"' || text[from] == '\'' || isBlank(text[from]))) ++from;
        // After ASCII quotes and blanks, one typographic opening quote (three bytes) may still
        // precede the long form.
        if (text.substr(from, 3) == "\xE2\x80\x9C") from += 3;
        const std::string_view phrase = phraseAfter(text, from);
        return accept(occurrence, phrase, longFormStartingPhrase(occurrence.shortForm, phrase));
    }
    return std::nullopt;
}

std::optional<Definition> longFormBeforeWords(std::string_view text, const Occurrence& occurrence) {
    // "long form, known as SF": needs a blank before the use (or its opening quote).
    const std::size_t begin = beforeQuote(text, occurrence.use.offset);
    std::size_t at = begin;
    while (at > 0 && isLineBlank(text[at - 1])) --at;
    if (at == begin) return std::nullopt;
    // Triggers are compared against the text that ends right before the use, so "also known as" is
    // tried before "known as"; otherwise "also" would be left in the phrase.
    for (const std::string_view words : kNamingWords) {
        // The trailing space is dropped because the blanks before the use were already stepped
        // over.
        const std::string_view trigger = words.substr(0, words.size() - 1);
        if (at < trigger.size() || !startsWithWords(text, at - trigger.size(), trigger)) continue;
        std::size_t phraseEnd = at - trigger.size();
        // A trigger that is only the tail of a longer word ("unknown as") ends the search with no
        // definition.
        if (phraseEnd > 0 && isAlnum(text[phraseEnd - 1])) return std::nullopt;
        while (phraseEnd > 0 && (isBlank(text[phraseEnd - 1]) || text[phraseEnd - 1] == ',')) --phraseEnd;
        // Steps back over one '(' in "long form (known as SF)"; phraseBefore would otherwise stop
        // at the bracket at once and give an empty phrase.
        if (phraseEnd > 0 && text[phraseEnd - 1] == '(') --phraseEnd;
        const std::string_view phrase = phraseBefore(text, phraseEnd);
        return accept(occurrence, phrase, longFormEndingPhrase(occurrence.shortForm, phrase));
    }
    // "long form, or SF": needs at least one byte before ", or".
    if (at >= 5 && text.substr(at - 4, 4) == ", or") {
        const std::string_view phrase = phraseBefore(text, at - 4);
        return accept(occurrence, phrase, longFormEndingPhrase(occurrence.shortForm, phrase));
    }
    return std::nullopt;
}

// "SF - long form" (or with an en or em dash, or a colon) as a whole line,
// after a heading's or a list's marks.
std::optional<Definition> longFormOfLine(std::string_view text, const Occurrence& occurrence) {
    const std::size_t begin = occurrence.use.offset;
    // Heading and list marks that may stand before the short form: "## TCP - ...", "* TCP: ...",
    // "3. TCP - ...".
    auto isMark = [](char c) {
        return isLineBlank(c) || c == '#' || c == '*' || c == '-' || c == '+' || c == '=' || c == '.' ||
               (c >= '0' && c <= '9');
    };
    std::size_t lineStart = begin;
    while (lineStart > 0 && isMark(text[lineStart - 1])) --lineStart;
    // Anything but marks between the line's start and the use means the use is not at the head of
    // its line.
    if (lineStart > 0 && text[lineStart - 1] != '\n') return std::nullopt;
    std::size_t at = skipLineBlanks(text, begin + occurrence.use.length);
    // A dash needs a blank before it ("TCP - x"); a colon may follow the short form directly
    // ("TCP: x").
    if (at == begin + occurrence.use.length && !(at < text.size() && text[at] == ':')) return std::nullopt;
    // The dash or colon must then be followed by a space or tab, so "TCP-IP" or "TCP:80" define
    // nothing.
    if (at < text.size() && (text[at] == '-' || text[at] == ':')) {
        ++at;
    } else if (text.substr(at, 3) == "\xE2\x80\x93" || text.substr(at, 3) == "\xE2\x80\x94") {
        at += 3;
    } else {
        return std::nullopt;
    }
    if (at >= text.size() || !isLineBlank(text[at])) return std::nullopt;
    std::size_t lineEnd = at;
    while (lineEnd < text.size() && text[lineEnd] != '\n') ++lineEnd;
    std::string_view phrase = text.substr(at, lineEnd - at);
    // A trailing full stop or '\r' of a CRLF line is dropped along with blanks.
    while (!phrase.empty() && (isBlank(phrase.back()) || phrase.back() == '.' || phrase.back() == '\r')) {
        phrase.remove_suffix(1);
    }
    while (!phrase.empty() && isBlank(phrase.front())) phrase.remove_prefix(1);
    return accept(occurrence, phrase, longFormStartingPhrase(occurrence.shortForm, phrase));
}

// Normal form for comparing: lower case, hyphens and blanks as single spaces, no trailing space,
// one plural "s" dropped. "Access-Control  Lists" and "access control list" both give "access
// control list".
std::string comparable(std::string_view longForm) {
    std::string out;
    for (const char c : longForm) {
        const char k = (c == '-' || isBlank(c)) ? ' ' : lower(c);
        if (k == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += k;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Only one 's' goes, and never from a one-character form.
    if (out.size() > 1 && out.back() == 's') out.pop_back();
    return out;
}

}  // namespace

std::optional<Definition> definitionAt(std::string_view text, const Occurrence& occurrence) {
    // The first pattern that returns a definition wins, so a bracketed definition is preferred to
    // a spelled-out or line-form one at the same use.
    for (const auto pattern :
         {longFormInBrackets, longFormAfterInBrackets, longFormAfterWords, longFormBeforeWords, longFormOfLine}) {
        if (auto found = pattern(text, occurrence)) return found;
    }
    return std::nullopt;
}

std::vector<Definition> findDefinitions(std::string_view text, const std::vector<Occurrence>& occurrences) {
    std::vector<Definition> found;
    // Definitions come out in the order of the occurrences given.
    for (const Occurrence& occurrence : occurrences) {
        if (auto definition = definitionAt(text, occurrence)) found.push_back(std::move(*definition));
    }
    return found;
}

bool sameLongForm(std::string_view a, std::string_view b) { return comparable(a) == comparable(b); }

}  // namespace termora::explain
