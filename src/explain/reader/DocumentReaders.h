#pragma once
// The document reader's formats, each read with a maintained library into
// UTF-8 text, a line per paragraph: PDF with poppler, ODT and DOCX (ZIP
// archives of XML) with libzip and libxml2, HTML with libxml2's HTML
// parser. A document that cannot be read throws ReaderRefusal with the
// reason as the reader is told ("is an encrypted PDF ...").

#include <stdexcept>
#include <string>
#include <string_view>

namespace termora::explain::reader {

class ReaderRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string pdfText(std::string_view document);
std::string officeText(std::string_view document, std::size_t maxText);
std::string htmlText(std::string_view document);

}  // namespace termora::explain::reader
