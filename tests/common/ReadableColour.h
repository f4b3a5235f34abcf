#pragma once
// Checks of the colours a person reads: their contrast on the background
// they stand on, by the same WCAG arithmetic the program uses.

#include "controls/ContrastRules.h"

#include <QColor>

#include <cstdint>
#include <cstdlib>

namespace termora::testing {

inline contrast::Rgb rgbOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue())};
}

inline double contrastOf(const QColor& a, const QColor& b) { return contrast::contrastRatio(rgbOf(a), rgbOf(b)); }

// The designed colour where it reaches the ratio on the background; else a
// colour of the same hue (or grey for grey) that does.
inline bool isReadableFormOf(const QColor& shown, const QColor& designed, const QColor& background,
                             double minimum = contrast::kNormalText) {
    if (contrastOf(designed, background) >= minimum) return shown.toRgb() == designed.toRgb();
    if (contrastOf(shown, background) < minimum) return false;
    const int designedHue = designed.toHsv().hue();
    const int shownHue = shown.toHsv().hue();
    if (designedHue < 0) return shownHue < 0 || shown.toHsv().saturation() < 8;
    const int difference = std::abs(designedHue - shownHue);
    return std::min(difference, 360 - difference) <= 10;
}

}  // namespace termora::testing
