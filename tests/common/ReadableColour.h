#pragma once
// Checks of the colours a person reads: their contrast on the background
// they stand on, by the same WCAG arithmetic the program uses.

#include "controls/ContrastRules.h"

#include <QColor>
#include <QPalette>

#include <cstdint>
#include <cstdlib>

namespace termora::testing {

inline contrast::Rgb rgbOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue())};
}

// A dark desktop as it gives Fusion a palette: light text on dark windows
// and fields.
inline QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(133, 178, 234));
    return dark;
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
