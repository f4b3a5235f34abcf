#include "explain/ContextRanking.h"

#include "explain/ShortForms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace termora::explain {
namespace {

// The most common English words, which say nothing of a subject.
constexpr std::array<std::string_view, 72> kCommonWords = {
    "a",    "about", "all",  "also", "an",   "and",  "any",   "are",  "as",    "at",    "be",    "been",
    "but",  "by",    "can",  "do",   "does", "each", "for",   "from", "had",   "has",   "have",  "he",
    "her",  "his",   "how",  "if",   "in",   "into", "is",    "it",   "its",   "may",   "more",  "most",
    "must", "no",    "not",  "of",   "on",   "one",  "only",  "or",   "other", "our",   "out",   "she",
    "so",   "some",  "such", "than", "that", "the",  "their", "them", "then",  "there", "these", "they",
    "this", "to",    "too",  "two",  "up",   "use",  "was",   "we",   "were",  "what",  "which", "with"};

bool isCommon(std::string_view word) {
    return std::find(kCommonWords.begin(), kCommonWords.end(), word) != kCommonWords.end();
}

bool isWordByte(char c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (static_cast<unsigned char>(c) & 0x80);
}

// A plural "s" off (networks, protocols; not "class", "bus", "this").
std::string singular(std::string word) {
    if (word.size() > 3 && word.back() == 's' && word[word.size() - 2] != 's' && word[word.size() - 2] != 'u' &&
        word[word.size() - 2] != 'i') {
        word.pop_back();
    }
    return word;
}

// Calls take(word) for each word of the text, lowered (ASCII).
template <typename Take>
void eachLoweredWord(std::string_view text, Take take) {
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isWordByte(text[i])) {
            const char c = text[i];
            word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
            continue;
        }
        if (word.size() >= 2) take(word);
        word.clear();
    }
}

// Calls take(word) for each run of letters and digits as written.
template <typename Take>
void eachWrittenWord(std::string_view text, Take take) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isWordByte(text[i])) continue;
        if (i > start) take(text.substr(start, i - start));
        start = i + 1;
    }
}

// A shared word weighs at most 1 (a word no other meaning in question uses,
// named once in the text); a related term weighs 3, and the dictionary's
// first meaning leads by 2. (Chosen on the evaluation set in
// tests/explain/evaluation: from a lead of 1.5 to 3 and a related term's
// weight of 2 to 3 the share of right first meanings is within 5 %.)
constexpr double kRelatedTermWeight = 3.0;
constexpr double kFirstMeaningLead = 2.0;

// Each byte lowered when it is part of a word, else 0.
constexpr std::array<unsigned char, 256> kWordBytes = [] {
    std::array<unsigned char, 256> bytes{};
    for (int c = 0; c < 256; ++c) {
        const bool word = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c >= 0x80;
        if (word) bytes[c] = static_cast<unsigned char>(c);
        if (c >= 'A' && c <= 'Z') bytes[c] = static_cast<unsigned char>(c + 32);
    }
    return bytes;
}();

// FNV-1a over a word's lowered bytes, one byte at a time.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;
std::uint64_t wordHash(std::string_view word) {
    std::uint64_t hash = kHashStart;
    for (const char c : word) hash = (hash ^ kWordBytes[static_cast<unsigned char>(c)]) * kHashPrime;
    return hash;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    return out;
}

}  // namespace

std::vector<std::string> contentWords(std::string_view text) {
    std::vector<std::string> words;
    eachLoweredWord(text, [&](const std::string& word) {
        if (isCommon(word)) return;
        std::string content = singular(word);
        if (std::find(words.begin(), words.end(), content) == words.end()) words.push_back(std::move(content));
    });
    return words;
}

ContextRanking::ContextRanking(const std::vector<const std::vector<DictionaryMeaning>*>& meaningLists) {
    for (const auto* meanings : meaningLists) {
        for (const DictionaryMeaning& meaning : *meanings) {
            ++m_meanings;
            for (std::string& word : contentWords(meaning.text)) ++m_words[std::move(word)].meaningsWithIt;
        }
    }
}

namespace {

// A slot of the table for a hash: FNV-1a's low bits are mixed with its high
// ones first.
std::size_t slotOf(std::uint64_t hash, std::size_t mask) {
    return static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
}

}  // namespace

