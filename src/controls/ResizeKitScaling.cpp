/*
 * Carries out the kit's scaling arithmetic. Resolution factors (design dpi over current dpi)
 * shrink control bounds when a window loads and convert size settings. Pass factors multiply the
 * client-size ratio by the same dpi ratio, and scaledBounds and the font functions use them. The
 * reverse functions divide by the last pass's factors to recover reference values for controls and
 * fonts added later. withWholeFrameLines separately nudges bounds so frame lines land on drawn
 * device pixels.
 */
#include "controls/ResizeKitScaling.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace termora::resizekit {

int roundScaled(long double value) {
    // trunc of NaN stays NaN, so the NaN check follows the shift and gives 0.
    const long double shifted = std::trunc(value + 0.5L);
    if (std::isnan(shifted)) return 0;
    if (shifted >= static_cast<long double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (shifted <= static_cast<long double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(shifted);
}

AxisFactors resolutionFactors(const DesignMetrics& design, Resolution current) {
    AxisFactors k;
    // A design of 96 dpi on a 144 dpi screen gives kx = 96 / 144 ≈ 0.667. A non-positive
    // resolution leaves 1, so the factor is never 0.
    if (current.dpiX > 0 && design.dpiX > 0) k.x = static_cast<double>(design.dpiX) / current.dpiX;
    if (current.dpiY > 0 && design.dpiY > 0) k.y = static_cast<double>(design.dpiY) / current.dpiY;
    return k;
}

AxisFactors loadLayoutFactors(AxisFactors resolution, WindowBorder border, Size formSize, bool maximized) {
    const bool keepsOwnSize = formSize.width == 0 && formSize.height == 0;
    // This test comes first, so a maximized borderless window is scaled even when it keeps its own
    // size.
    if (border == WindowBorder::None && maximized) return resolution;
    if ((border == WindowBorder::None || border == WindowBorder::Dialog) && keepsOwnSize) return {};
    return resolution;
}

Bounds compensatedBounds(const Bounds& bounds, AxisFactors layout) {
    // Dividing by the factor enlarges on a denser screen: left 100 at kx 0.667 becomes 150.
    return {roundScaled(bounds.left / static_cast<long double>(layout.x)),
            roundScaled(bounds.top / static_cast<long double>(layout.y)),
            roundScaled(bounds.width / static_cast<long double>(layout.x)),
            roundScaled(bounds.height / static_cast<long double>(layout.y))};
}

std::optional<PassFactors> passFactors(Size client, const DesignMetrics& design, Resolution current) {
    if (!design.usable()) return std::nullopt;
    PassFactors f;
    // A client 1200 wide against a design 800 wide, at 144 dpi against 96, gives 1.5 × 0.667 =
    // 1.0. A zero current dpi leaves that axis at 1.
    if (current.dpiX != 0)
        f.xScale =
            static_cast<double>(client.width) / design.clientWidth * (static_cast<double>(design.dpiX) / current.dpiX);
    if (current.dpiY != 0)
        f.yScale = static_cast<double>(client.height) / design.clientHeight *
                   (static_cast<double>(design.dpiY) / current.dpiY);
    // The font follows the smaller axis: factors 1.2 and 0.9 give 0.9.
    f.fontScale = f.xScale > f.yScale ? f.yScale : f.xScale;
    return f;
}

namespace {

// Only an exact 0 becomes 1; negative values pass through.
int atLeastOne(int value) { return value == 0 ? 1 : value; }

int scaled(int value, double factor) { return roundScaled(static_cast<long double>(value) * factor); }

int unscaled(int value, double factor) {
    // A zero factor gives 0 instead of dividing by zero.
    return factor == 0.0 ? 0 : roundScaled(value / static_cast<long double>(factor));
}

}  // namespace

SizeSettings sizeSettingsAt(const SizeSettings& settings, const DesignMetrics& design, Resolution current) {
    const AxisFactors k = resolutionFactors(design, current);
    // The divisor is design over current dpi, so 600 at kx 0.667 becomes 900. A 0 setting stays 0
    // and stays off.
    return {unscaled(settings.formWidth, k.x),    unscaled(settings.formHeight, k.y),
            unscaled(settings.formMaxWidth, k.x), unscaled(settings.formMaxHeight, k.y),
            unscaled(settings.formMinWidth, k.x), unscaled(settings.formMinHeight, k.y)};
}

Bounds scaledBounds(const Bounds& reference, const PassFactors& factors) {
    return {atLeastOne(scaled(reference.left, factors.xScale)), atLeastOne(scaled(reference.top, factors.yScale)),
            atLeastOne(scaled(reference.width, factors.xScale)), atLeastOne(scaled(reference.height, factors.yScale))};
}

int scaledControlFontSize(int referenceSize, double fontScale) {
    // The size is truncated, so 9 × 1.3 = 11.7 gives 11, where the window font rounds it to 12.
    return atLeastOne(static_cast<int>(std::trunc(referenceSize * fontScale)));
}

int scaledWindowFontSize(int referenceSize, double fontScale) {
    const int size = scaled(referenceSize, fontScale);
    // Unlike atLeastOne, any result below 1, negative included, becomes 1.
    return size < 1 ? 1 : size;
}

Bounds referenceOfAddedControl(const Bounds& current, const PassFactors& last) {
    return {unscaled(current.left, last.xScale), unscaled(current.top, last.yScale),
            unscaled(current.width, last.xScale), unscaled(current.height, last.yScale)};
}

std::optional<int> referenceFontSize(int currentSize, double fontScale) {
    if (fontScale == 0.0) return std::nullopt;
    return unscaled(currentSize, fontScale);
}

std::string addedControlName(int counter) {
    char digits[16];
    // "%.4d" zero-pads to at least four digits, so 7 gives "RKitAdd0007". Sixteen bytes hold any
    // int with its sign.
    std::snprintf(digits, sizeof digits, "%.4d", counter);
    return std::string("RKitAdd") + digits;
}

bool isBlankName(std::string_view name) {
    for (const char c : name) {
        // Bytes at or below the space count as blank; the unsigned cast makes bytes above 127
        // count as non-blank.
        if (static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

namespace {

// Whether a line at this logical position begins in the first half of a
// device pixel.
bool lineDrawn(int position, double ratio) {
    // At ratio 1.5, position 2 lands at 3.0 and is drawn, while position 3 lands at 4.5 and is
    // not. The 1e-9 terms absorb floating error at whole and half values.
    const double device = position * ratio;
    return device - std::floor(device + 1e-9) < 0.5 - 1e-9;
}

// The line's position, or the one next to it (inward first) where it is drawn.
int drawnLine(int position, double ratio, int inward) {
    // Tries the position, then its inward neighbour, then the outward one; if none is drawn, the
    // position stays.
    for (const int candidate : {position, position + inward, position - inward}) {
        if (lineDrawn(candidate, ratio)) return candidate;
    }
    return position;
}

// The start and the length along one axis.
std::pair<int, int> withDrawnLines(int start, int length, int origin, double ratio) {
    // Both ends move inward first. At ratio 1.5 and origin 0, start 3 and length 10 give first 4
    // (3 lands at 4.5) and last 12 (at 18.0), so the result is (4, 9).
    const int first = drawnLine(origin + start, ratio, 1) - origin;
    const int last = drawnLine(origin + start + length - 1, ratio, -1) - origin;
    // When the ends cross, the length is held at 1.
    return {first, std::max(last - first + 1, 1)};
}

}  // namespace

Bounds withWholeFrameLines(const Bounds& bounds, Point origin, double ratio) {
    // A control too small to have a frame inside stays as it is.
    if (bounds.width < 3 || bounds.height < 3) return bounds;
    const auto [left, width] = withDrawnLines(bounds.left, bounds.width, origin.x, ratio);
    const auto [top, height] = withDrawnLines(bounds.top, bounds.height, origin.y, ratio);
    return {left, top, width, height};
}

}  // namespace termora::resizekit
