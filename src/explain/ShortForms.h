#pragma once
// What a short form looks like: the rule that tells an abbreviation (TCP,
// IPv6, kB, SoC, X11) from an ordinary or capitalised word (The, GitHub,
// iPhone) and from capitals written for emphasis (MUST, NOTE).

#include <string_view>

namespace termora::explain {

// Fewest and most letters and digits of a short form.
inline constexpr std::size_t kShortestForm = 2;
inline constexpr std::size_t kLongestForm = 10;

// True when the letters and digits (ASCII, no signs) form an abbreviation:
// two to ten of them with at least one letter and one capital, and either
// all capitals (two or more, or one with a digit: X11, 3D) or a mixed form
// whose capitals are not each the start of a word part (IPv6, PhD, kB,
// macOS; not Mr, GitHub, JavaScript, iPhone), not beginning with a zero
// (002D is a code). Words written in capitals for
// emphasis or as a note's label (MUST, NOT, NOTE, WARNING) are not.
bool isShortForm(std::string_view letters);

}  // namespace termora::explain