ContextRanking::WordFacts* ContextRanking::findByHash(std::uint64_t hash) const {
    const std::size_t mask = m_byHash.size() - 1;
    for (std::size_t at = slotOf(hash, mask);; at = (at + 1) & mask) {
        const HashSlot& slot = m_byHash[at];
        if (slot.facts == nullptr || slot.hash == hash) return slot.facts;
    }
}

void ContextRanking::readText(std::string_view text, const std::vector<std::string>& shortForms) {
    m_shortForms.insert(shortForms.begin(), shortForms.end());
    // At most half full, so that a search for a word not there ends soon.
    std::size_t size = 16;
    while (size < 2 * m_words.size()) size *= 2;
    m_byHash.assign(size, HashSlot{});
    for (auto& [word, facts] : m_words) {
        const std::uint64_t hash = wordHash(word);
        // Two words of one hash: the first keeps the slot.
        for (std::size_t at = slotOf(hash, size - 1);; at = (at + 1) & (size - 1)) {
            HashSlot& slot = m_byHash[at];
            if (slot.facts == nullptr) slot = {hash, &facts};
            if (slot.hash == hash) break;
        }
    }
    // Each word is hashed as it is read and asks the table once, or twice
    // for a plural "s" (singular()) that the meanings do not use.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    auto count = [&](std::size_t begin, std::size_t end, std::uint64_t hash) {
        const std::size_t length = end - begin;
        if (length < 2) return;
        WordFacts* found = findByHash(hash);
        if (found == nullptr && length > 3 && kWordBytes[bytes[end - 1]] == 's') {
            const unsigned char beforeLast = kWordBytes[bytes[end - 2]];
            if (beforeLast != 's' && beforeLast != 'u' && beforeLast != 'i') {
                found = findByHash(wordHash(text.substr(begin, length - 1)));
            }
        }
        if (found != nullptr) ++found->inText;
    };
    // Up to the text's last byte outside a word, every word ends before the
    // text does, so finding a word's end needs no other bound.
    std::size_t lastStop = text.size();
    while (lastStop > 0 && kWordBytes[bytes[lastStop - 1]] != 0) --lastStop;
    std::size_t i = 0;
    for (;;) {
        while (i < lastStop && kWordBytes[bytes[i]] == 0) ++i;
        if (i == lastStop) break;
        const std::size_t begin = i;
        std::uint64_t hash = kHashStart;
        for (unsigned char byte = kWordBytes[bytes[i]]; byte != 0; byte = kWordBytes[bytes[++i]]) {
            hash = (hash ^ byte) * kHashPrime;
        }
        count(begin, i, hash);
    }
    count(lastStop, text.size(), wordHash(text.substr(lastStop)));
}

std::vector<RankedMeaning> ContextRanking::rank(const std::vector<DictionaryMeaning>& meanings,
                                                std::string_view shortForm) const {
    const std::string ownWord = singular(lowered(shortForm));
    std::vector<RankedMeaning> ranked;
    for (const DictionaryMeaning& meaning : meanings) {
        RankedMeaning r{meaning.text, meaning.origin, {}, 0.0, ranked.size()};
        std::vector<std::pair<double, std::string>> shared;
        std::vector<std::string> related;
        eachWrittenWord(meaning.text, [&](std::string_view word) {
            if (word != shortForm && isShortForm(word) && m_shortForms.contains(std::string(word))) {
                related.emplace_back(word);
            }
        });
        for (const std::string& term : related) shared.emplace_back(kRelatedTermWeight, term);
        for (std::string& word : contentWords(meaning.text)) {
            if (word == ownWord) continue;
            if (std::any_of(related.begin(), related.end(), [&](const std::string& t) { return lowered(t) == word; })) {
                continue;
            }
            const auto found = m_words.find(word);
            if (found == m_words.end() || found->second.inText == 0) continue;
            // From 1 for a word no other meaning uses down to 0 for one all use.
            const double all = 1.0 + static_cast<double>(m_meanings);
            const double rarity = std::log(all / static_cast<double>(found->second.meaningsWithIt)) / std::log(all);
            const double weight = rarity * (1.0 + std::log(static_cast<double>(found->second.inText)));
            shared.emplace_back(weight, std::move(word));
        }
        std::stable_sort(shared.begin(), shared.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        r.score = r.dictionaryPosition == 0 ? kFirstMeaningLead : 0.0;
        for (auto& [weight, word] : shared) {
            r.score += weight;
            r.sharedWords.push_back(std::move(word));
        }
        ranked.push_back(std::move(r));
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedMeaning& a, const RankedMeaning& b) { return a.score > b.score; });
    return ranked;
}

}  // namespace termora::explain
