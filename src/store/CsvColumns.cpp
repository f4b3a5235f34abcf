/*
 * Turns a CSV header record into the position of each column. It also joins a record's domain,
 * note and url onto its meaning as one text, or says why they cannot be joined.
 */
#include "store/CsvColumns.h"

#include "store/KeyRules.h"
#include "store/Meanings.h"

#include <algorithm>

namespace termora::csvcolumns {
namespace {

constexpr std::array<std::string_view, kColumnCount> kNames = {"key", "meaning", "domain", "note", "url"};

}  // namespace

std::optional<Columns> named(std::span<const std::string_view> names) {
    Columns columns;
    // Drops the default KEY,MEANING positions, so a column the header does not name stays at -1.
    columns.field.fill(-1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto name = std::find(kNames.begin(), kNames.end(), lowerAsciiLetters(names[i]));
        if (name == kNames.end()) return std::nullopt;
        int& field = columns.field[std::size_t(name - kNames.begin())];
        // A name seen twice means the record is no header.
        if (field >= 0) return std::nullopt;
        field = int(i);
    }
    if (columns.field[kKey] < 0 || columns.field[kMeaning] < 0) return std::nullopt;
    columns.fieldCount = names.size();
    return columns;
}

Joined joined(std::string_view meaning, std::string_view domain, std::string_view note, std::string_view url) {
    Joined result{std::string(meaning), {}};
    // Without extras the meaning is returned unchanged, even if it holds markers.
    if (domain.empty() && note.empty() && url.empty()) return result;
    if (holdsMarker(meaning)) {
        result.problem = "a meaning with a domain, note or url is a single meaning, without markers \"<n>\"";
        return result;
    }
    if (url.find_first_of(" \t<>") != std::string_view::npos) {
        result.problem = "the url holds a blank or an angle bracket";
        return result;
    }
    // Always in the order domain, note, url. For example, "Teller machine", "banking", "" and "u"
    // give "Teller machine [banking] <u>".
    if (!domain.empty()) result.meaning.append(" [").append(domain).append("]");
    if (!note.empty()) result.meaning.append(kNoteSeparator).append(note);
    if (!url.empty()) result.meaning.append(" <").append(url).append(">");
    return result;
}

}  // namespace termora::csvcolumns
