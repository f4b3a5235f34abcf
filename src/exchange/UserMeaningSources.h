#pragma once
// Which of the user's files each of the user's meanings comes from, so that
// an export names it as the meaning's source ("New.txt",
// "dictionaries/team.csv"): whoever reads an exported glossary of several
// files sees where to correct a meaning.

#include "store/OwnEntries.h"
#include "store/PackedEntries.h"
#include "store/UserEntries.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace termora::exchange {

class UserMeaningSources {
public:
    // The entries' files are named from the data folder (with its trailing
    // separator) on. The entries must outlive this.
    UserMeaningSources(const PackedEntries& builtIn, const UserEntries& entries, std::string_view dataFolder);

    // The file of the first line that gives a meaning (Windows-1252, as the
    // set holds it) to the entry of the user's set, letter case aside, as
    // the set keeps only that line's meaning.
    const std::string& sourceOf(const OwnEntries& own, RecordNumber record, std::string_view meaning) const;

private:
    // The meanings' files by the meaning with letter case folded, and the
    // built-in record its line's key joins, or the key folded for a key of
    // the user's own (meaningKey).
    std::vector<std::string> m_files;
    std::unordered_map<std::string, std::uint32_t> m_fileOfMeaning;
};

}  // namespace termora::exchange
