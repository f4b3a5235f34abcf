/*
 * Checks a term in three steps: invalid UTF-8, then control characters, then length. It reports
 * the first failing check, and it names the first control character found.
 */
#include "search/LookupTerm.h"

#include "platform/Utf8.h"

namespace termora {

std::optional<std::string> termProblem(std::string_view text) {
    std::optional<char32_t> control;
    std::size_t length = 0;
    // length counts decoded characters, not bytes: 256 two-byte characters, which are 512 bytes,
    // still pass.
    for (std::size_t at = 0; at < text.size(); ++length) {
        const auto scalar = utf8::decode(text, at);
        if (!scalar) return "is not valid UTF-8";
        if (!control && utf8::isControl(*scalar)) control = *scalar;
    }
    if (control) return "holds a control character (" + utf8::codeOf(*control) + ")";
    if (length > kMaxTermLength) return "is longer than " + std::to_string(kMaxTermLength) + " characters";
    return std::nullopt;
}

}  // namespace termora
