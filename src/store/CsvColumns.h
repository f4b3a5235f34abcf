#pragma once
// The columns of a user's CSV file: the key and the meaning, and perhaps a
// domain, a note and a web address, as the file's first record names them
// (in any order and letter case); a file without such a record holds
// KEY,MEANING records. The extra columns of a record join its meaning as
// one text, "MEANING [DOMAIN] — NOTE <URL>", so that every program shows,
// searches (Containing Text) and exports them with the meaning, and the
// expansion view finds the note and the address in it again. Pure rules.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace termora::csvcolumns {

enum Column { kKey, kMeaning, kDomain, kNote, kUrl, kColumnCount };

// Where each column stands among a record's fields (-1: not in the file).
struct Columns {
    std::array<int, kColumnCount> field{0, 1, -1, -1, -1};
    std::size_t fieldCount = 2;
};

// The columns a first record names, or nothing when it is not a header: each
// field one of the names key, meaning, domain, note, url (blanks around and
// letter case aside), none twice, key and meaning among them.
std::optional<Columns> named(std::span<const std::string_view> names);

// What separates a note from the meaning and domain before it (UTF-8).
inline constexpr std::string_view kNoteSeparator = " \xE2\x80\x94 ";

// The meaning with the extras that are not empty after it, in UTF-8, or
// why they cannot go together: a meaning with extras is a single one
// (no "<n>" markers), and an address holds no blank and no angle bracket.
struct Joined {
    std::string meaning;
    std::string problem;
};
Joined joined(std::string_view meaning, std::string_view domain, std::string_view note, std::string_view url);

}  // namespace termora::csvcolumns
