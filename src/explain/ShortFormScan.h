#pragma once
// Finding the abbreviations a plain UTF-8 text uses, in one pass: every
// word with a capital is weighed by the short form rule (ShortForms.h);
// plurals and possessives (ATMs, API's) are their singular, dotted forms
// (A.S.A.P., Ph.D.) are read without their dots, and words that are part of
// code or an address are left out: identifiers with underscores, file
// names and paths (README.md, /usr/X11), options (-DNDEBUG), variables
// ($HOME, \LaTeX), assignments (LANG=C), calls (FOO(), std::FOO), code
// points (U+002D), addresses and e-mail addresses.

#include "explain/Glossary.h"

#include <string>
#include <string_view>
#include <vector>

namespace termora::explain {

struct Occurrence {
    std::string shortForm;  // as the dictionary is asked: no dots, plural or possessive
    Use use;                // the short form as written, with its dots or plural "s"
    // On a line without small letters (an all-capitals heading): a short
    // form met only on such lines may be an ordinary word.
    bool onCapitalsLine = false;
};

// Every use of a short form, in the text's order.
std::vector<Occurrence> findShortForms(std::string_view text);

}  // namespace termora::explain
