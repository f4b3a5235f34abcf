#pragma once
// The definitions a text makes of its short forms, each found at a use of
// the short form and accepted only by the letter rule (LetterRule.h):
//   "long form (SF)", "long form [SF]"      "SF (long form)", "SF [long form]"
//   "SF, or long form,"                      "SF stands for / means / is short for long form"
//   "long form, known as / abbreviated SF"   "SF - long form" as a whole line (a heading
//                                            or a glossary list)
// "a datagram (UDP) connection" is none: the letters of UDP are not in
// "a datagram" in order.

#include "explain/Glossary.h"
#include "explain/ShortFormScan.h"

#include <optional>
#include <string_view>
#include <vector>

namespace termora::explain {

// The definition the use makes where it stands, or nothing.
std::optional<Definition> definitionAt(std::string_view text, const Occurrence& occurrence);

// Every definition of the text, in its order.
std::vector<Definition> findDefinitions(std::string_view text, const std::vector<Occurrence>& occurrences);

// Whether two long forms say the same (letter case, blanks, hyphens and a
// plural "s" aside).
bool sameLongForm(std::string_view a, std::string_view b);

}  // namespace termora::explain
