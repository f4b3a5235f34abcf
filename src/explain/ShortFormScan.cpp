#include "explain/ShortFormScan.h"

#include "explain/ShortForms.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace termora::explain {
namespace {

enum : unsigned char { kUpper = 1, kLower = 2, kDigit = 4, kHigh = 8 };

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kUpper;
    for (int c = 'a'; c <= 'z'; ++c) classes[c] = kLower;
    for (int c = '0'; c <= '9'; ++c) classes[c] = kDigit;
    for (int c = 0x80; c < 0x100; ++c) classes[c] = kHigh;
    // U+2000 to U+2FFF are punctuation and signs (dashes, quotes, the
    // typographic apostrophe, arrows): they end a word.
    classes[0xE2] = 0;
    return classes;
}();

unsigned char classOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }
bool isAlnum(char c) { return (classOf(c) & (kUpper | kLower | kDigit)) != 0; }
bool isUpper(char c) { return classOf(c) == kUpper; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The run of characters without blanks around [begin, end): an address or
// an e-mail address shows in it.
bool inAddress(std::string_view text, std::size_t begin, std::size_t end) {
    constexpr std::size_t kFarthest = 512;
    std::size_t from = begin;
    while (from > 0 && begin - from < kFarthest && !isBlank(text[from - 1])) --from;
    std::size_t to = end;
    while (to < text.size() && to - end < kFarthest && !isBlank(text[to])) ++to;
    const std::string_view run = text.substr(from, to - from);
    return run.find("://") != std::string_view::npos || run.find('@') != std::string_view::npos ||
           run.starts_with("www.");
}

// A path: the run of name characters around a slash begins with "/", "~"
// or ".", holds two slashes, or a part of small letters only (src/FOO.c);
// TCP/IP and GNU/Linux are not.
bool inPath(std::string_view text, std::size_t begin, std::size_t end) {
    auto nameChar = [](char c) { return isAlnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~'; };
    std::size_t from = begin;
    while (from > 0 && nameChar(text[from - 1])) --from;
    std::size_t to = end;
    while (to < text.size() && nameChar(text[to])) ++to;
    const std::string_view run = text.substr(from, to - from);
    std::size_t slashes = 0;
    bool partHasCapital = false, smallPart = false;
    for (std::size_t i = 0; i <= run.size(); ++i) {
        if (i == run.size() || run[i] == '/') {
            if (i == run.size() || i > 0) {
                if (!partHasCapital) smallPart = true;
            }
            if (i < run.size()) ++slashes;
            partHasCapital = false;
        } else if (isUpper(run[i])) {
            partHasCapital = true;
        }
    }
    if (slashes == 0) return false;
    return run.front() == '/' || run.front() == '~' || run.front() == '.' || slashes >= 2 || smallPart;
}

// A word written as part of code, a file name or an option rather than in
// prose, by the characters around it.
bool inCode(std::string_view text, std::size_t begin, std::size_t end) {
    if (begin > 0) {
        const char before = text[begin - 1];
        switch (before) {
            case '_':
            case '+':
            case '$':
            case '\\':
            case '@':
            case '%':
            case '#':
            case '~':
            case '&':
            case '`':
            case '=': return true;
            case '.': return begin >= 2 && isAlnum(text[begin - 2]);
            case '-': return begin < 2 || !isAlnum(text[begin - 2]);
            case ':': return begin >= 2 && text[begin - 2] == ':';
            case '/': return inPath(text, begin, end);
            default: break;
        }
    }
    if (end < text.size()) {
        const char after = text[end];
        const char next = end + 1 < text.size() ? text[end + 1] : ' ';
        switch (after) {
            case '_':
            case '(':
            case '=':
            case '[':
            case '`':
            case '{': return true;
            case '.': return isAlnum(next);
            case ':': return next == ':' || next == '/' || next == '\\' || isAlnum(next);
            case '/': return inPath(text, begin, end);
            default: break;
        }
    }
    return false;
}

// A dotted form starting at begin: parts of one or two letters, each
// beginning with a capital and followed by a dot (the last one's may be
// missing), at least two of them: its letters and where it ends.
struct Dotted {
    std::string letters;
    std::size_t end = 0;
};

Dotted readDotted(std::string_view text, std::size_t begin) {
    Dotted dotted;
    std::size_t at = begin, parts = 0;
    for (;;) {
        std::size_t partEnd = at;
        while (partEnd < text.size() && isAlnum(text[partEnd])) ++partEnd;
        const std::size_t length = partEnd - at;
        if (length < 1 || length > 2 || !isUpper(text[at]) || (classOf(text[at + length - 1]) & kDigit)) break;
        if (partEnd < text.size() && (classOf(text[partEnd]) & kHigh)) break;
        dotted.letters.append(text.substr(at, length));
        ++parts;
        dotted.end = partEnd;
        if (partEnd < text.size() && text[partEnd] == '.') {
            dotted.end = partEnd + 1;
            if (partEnd + 1 < text.size() && isAlnum(text[partEnd + 1])) {
                at = partEnd + 1;
                continue;
            }
        }
        break;
    }
    if (parts < 2) dotted.letters.clear();
    return dotted;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    std::vector<Occurrence> run() {
        const std::string_view text = m_text;
        const std::size_t n = text.size();
        // A word that starts before the text's last byte outside a word ends
        // before the text does: its end needs no other bound.
        std::size_t lastStop = n;
        while (lastStop > 0 && classOf(text[lastStop - 1]) != 0) --lastStop;
        std::size_t i = 0;
        while (i < n) {
            const char c = text[i];
            if (classOf(c) == 0) {
                if (c == '\n') endLine(i);
                ++i;
                continue;
            }
            const std::size_t begin = i;
            unsigned char kinds = 0;
            if (i < lastStop) {
                for (unsigned char kind = classOf(text[i]); kind != 0; kind = classOf(text[++i])) kinds |= kind;
            } else {
                while (i < n) kinds |= classOf(text[i++]);
            }
            if (kinds & kLower) m_lineHasSmallLetters = true;
            if (m_leadingCapitalsOpen) followLeadingCapitals(begin, i, kinds);
            if ((kinds & kUpper) && !(kinds & kHigh)) i = weigh(begin, i, kinds);
        }
        endLine(n);
        return std::move(m_found);
    }

private:
    // Weighs the word [begin, end) with a capital; returns where scanning
    // goes on.
    std::size_t weigh(std::size_t begin, std::size_t end, unsigned char kinds) {
        const std::string_view text = m_text;
        if (kinds == kUpper && end - begin >= 4) m_lineHasLongCapitals = true;
        if (begin > 0 && text[begin - 1] == '.' && begin >= 2 && isAlnum(text[begin - 2])) return end;
        if (end - begin <= 2 && end + 1 < text.size() && text[end] == '.') {
            Dotted dotted = readDotted(text, begin);
            if (!dotted.letters.empty()) {
                if (isShortForm(dotted.letters) && !inAddress(text, begin, dotted.end)) {
                    add(std::move(dotted.letters), begin, dotted.end);
                }
                return dotted.end;
            }
        }
        if (const std::size_t joined = joinedByAmpersand(begin, end); joined != end) return joined;
        if (end - begin == 1) {
            // I/O, A/V: single capitals joined by a slash.
            if (end + 2 <= text.size() && text[end] == '/' && isUpper(text[end + 1]) &&
                (end + 2 == text.size() || (!isAlnum(text[end + 2]) && text[end + 2] != '/')) &&
                (begin == 0 || (!isAlnum(text[begin - 1]) && text[begin - 1] != '/'))) {
                add(std::string(text.substr(begin, 3)), begin, end + 2);
                return end + 2;
            }
            return end;
        }
        std::string_view letters = text.substr(begin, end - begin);
        if (letters.size() >= 3 && letters.back() == 's' &&
            (classOf(letters[letters.size() - 2]) & (kUpper | kDigit)) &&
            isShortForm(letters.substr(0, letters.size() - 1))) {
            letters.remove_suffix(1);
        } else if (!isShortForm(letters)) {
            return end;
        }
        std::size_t after = end;
        if (text.substr(end, 2) == "'s" || text.substr(end, 4) == "\xE2\x80\x99s") {
            after = end + (text[end] == '\'' ? 2 : 4);
            if (after < text.size() && isAlnum(text[after])) after = end;
        }
        if (inCode(text, begin, after) || inAddress(text, begin, after)) return end;
        add(std::string(letters), begin, end);
        return after;
    }

    // AT&T, R&D, Q&A: capitals joined by an ampersand, one short form with
    // it; where scanning goes on, or end when there is none.
    std::size_t joinedByAmpersand(std::size_t begin, std::size_t end) {
        const std::string_view text = m_text;
        if (end + 1 >= text.size() || text[end] != '&' || !isUpper(text[end + 1])) return end;
        if (begin > 0 && (isAlnum(text[begin - 1]) || text[begin - 1] == '&')) return end;
        std::size_t after = end + 1;
        while (after < text.size() && isUpper(text[after])) ++after;
        if (after < text.size() && (isAlnum(text[after]) || text[after] == '&')) return end;
        for (std::size_t i = begin; i < end; ++i) {
            if (!isUpper(text[i])) return end;
        }
        if (after - begin - 1 > kLongestForm) return end;
        add(std::string(text.substr(begin, after - begin)), begin, after);
        return after;
    }

    void add(std::string shortForm, std::size_t begin, std::size_t end) {
        Occurrence found;
        found.shortForm = std::move(shortForm);
        found.use = Use{begin, end - begin, m_line, columnOf(begin)};
        m_found.push_back(std::move(found));
    }

    // A label in capitals that opens a line before a title ("BACK TO BASICS
    // The shell", "SECURITY Access rights"): two words or more, or one of
    // six letters or more, followed by a capitalised word. Its words are
    // marked as those of an all-capitals line.
    void followLeadingCapitals(std::size_t begin, std::size_t end, unsigned char kinds) {
        const bool capitals = (kinds & kUpper) && !(kinds & (kLower | kHigh));
        if (capitals) {
            ++m_leadingWords;
            m_leadingHasLongWord = m_leadingHasLongWord || end - begin >= 6;
            return;
        }
        m_leadingCapitalsOpen = false;
        const bool capitalised = isUpper(m_text[begin]) && (kinds & kLower) && !(kinds & kDigit);
        if (capitalised && (m_leadingWords >= 2 || m_leadingHasLongWord)) {
            for (std::size_t k = m_firstOnLine; k < m_found.size(); ++k) m_found[k].onCapitalsLine = true;
        }
    }

    // Columns count characters: the bytes that do not continue one
    // (10xxxxxx), counted eight at a time.
    std::size_t columnOf(std::size_t offset) {
        constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
        for (; m_columnOffset + 8 <= offset; m_columnOffset += 8) {
            std::uint64_t block = 0;
            std::memcpy(&block, m_text.data() + m_columnOffset, 8);
            // One bit a continuing byte, at its top; the multiplication adds
            // them up in the highest byte.
            const std::uint64_t continuing = (block & ~(block << 1) & kHighBits) >> 7;
            m_column += 8 - static_cast<std::size_t>((continuing * 0x0101010101010101ull) >> 56);
        }
        for (; m_columnOffset < offset; ++m_columnOffset) {
            if ((static_cast<unsigned char>(m_text[m_columnOffset]) & 0xC0) != 0x80) ++m_column;
        }
        return m_column;
    }

    void endLine(std::size_t newline) {
        if (!m_lineHasSmallLetters && m_lineHasLongCapitals) {
            for (std::size_t k = m_firstOnLine; k < m_found.size(); ++k) m_found[k].onCapitalsLine = true;
        }
        ++m_line;
        m_columnOffset = newline + 1;
        m_column = 1;
        m_firstOnLine = m_found.size();
        m_lineHasSmallLetters = false;
        m_lineHasLongCapitals = false;
        m_leadingCapitalsOpen = true;
        m_leadingWords = 0;
        m_leadingHasLongWord = false;
    }

    std::string_view m_text;
    std::vector<Occurrence> m_found;
    std::size_t m_line = 1;
    std::size_t m_columnOffset = 0;
    std::size_t m_column = 1;
    std::size_t m_firstOnLine = 0;
    bool m_lineHasSmallLetters = false;
    bool m_lineHasLongCapitals = false;
    bool m_leadingCapitalsOpen = true;
    std::size_t m_leadingWords = 0;
    bool m_leadingHasLongWord = false;
};

}  // namespace

std::vector<Occurrence> findShortForms(std::string_view text) { return Scanner(text).run(); }

}  // namespace termora::explain
