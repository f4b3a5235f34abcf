// The StarDict dictionary: words and synonyms in the order StarDict's
// binary search expects, the word list's offsets and sizes, one article per
// key, the synonyms that lead other spellings to their key, the .ifo.

#include "exchange/KeyVariants.h"
#include "exchange/StardictDictionary.h"

#include "exchange/ExportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace termora::exchange {
namespace {

using testing::entry;
using testing::fixtureEntries;

const DictionaryDescription kDescription{"Fixture glossary", "https://glossary.example/", "Line one\nLine two"};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

struct Record {
    std::string word;
    std::uint32_t a = 0;  // the offset of a word's article, or a synonym's word
    std::uint32_t b = 0;  // the size of a word's article
};

// The records of an .idx (two numbers each) or a .syn (one each).
std::vector<Record> recordsOf(const std::string& bytes, int numbers) {
    std::vector<Record> records;
    std::size_t at = 0;
    while (at < bytes.size()) {
        Record record;
        const std::size_t end = bytes.find('\0', at);
        record.word = bytes.substr(at, end - at);
        at = end + 1;
        record.a = bigEndian(bytes, at);
        if (numbers == 2) record.b = bigEndian(bytes, at + 4);
        at += 4 * std::size_t(numbers);
        records.push_back(record);
    }
    return records;
}

TEST(StardictDictionary, OrderIgnoresTheCaseOfAToZFirstThenComparesBytes) {
    const struct {
        std::string a, b;
        int order;
    } cases[] = {
        {"abc", "ABD", -1},  {"ABD", "abc", 1}, {"AC", "Ac", -1},  {"Ac", "ac", -1},
        {"ac", "ac", 0},     {"ab", "ABC", -1}, {"a&t", "AT", -1},  // '&' before 't'
        {"Z", "ü", -1},      {"É", "é", -1},                        // only A to Z fold; bytes above 127 count unsigned
        {"at&t", "AT&T", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(stardictCompare(c.a, c.b), c.order) << c.a << " " << c.b;
}

TEST(StardictDictionary, OneArticlePerKeyReachedThroughTheSortedWordList) {
    const StardictDictionary dictionary = makeStardictDictionary(EntryList(fixtureEntries()), kDescription);
    const auto words = recordsOf(dictionary.idx, 2);
    std::vector<std::string> listed;
    for (const Record& word : words) listed.push_back(word.word);
    EXPECT_EQ(listed, (std::vector<std::string>{"AC", "Ac", "ac", "ASAP", "AT&T", "ATM", "GEZ", "I/O", "TLA", "WYSIWYG",
                                                "ÜV"}));
    const auto article = [&](const std::string& word) {
        const auto found =
            std::find_if(words.begin(), words.end(), [&](const Record& record) { return record.word == word; });
        return dictionary.dict.substr(found->a, found->b);
    };
    EXPECT_EQ(article("AC"), "1. alternating current\n2. Access Control");
    EXPECT_EQ(article("Ac"), "actinium");
    EXPECT_EQ(article("I/O"), "1. Input/Output\n2. in and out, the team's way");
    EXPECT_EQ(article("ÜV"), "Überwachungsverein – naïve café, 5 €");
}

TEST(StardictDictionary, SynonymsLeadOtherSpellingsToTheirKey) {
    const StardictDictionary dictionary = makeStardictDictionary(EntryList(fixtureEntries()), kDescription);
    const auto words = recordsOf(dictionary.idx, 2);
    std::vector<std::string> synonyms;
    for (const Record& synonym : recordsOf(dictionary.syn, 1)) {
        synonyms.push_back(synonym.word + " > " + words.at(synonym.a).word);
    }
    EXPECT_EQ(synonyms,
              (std::vector<std::string>{"A.C. > AC", "A.S.A.P. > ASAP", "A.T.M. > ATM", "ACs > AC", "ASAPs > ASAP",
                                        "AT&Ts > AT&T", "ATMs > ATM", "ATT > AT&T", "G.E.Z. > GEZ", "GEZs > GEZ",
                                        "I/Os > I/O", "IO > I/O", "T.L.A. > TLA", "TLAs > TLA",
                                        "W.Y.S.I.W.Y.G. > WYSIWYG", "WYSIWYGs > WYSIWYG", "ÜVs > ÜV", "üv > ÜV"}));
    EXPECT_EQ(dictionary.synonyms, synonyms.size());
}

TEST(StardictDictionary, InfoFileNamesTheCountsAndSizes) {
    const StardictDictionary dictionary = makeStardictDictionary(EntryList(fixtureEntries()), kDescription);
    EXPECT_EQ(dictionary.ifo,
              "StarDict's dict ifo file\n"
              "version=2.4.2\n"
              "bookname=Fixture glossary\n"
              "wordcount=11\n"
              "synwordcount=18\n"
              "idxfilesize=" +
                  std::to_string(dictionary.idx.size()) +
                  "\n"
                  "website=https://glossary.example/\n"
                  "description=Line one<br>Line two\n"
                  "sametypesequence=m\n");
    const StardictDictionary plain = makeStardictDictionary(EntryList({entry("x", {"y"})}), kDescription);
    EXPECT_EQ(plain.ifo.find("synwordcount"), std::string::npos);
}

TEST(KeyVariants, SignlessDottedAndPluralSpellings) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"I/O", {"IO", "I/Os"}},
        {"AT&T", {"ATT", "AT&Ts"}},
        {"ASAP", {"A.S.A.P.", "ASAPs"}},
        {"A.S.A.P.", {"ASAP"}},
        {"MP3", {"MP3s"}},
        {"OS", {"O.S."}},               // no plural of a key that ends in S
        {"ABCDEFGHI", {"ABCDEFGHIs"}},  // too long to spell with stops
        {"atm", {}},                    // small letters: no stops, no plural
        {"Ac", {}},
        {"A", {}},
        {"e.g.", {"eg"}},
        {"Ü-Ei", {"ÜEi", "ü-ei"}},  // small letters for a capital beyond A to Z
        {"ÜV", {"ÜVs", "üv"}},
        {"ÉCU", {"ÉCUs", "écu"}},
        {"X-RAY", {"XRAY", "X-RAYs"}},
    };
    for (const auto& [key, variants] : cases) EXPECT_EQ(keyVariants(key), variants) << key;
}

}  // namespace
}  // namespace termora::exchange
