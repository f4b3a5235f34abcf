/*
 * Implements the WCAG 2 colour arithmetic on 8-bit sRGB channels. Luminance comes from each
 * channel linearised and weighted, the ratio compares two luminances, and the needed ratio depends
 * on text size. readableColour uses these to pick a colour: it keeps the preferred one if it
 * passes, otherwise it bisects a mix towards white or black.
 */
#include "controls/ContrastRules.h"

#include <algorithm>
#include <cmath>

namespace termora::contrast {
namespace {

// Applies the sRGB transfer curve to get linear light from a channel: a straight line below
// 0.04045, a 2.4 power above it, so 0 gives 0 and 255 gives 1.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, double share) {
    // The uint8 values promote to int, so to - from may be negative; lround rounds halves away
    // from zero. From 100 to 255 at share 0.5 gives 177.5, rounded to 178.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

Rgb mix(Rgb from, Rgb to, double share) {
    return {mixChannel(from.red, to.red, share), mixChannel(from.green, to.green, share),
            mixChannel(from.blue, to.blue, share)};
}

}  // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double minimumTextContrast(double pointSize, bool bold) {
    // A 14-point bold font gets 3.0, while 16 points without bold gets 4.5.
    return pointSize >= 18 || (bold && pointSize >= 14) ? kLargeText : kNormalText;
}

Rgb readableColour(Rgb preferred, Rgb background, double minimumRatio) {
    if (contrastRatio(preferred, background) >= minimumRatio) return preferred;
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    // Towards whichever end stands further from the background.
    const Rgb end = contrastRatio(white, background) >= contrastRatio(black, background) ? white : black;
    // If even the extreme colour falls short, it is returned as the most contrast on offer.
    if (contrastRatio(end, background) < minimumRatio) return end;
    // The ratio grows with the share of the end colour: the least share that
    // reaches it, found to within one step of a channel.
    double low = 0.0;
    double high = 1.0;
    // The interval starts at width 1 and halves each pass, so 9 passes bring it down to 1/512.
    // That share of a channel span of at most 255 is under half a channel step.
    while (high - low > 1.0 / 512) {
        const double middle = (low + high) / 2;
        (contrastRatio(mix(preferred, end, middle), background) >= minimumRatio ? high : low) = middle;
    }
    // high starts at the end colour, which passed the check above, and only ever takes shares that
    // passed, so the result always reaches the ratio.
    return mix(preferred, end, high);
}

}  // namespace termora::contrast
