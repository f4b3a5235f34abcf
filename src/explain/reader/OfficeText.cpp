/*
 * Extracts the prose of an ODT or DOCX document held in memory. officeText opens the bytes as a
 * read-only ZIP archive and tells the formats apart by the member they hold. It inflates that
 * member up to a byte bound and passes it to xmlText with that format's element names. xmlText
 * streams the XML with libxml2's reader, writing text, tabs, line breaks and a blank line after
 * each paragraph, and passes over whole subtrees of the skipped elements. Failures leave by
 * ReaderRefusal, and the closers free the libzip and libxml2 handles on those exits too.
 */
#include "explain/reader/DocumentReaders.h"

#include <libxml/xmlreader.h>
#include <zip.h>

#include <memory>
#include <string>

namespace termora::explain::reader {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct XmlReaderCloser {
    void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};

using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive openArchive(std::string_view document) {
    zip_error_t error;
    zip_error_init(&error);
    // With freep 0, libzip never frees the document's bytes, which must stay alive while the
    // archive is open; officeText keeps them for its whole call.
    zip_source_t* source = zip_source_buffer_create(document.data(), document.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // On success the archive owns the source; only when opening fails is the source freed here.
    if (!archive && source) zip_source_free(source);
    zip_error_fini(&error);
    if (!archive) throw ReaderRefusal("is a damaged ZIP archive, so no ODT or DOCX document");
    return Archive(archive);
}

bool hasMember(zip_t* archive, const char* name) { return zip_name_locate(archive, name, 0) >= 0; }

// A member inflated whole, at most maxBytes of it.
std::string member(zip_t* archive, const char* name, std::size_t maxBytes) {
    std::unique_ptr<zip_file_t, MemberCloser> file(zip_fopen(archive, name, 0));
    if (!file) throw ReaderRefusal(std::string("cannot be read: its part ") + name + " is damaged or encrypted");
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0) throw ReaderRefusal(std::string("cannot be read: its part ") + name + " is damaged");
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The bound is checked after each 64 KiB chunk, so up to one chunk beyond maxBytes is held
        // before the refusal.
        if (bytes.size() > maxBytes) throw ReaderRefusal("holds more text than Termora reads");
    }
    return bytes;
}

// The document's XML as text: a line break after each paragraph element,
// a tab or a line break for their elements, nothing inside the skipped ones.
struct XmlWords {
    std::string_view paragraph[2];  // elements that end a paragraph
    std::string_view text;          // the element holding text ("" for any)
    std::string_view tab, lineBreak, spaces;
    std::string_view skipped[2];  // deleted text, field codes
};

std::string xmlText(const std::string& xml, const XmlWords& words) {
    std::unique_ptr<xmlTextReader, XmlReaderCloser> reader(
        xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!reader) throw ReaderRefusal("cannot be read: its XML is damaged");
    std::string out;
    int skipDepth = -1;
    std::string_view element;
    int status;
    while ((status = xmlTextReaderRead(reader.get())) == 1) {
        const int type = xmlTextReaderNodeType(reader.get());
        const int depth = xmlTextReaderDepth(reader.get());
        const auto* rawName = xmlTextReaderConstName(reader.get());
        const std::string_view name = rawName ? reinterpret_cast<const char*>(rawName) : "";
        if (skipDepth >= 0) {
            // Only the end tag at the skipped element's own depth ends the skipping; nested
            // elements close deeper.
            if (type == XML_READER_TYPE_END_ELEMENT && depth == skipDepth) skipDepth = -1;
            continue;
        }
        if (type == XML_READER_TYPE_ELEMENT) {
            element = name;
            // An empty skipped element is not skipped, because it gives no end tag event and
            // skipDepth would never be reset.
            if ((name == words.skipped[0] || name == words.skipped[1]) && !xmlTextReaderIsEmptyElement(reader.get())) {
                skipDepth = depth;
            } else if (name == words.tab) {
                out += '\t';
            } else if (name == words.lineBreak) {
                out += '\n';
            } else if (!words.spaces.empty() && name == words.spaces) {
                xmlChar* count = xmlTextReaderGetAttribute(reader.get(), reinterpret_cast<const xmlChar*>("text:c"));
                // The spaces element stands for text:c spaces: text:c="3" gives three, and a
                // missing, zero or unreadable count gives one.
                out.append(count ? std::max(1, std::atoi(reinterpret_cast<const char*>(count))) : 1, ' ');
                xmlFree(count);
            } else if ((name == words.paragraph[0] || name == words.paragraph[1]) &&
                       xmlTextReaderIsEmptyElement(reader.get())) {
                // An empty paragraph gives no end tag event, so its blank line is written here.
                out += "\n\n";
            }
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            // A paragraph ends with a blank line, as in plain text.
            if (name == words.paragraph[0] || name == words.paragraph[1]) out += "\n\n";
        } else if (type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE) {
            // DOCX text counts only inside its text element, the last element opened; ODT names no
            // text element and keeps text from any element.
            if (words.text.empty() || element == words.text) {
                const auto* value = xmlTextReaderConstValue(reader.get());
                if (value) out += reinterpret_cast<const char*>(value);
            }
        }
    }
    if (status < 0) throw ReaderRefusal("cannot be read: its XML is damaged");
    return out;
}

constexpr XmlWords kOpenDocument{{"text:p", "text:h"}, "",       "text:tab",
                                 "text:line-break",    "text:s", {"text:tracked-changes", "office:annotation"}};
// DOCX has one paragraph element; its empty second paragraph name and empty spaces name match no
// element.
constexpr XmlWords kWordprocessing{{"w:p", ""}, "w:t", "w:tab", "w:br", "", {"w:delText", "w:instrText"}};

}  // namespace

std::string officeText(std::string_view document, std::size_t maxText) {
    const Archive archive = openArchive(document);
    // content.xml is looked for first, so an archive holding both members is read as ODT.
    if (hasMember(archive.get(), "content.xml")) {
        if (hasMember(archive.get(), "META-INF/manifest.xml") &&
            member(archive.get(), "META-INF/manifest.xml", maxText).find("encryption-data") != std::string::npos) {
            throw ReaderRefusal("is an encrypted document: it needs a password");
        }
        return xmlText(member(archive.get(), "content.xml", maxText), kOpenDocument);
    }
    if (hasMember(archive.get(), "word/document.xml")) {
        return xmlText(member(archive.get(), "word/document.xml", maxText), kWordprocessing);
    }
    throw ReaderRefusal("is a ZIP archive, but neither an ODT nor a DOCX document");
}

}  // namespace termora::explain::reader
