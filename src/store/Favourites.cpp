/*
 * Rules for the favourites CSV, built on one walk over its readable records with the byte range
 * each takes. Reading the keys out, looking one up and cutting a key's records out all share that
 * walk. Adding a favourite cuts its key first and then appends, so the key stands in the file
 * once. Entries from the dictionary are turned into UTF-8 and cut to the whole meanings that fit
 * one line.
 */
#include "store/Favourites.h"

#include "store/FavouritesExport.h"

#include "platform/CsvRecords.h"
#include "platform/DataFile.h"
#include "platform/Windows1252.h"
#include "store/KeyRules.h"
#include "store/Meanings.h"
#include "store/TSL.h"
#include "store/UserEntries.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

namespace termora::favourites {
namespace {

// Blanks and line ends are cut from both ends; a field of them alone gives an empty view.
std::string_view trimmed(std::span<const char> field) {
    const std::string_view text(field.data(), field.size());
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Each record of the bytes that could be read, with where its bytes begin
// and end (its line end included), in the order of the file.
void forEachRecord(std::string bytes,
                   const std::function<void(const csv::Record&, std::size_t begin, std::size_t end)>& visit) {
    std::span<char> all(bytes);
    // begin starts after a byte order mark, so a rewrite copies the mark along with the bytes
    // before the first cut.
    const std::size_t start = datafile::startsWithByteOrderMark(bytes) ? 3 : 0;
    csv::Reader reader(all.subspan(start));
    csv::Record record;
    for (std::size_t begin = start; reader.next(record);) {
        const auto end = static_cast<std::size_t>(reader.rest().data() - all.data());
        // A record with a problem still moves begin on, so its bytes lie in no visited range and
        // stay in any rewrite.
        if (record.problem.empty()) visit(record, begin, end);
        begin = end;
    }
}

bool isHeader(const csv::Record& record) {
    return record.fields.size() >= 2 && lowerAsciiLetters(trimmed(record.fields[0])) == "key" &&
           lowerAsciiLetters(trimmed(record.fields[1])) == "meaning";
}

// A field's line ends as blanks: the loader reads a meaning as one line.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace

std::string filePath(const std::string& dataFolder) { return dataFolder + "dictionaries/favourites.csv"; }

Favourite fromDictionary(std::string_view key, std::string_view expansion) {
    std::string_view kept = expansion;
    // Only an expansion past the limit that opens with a marker is cut; one without a marker is
    // kept whole.
    if (kept.size() > kMostExpansionLength && opensWithMarker(kept)) {
        // The meanings that fit, cut where the first that does not begins.
        std::size_t end = 0;
        for (const std::string_view meaning : splitMeanings(kept)) {
            const std::size_t meaningEnd = std::size_t(meaning.data() + meaning.size() - kept.data());
            // If even the first meaning ends past the limit, end stays 0 and nothing is kept.
            if (meaningEnd > kMostExpansionLength) break;
            end = meaningEnd;
        }
        kept = kept.substr(0, end);
    }
    std::string text(kept);
    std::replace(text.begin(), text.end(), TSL::kApostrophePlaceholder, '\'');
    return {cp1252::toUtf8(key), cp1252::toUtf8(text)};
}

std::vector<Favourite> parse(std::string bytes) {
    std::vector<Favourite> found;
    bool first = true;
    forEachRecord(std::move(bytes), [&](const csv::Record& record, std::size_t, std::size_t) {
        // Only the first readable record may be the header: exchange clears the flag on every
        // call.
        if (std::exchange(first, false) && isHeader(record)) return;
        if (record.fields.size() < 2 || trimmed(record.fields[0]).empty()) return;
        found.push_back({std::string(trimmed(record.fields[0])), oneLine(trimmed(record.fields[1]))});
    });
    return found;
}

bool isKept(std::string bytes, std::string_view key) {
    bool kept = false;
    forEachRecord(std::move(bytes), [&](const csv::Record& record, std::size_t, std::size_t) {
        kept = kept || (!record.fields.empty() && trimmed(record.fields[0]) == key);
    });
    return kept;
}

std::string withoutFavourite(std::string_view bytes, std::string_view key) {
    std::string rest;
    std::size_t copied = 0;
    forEachRecord(std::string(bytes), [&](const csv::Record& record, std::size_t begin, std::size_t end) {
        if (record.fields.empty() || trimmed(record.fields[0]) != key) return;
        // The bytes from the last cut to this record's start are kept; copied then skips the
        // record and its line end.
        rest.append(bytes.substr(copied, begin - copied));
        copied = end;
    });
    return rest.append(bytes.substr(copied));
}

std::string withFavourite(std::string_view bytes, const Favourite& favourite) {
    std::string text = withoutFavourite(bytes, favourite.key);
    // Blanks alone, or a byte order mark with blanks, start over with the header line.
    if (trimmed(text).empty() || trimmed(text) == "\xEF\xBB\xBF") {
        text = csvText({});
    } else if (!text.ends_with('\n') && !text.ends_with('\r')) {
        text += "\r\n";
    }
    appendCsvRecord(text, favourite);
    return text;
}

}  // namespace termora::favourites
