/*
 * Builds the StarDict parts in memory. Entries are checked, made into articles and sorted with
 * stardictCompare; .idx and .dict are then written together, so that each index record holds its
 * article's offset and length in .dict. Synonyms are made from the sorted words, so each points at
 * its word's place in that order, and the .ifo comes last, as it needs the counts and the .idx
 * size.
 */
#include "exchange/StardictDictionary.h"

#include "exchange/ArticleText.h"
#include "exchange/ExportError.h"
#include "exchange/KeyVariants.h"
#include "store/KeyRules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace termora::exchange {
namespace {

// StarDict's words are shorter than 256 bytes.
constexpr std::size_t kLongestWord = 255;

struct Word {
    std::string text;
    std::string article;
};

struct Synonym {
    std::string text;
    std::uint32_t word;  // its position in the sorted word list
};

void putBigEndian(std::string& out, std::uint32_t value) {
    // Most significant byte first: 0x01020304 gives the bytes 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

std::string articleOf(const Entry& entry) {
    std::string article;
    const std::size_t count = entry.meanings.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) article += '\n';
        // Meanings are joined by newlines, each led by meaningLabel for its place among count.
        article += meaningLabel(i, count) + entry.meanings[i].text;
    }
    return article;
}

std::vector<Word> sortedWords(const EntrySource& entries) {
    std::vector<Word> words;
    entries.forEachEntry([&](const Entry& entry) {
        checkEntry(entry);
        // With the case suffix dropped, keys differing only in it become words of the same text,
        // each with its own article.
        const std::string_view spelt = withoutCaseSuffix(entry.key);
        if (spelt.size() > kLongestWord) {
            throw ExportError("The key \"" + std::string(spelt) + "\" is longer than a StarDict word may be");
        }
        words.push_back({std::string(spelt), articleOf(entry)});
    });
    // Stable, so words that compare equal keep the order the source gave them.
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return stardictCompare(a.text, b.text) < 0; });
    return words;
}

// The variants of every word, sorted. A variant that is a word as well
// stays: a reader who types "PCs" may mean PC as well as PCS.
std::vector<Synonym> synonymsOf(const std::vector<Word>& words) {
    std::vector<Synonym> synonyms;
    // w is the word's index in the sorted list, which is what the .syn record stores.
    for (std::uint32_t w = 0; w < words.size(); ++w) {
        for (std::string& variant : keyVariants(words[w].text)) synonyms.push_back({std::move(variant), w});
    }
    std::stable_sort(synonyms.begin(), synonyms.end(),
                     [](const Synonym& a, const Synonym& b) { return stardictCompare(a.text, b.text) < 0; });
    return synonyms;
}

// An .ifo value is one line.
std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            line += "<br>";
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

int stardictCompare(std::string_view a, std::string_view b) {
    // Bytes of 0x80 and above compare as unsigned, after all ASCII.
    const auto lower = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // A to Z folded first: "alpha" comes before "Zeta", though 'Z' is below 'a' as a byte.
        if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
    }
    // Equal so far, the shorter comes first: "AB" before "abc".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int bytes = a.compare(b);
    // Only strings equal ignoring A to Z case get here, ordered by bytes: "AB" before "ab"; the
    // result is clamped to -1, 0 or 1.
    return (bytes > 0) - (bytes < 0);
}

StardictDictionary makeStardictDictionary(const EntrySource& entries, const DictionaryDescription& description) {
    checkDescription(description);
    const std::vector<Word> words = sortedWords(entries);
    StardictDictionary dictionary;
    for (const Word& word : words) {
        // The .idx holds 32-bit offsets and lengths; checking before appending keeps every value
        // written within UINT32_MAX.
        if (dictionary.dict.size() + word.article.size() > UINT32_MAX) {
            throw ExportError("The dictionary is too large for a StarDict dictionary (more than 4 GiB of articles)");
        }
        dictionary.idx += word.text;
        dictionary.idx += '\0';
        // The .dict size before appending is where this article starts.
        putBigEndian(dictionary.idx, static_cast<std::uint32_t>(dictionary.dict.size()));
        putBigEndian(dictionary.idx, static_cast<std::uint32_t>(word.article.size()));
        dictionary.dict += word.article;
    }
    const std::vector<Synonym> synonyms = synonymsOf(words);
    for (const Synonym& synonym : synonyms) {
        dictionary.syn += synonym.text;
        dictionary.syn += '\0';
        putBigEndian(dictionary.syn, synonym.word);
    }
    dictionary.synonyms = synonyms.size();
    dictionary.ifo = "StarDict's dict ifo file\nversion=2.4.2\nbookname=" + oneLine(description.shortName) +
                     "\nwordcount=" + std::to_string(words.size()) + "\n";
    // synwordcount is written only when a .syn is made.
    if (!synonyms.empty()) dictionary.ifo += "synwordcount=" + std::to_string(synonyms.size()) + "\n";
    // idxfilesize needs the finished .idx, so it follows the word loop.
    dictionary.ifo += "idxfilesize=" + std::to_string(dictionary.idx.size()) + "\nwebsite=" + oneLine(description.url) +
                      "\ndescription=" + oneLine(description.info) + "\nsametypesequence=m\n";
    return dictionary;
}

}  // namespace termora::exchange
