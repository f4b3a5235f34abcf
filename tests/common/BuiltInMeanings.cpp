/*
 * Collects the meanings that the compiled-in dictionary gives for a short form. The form is
 * converted to Windows-1252, then records whose key equals it are gathered, along with suffixed "
 * [" records whose base key matches ignoring ASCII letter case. Stable partitioning puts records
 * whose base key matches exactly, case included, first. Each expansion is then split into
 * meanings, converted back to UTF-8 and labelled "dictionary".
 */
#include "common/BuiltInMeanings.h"

#include "platform/Windows1252.h"
#include "store/AcronymTables.h"
#include "store/KeyRules.h"
#include "store/Meanings.h"
#include "store/TSL.h"

#include <algorithm>

namespace termora::testing {
namespace {

// The key without its case suffix (" [1]").
std::string_view withoutSuffix(std::string_view key) {
    // Only a four-byte suffix such as " [1]" is removed, and only when something comes before it;
    // "AbL [1]" becomes "AbL".
    if (key.size() > 4 && key.ends_with(']') && key[key.size() - 4] == ' ' && key[key.size() - 3] == '[') {
        key.remove_suffix(4);
    }
    return key;
}

}  // namespace

std::vector<explain::DictionaryMeaning> BuiltInMeanings::meaningsOf(std::string_view shortForm) const {
    const PackedEntries& entries = data::kAcronymEntries;
    const cp1252::Conversion key = cp1252::fromUtf8(shortForm);
    // A form that cannot be converted gets no meanings at all, not an error.
    if (!key.ok) return {};
    std::vector<RecordNumber> records;
    for (const RecordNumber r : recordsWithKey(entries, key.bytes)) records.push_back(r);
    for (const RecordNumber r : recordsWithKeyPrefix(entries, key.bytes + " [")) {
        if (lowerAsciiLetters(withoutSuffix(entries.key(r))) == lowerAsciiLetters(key.bytes)) records.push_back(r);
    }
    // Being stable, the partition keeps the record order within the exact-case group and within
    // the rest.
    std::stable_partition(records.begin(), records.end(),
                          [&](RecordNumber r) { return withoutSuffix(entries.key(r)) == key.bytes; });
    std::vector<explain::DictionaryMeaning> meanings;
    for (const RecordNumber r : records) {
        for (const std::string_view meaning : splitMeanings(entries.expansion(r))) {
            std::string text = cp1252::toUtf8(meaning);
            // The stored apostrophe placeholder is turned back into a real apostrophe.
            std::replace(text.begin(), text.end(), TSL::kApostrophePlaceholder, '\'');
            meanings.push_back({std::move(text), "dictionary"});
        }
    }
    return meanings;
}

}  // namespace termora::testing
