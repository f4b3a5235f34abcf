#pragma once
// How readable a colour is on another: the relative luminance and contrast
// ratio of the Web Content Accessibility Guidelines (WCAG 2), the ratio text
// of a given size needs, and the nearest colour to a preferred one that
// reaches it. A colour chosen for a light window (the markers' blue, the
// user's brown) keeps its hue on a dark one, just lighter.

#include <cstdint>

namespace termora::contrast {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// 0 for black to 1 for white, from the sRGB channels.
double relativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(Rgb a, Rgb b);

inline constexpr double kNormalText = 4.5;
inline constexpr double kLargeText = 3.0;

// Large text (18 points, or 14 points bold) needs 3:1, other text 4.5:1.
double minimumTextContrast(double pointSize, bool bold);

// The preferred colour when it reaches the ratio against the background;
// otherwise the preferred colour mixed with white (on a dark background) or
// black (on a light one), just enough to reach it; white or black itself
// when even that falls short.
Rgb readableColour(Rgb preferred, Rgb background, double minimumRatio);

}  // namespace termora::contrast
