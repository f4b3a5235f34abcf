#include "exchange/UserMeaningSources.h"

#include "store/KeyOrder.h"

#include <map>
#include <optional>

namespace termora::exchange {
namespace {

constexpr RecordNumber kOwnKey = OwnEntriesParts::kNoRecord;

// What a meaning whose line is not among the entries is said to come from;
// it cannot happen while the set is made of these very entries.
const std::string kUnknownFile = "your entries";

}  // namespace

bool UserMeaningSources::Less::operator()(const LineMeaning& a, const LineMeaning& b) const {
    if (a.joined != b.joined) return a.joined < b.joined;
    if (a.joined == kOwnKey) {
        if (const int byKey = compareKeysIgnoringCase(a.key, b.key); byKey != 0) return byKey < 0;
    }
    return compareKeysIgnoringCase(a.meaning, b.meaning) < 0;
}

UserMeaningSources::UserMeaningSources(const PackedEntries& builtIn, const UserEntries& entries,
                                       std::string_view dataFolder) {
    // Lines whose keys are equal ignoring case make one entry, which joins
    // the built-in record that the first of them joins.
    const auto keyLessIgnoringCase = [](std::string_view a, std::string_view b) {
        return compareKeysIgnoringCase(a, b) < 0;
    };
    std::map<std::string_view, RecordNumber, decltype(keyLessIgnoringCase)> joinedByKey(keyLessIgnoringCase);
    std::vector<std::string_view> meanings;
    for (std::size_t f = 0; f < entries.files.size(); ++f) {
        std::string_view name = entries.files[f].file;
        if (name.starts_with(dataFolder)) name.remove_prefix(dataFolder.size());
        m_files.emplace_back(name);
        const std::size_t end = f + 1 < entries.files.size() ? entries.files[f + 1].firstEntry : entries.entries.size();
        for (std::size_t e = entries.files[f].firstEntry; e < end; ++e) {
            const UserEntry& line = entries.entries[e];
            auto known = joinedByKey.find(line.key);
            if (known == joinedByKey.end()) {
                known = joinedByKey.emplace(line.key, builtInRecordFor(builtIn, line.key).value_or(kOwnKey)).first;
            }
            const RecordNumber joined = known->second;
            meanings.clear();
            appendMeanings(line.expansion, meanings);
            for (const std::string_view meaning : meanings) {
                m_fileOfMeaning.try_emplace({joined, line.key, meaning}, static_cast<std::uint32_t>(f));
            }
        }
    }
}

const std::string& UserMeaningSources::sourceOf(const OwnEntries& own, RecordNumber record,
                                                std::string_view meaning) const {
    const LineMeaning wanted{own.replacedRecord(record).value_or(kOwnKey), own.entries().key(record), meaning};
    const auto found = m_fileOfMeaning.find(wanted);
    return found != m_fileOfMeaning.end() ? m_files[found->second] : kUnknownFile;
}

}  // namespace termora::exchange
