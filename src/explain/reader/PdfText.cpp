/*
 * Extracts the text of a PDF held in memory with poppler, page by page. Ligature characters are
 * replaced by their letters, and each page ends with a blank line so that no definition is sought
 * across pages.
 */
#include "explain/reader/DocumentReaders.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <climits>
#include <memory>

namespace termora::explain::reader {
namespace {

// Ligatures a PDF's fonts often hold (U+FB00 to U+FB06) as their letters,
// so that "ﬁle" reads as "file".
void appendUnligated(std::string& out, std::string_view utf8) {
    static constexpr const char* kLetters[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (i + 2 < utf8.size() && utf8[i] == '\xEF' && utf8[i + 1] == '\xAC' &&
            static_cast<unsigned char>(utf8[i + 2]) <= 0x86) {
            // The third byte of EF AC 80 to EF AC 86 indexes the table: EF AC 81 is U+FB01 and
            // becomes "fi".
            out += kLetters[static_cast<unsigned char>(utf8[i + 2]) - 0x80];
            i += 2;
        } else {
            out += utf8[i];
        }
    }
}

void quiet(const std::string&, void*) {}

}  // namespace

std::string pdfText(std::string_view document) {
    // poppler takes the length as an int.
    if (document.size() > static_cast<std::size_t>(INT_MAX)) throw ReaderRefusal("is too large a PDF");
    // poppler's own messages are dropped, so standard error holds only the reason for a refusal.
    poppler::set_debug_error_function(quiet, nullptr);
    const std::unique_ptr<poppler::document> pdf(
        poppler::document::load_from_raw_data(document.data(), static_cast<int>(document.size())));
    if (!pdf) throw ReaderRefusal("is a damaged PDF, or no PDF: poppler cannot open it");
    if (pdf->is_locked()) throw ReaderRefusal("is an encrypted PDF: it needs a password");
    std::string text;
    for (int p = 0; p < pdf->pages(); ++p) {
        const std::unique_ptr<poppler::page> page(pdf->create_page(p));
        // A page poppler cannot make is passed over, not refused.
        if (!page) continue;
        const poppler::byte_array bytes =
            page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
        appendUnligated(text, std::string_view(bytes.data(), bytes.size()));
        if (!text.empty() && text.back() != '\n') text += '\n';
        text += '\n';  // a page ends a paragraph
    }
    return text;
}

}  // namespace termora::explain::reader
