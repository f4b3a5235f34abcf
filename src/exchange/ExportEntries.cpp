/*
 * Checks entries and descriptions before an export writes them, throwing ExportError with a
 * message that quotes the entry's key. A text passes when it holds no byte below 0x20 and no DEL,
 * and is valid UTF-8. Only the description's information may hold line breaks.
 */
#include "exchange/ExportEntries.h"

#include "exchange/ExportError.h"
#include "platform/Utf8.h"
#include "platform/Windows1252.h"

#include <algorithm>

namespace termora::exchange {
namespace {

// Tests single bytes; every byte of a UTF-8 multibyte character is 0x80 or higher, so such a
// character never counts as a control.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// The key as a message can quote it.
std::string quotedKey(const Entry& entry) {
    // A key that is not UTF-8 is read as Windows-1252 so that the message stays UTF-8. Its control
    // bytes become '?' so the message stays on one line.
    std::string shown = utf8::isValid(entry.key) ? entry.key : cp1252::toUtf8(entry.key);
    std::replace_if(shown.begin(), shown.end(), isControl, '?');
    return "\"" + shown + "\"";
}

void checkText(const Entry& entry, std::string_view text) {
    // Control characters are tested first, so a text with both faults is reported as holding a
    // control character.
    if (std::any_of(text.begin(), text.end(), isControl)) {
        throw ExportError("The entry " + quotedKey(entry) + " holds a control character and cannot be exported");
    }
    if (!utf8::isValid(text)) {
        throw ExportError("The entry " + quotedKey(entry) + " is not UTF-8 and cannot be exported");
    }
}

void checkDescriptionText(std::string_view what, std::string_view text, bool linesAllowed) {
    const auto unfit = [&](char c) { return isControl(c) && !(linesAllowed && c == '\n'); };
    if (std::any_of(text.begin(), text.end(), unfit) || !utf8::isValid(text)) {
        throw ExportError("The dictionary's " + std::string(what) + " is not " +
                          (linesAllowed ? "text" : "one line of text") + " and cannot be exported");
    }
}

}  // namespace

void checkDescription(const DictionaryDescription& description) {
    checkDescriptionText("short name", description.shortName, false);
    checkDescriptionText("address", description.url, false);
    checkDescriptionText("information", description.info, true);
}

void checkEntry(const Entry& entry) {
    // Only the key must be non-empty. An entry with no meanings passes, and each meaning's source
    // is checked as strictly as its text.
    if (entry.key.empty()) throw ExportError("An entry without a key cannot be exported");
    checkText(entry, entry.key);
    for (const Meaning& meaning : entry.meanings) {
        checkText(entry, meaning.text);
        checkText(entry, meaning.source);
    }
}

}  // namespace termora::exchange
