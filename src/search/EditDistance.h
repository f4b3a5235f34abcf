#pragma once
// How far apart two keys are for "did you mean": the fewest edits that turn
// one into the other, an edit being a character inserted, deleted or
// replaced, or two neighbours swapped (each character edited once at most,
// the optimal string alignment distance). Plain C++ on bytes.

#include <string_view>

namespace termora {

// The number of edits from a to b, or limit + 1 when it is more than limit
// (a limit of 0 or more).
int editDistance(std::string_view a, std::string_view b, int limit);

}  // namespace termora
