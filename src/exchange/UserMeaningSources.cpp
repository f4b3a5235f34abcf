#include "exchange/UserMeaningSources.h"

#include "platform/Windows1252.h"

#include <array>

namespace termora::exchange {
namespace {

constexpr RecordNumber kOwnKey = OwnEntriesParts::kNoRecord;

// What a meaning whose line is not among the entries is said to come from;
// it cannot happen while the set is made of these very entries.
const std::string kUnknownFile = "your entries";

void appendFolded(std::string& into, std::string_view text) {
    static const std::array<char, 256> folds = [] {
        std::array<char, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte)
            table[byte] = static_cast<char>(cp1252::foldCase(static_cast<unsigned char>(byte)));
        return table;
    }();
    const std::size_t start = into.size();
    into.resize(start + text.size());
    for (std::size_t i = 0; i < text.size(); ++i) into[start + i] = folds[static_cast<unsigned char>(text[i])];
}

std::string foldedText(std::string_view text) {
    std::string folded;
    appendFolded(folded, text);
    return folded;
}

// A meaning of an entry, letter case aside, as the user's set tells
// meanings and keys apart: the built-in record the entry joins, or its
// key; then the meaning (which holds no zero byte).
std::string meaningKey(RecordNumber joined, std::string_view key, std::string_view meaning) {
    std::string made(reinterpret_cast<const char*>(&joined), sizeof joined);
    if (joined == kOwnKey) appendFolded(made, key);
    made += '\0';
    appendFolded(made, meaning);
    return made;
}

}  // namespace

UserMeaningSources::UserMeaningSources(const PackedEntries& builtIn, const UserEntries& entries,
                                       std::string_view dataFolder) {
    // Lines whose keys are equal ignoring case make one entry, which joins
    // the built-in record that the first of them joins.
    std::unordered_map<std::string, RecordNumber> joinedByKey;
    std::vector<std::string_view> meanings;
    for (std::size_t f = 0; f < entries.files.size(); ++f) {
        std::string_view name = entries.files[f].file;
        if (name.starts_with(dataFolder)) name.remove_prefix(dataFolder.size());
        m_files.emplace_back(name);
        const std::size_t end = f + 1 < entries.files.size() ? entries.files[f + 1].firstEntry : entries.entries.size();
        for (std::size_t e = entries.files[f].firstEntry; e < end; ++e) {
            const UserEntry& line = entries.entries[e];
            auto known = joinedByKey.find(foldedText(line.key));
            if (known == joinedByKey.end()) {
                known = joinedByKey.emplace(foldedText(line.key), builtInRecordFor(builtIn, line.key).value_or(kOwnKey))
                            .first;
            }
            meanings.clear();
            appendMeanings(line.expansion, meanings);
            for (const std::string_view meaning : meanings) {
                m_fileOfMeaning.try_emplace(meaningKey(known->second, line.key, meaning),
                                            static_cast<std::uint32_t>(f));
            }
        }
    }
}

const std::string& UserMeaningSources::sourceOf(const OwnEntries& own, RecordNumber record,
                                                std::string_view meaning) const {
    const auto found = m_fileOfMeaning.find(
        meaningKey(own.replacedRecord(record).value_or(kOwnKey), own.entries().key(record), meaning));
    return found != m_fileOfMeaning.end() ? m_files[found->second] : kUnknownFile;
}

}  // namespace termora::exchange
