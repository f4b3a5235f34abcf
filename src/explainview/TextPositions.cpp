#include "explainview/TextPositions.h"

namespace termora::explainview {
namespace {

// UTF-16 units of the character whose lead byte this is: two for the four
// bytes' characters beyond the Basic Multilingual Plane, none for a
// continuation byte.
std::size_t unitsOfLead(unsigned char byte) {
    if ((byte & 0xC0) == 0x80) return 0;
    return byte >= 0xF0 ? 2 : 1;
}

}  // namespace

std::vector<std::size_t> utf16Positions(std::string_view utf8, const std::vector<std::size_t>& byteOffsets) {
    std::vector<std::size_t> positions;
    positions.reserve(byteOffsets.size());
    std::size_t byte = 0;
    std::size_t units = 0;
    for (const std::size_t offset : byteOffsets) {
        for (; byte < offset && byte < utf8.size(); ++byte)
            units += unitsOfLead(static_cast<unsigned char>(utf8[byte]));
        positions.push_back(units);
    }
    return positions;
}

void unixLineEnds(std::string& text) {
    // Most texts have no carriage return at all: nothing before the first
    // one moves.
    std::size_t kept = text.find('\r');
    if (kept == std::string::npos) return;
    for (std::size_t i = kept; i < text.size(); ++i) {
        if (text[i] != '\r') text[kept++] = text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n') text[kept++] = '\n';
    }
    text.resize(kept);
}

}  // namespace termora::explainview
