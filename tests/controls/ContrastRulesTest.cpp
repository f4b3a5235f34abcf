// The contrast arithmetic: luminance and ratio against known WCAG figures,
// the ratio text needs by its size, and readable colours on light and dark
// backgrounds.

#include "controls/ContrastRules.h"

#include <gtest/gtest.h>

using namespace termora::contrast;

namespace {

// The named colours are 8-bit sRGB triples shared by the cases below; the greys stand for common
// light and dark backgrounds.
const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};
const Rgb kMarkerBlue{0, 0, 255};
const Rgb kOwnBrown{160, 82, 45};
const Rgb kFilterGreen{0, 128, 0};
const Rgb kLinkBlue{0, 0, 238};
const Rgb kHeaderBand{89, 141, 211};
const Rgb kLightWindow{239, 239, 239};  // Fusion's light window
const Rgb kDarkWindow{53, 53, 53};      // a dark window
const Rgb kDarkBase{45, 45, 45};        // Adwaita dark's text field
const Rgb kMidGrey{119, 119, 119};

}  // namespace

// Black on white and white on black both give 21, so the ratio does not depend on which colour is
// the text. 21 is (1 + 0.05) / (0 + 0.05) from luminances 1 and 0, and any colour against itself
// gives 1.
TEST(ContrastRules, LuminanceAndRatioMatchTheGuidelinesFigures) {
    struct Case {
        Rgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {kBlack, kWhite, 21.0},         {kWhite, kBlack, 21.0},
        {kWhite, kWhite, 1.0},          {kMarkerBlue, kWhite, 8.59},
        {kOwnBrown, kWhite, 5.62},      {kFilterGreen, kWhite, 5.14},
        {kHeaderBand, kWhite, 3.40},    {kFilterGreen, kLightWindow, 4.47},
        {kMarkerBlue, kDarkBase, 1.60},
    };
    for (const Case& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_DOUBLE_EQ(relativeLuminance(kBlack), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(kWhite), 1.0);
    // Mid grey 128 gives 0.2158, the linearised sRGB value of 128 / 255. All three channels are
    // equal, so the channel weights, which sum to one, leave it unchanged.
    EXPECT_NEAR(relativeLuminance({128, 128, 128}), 0.2158, 0.0001);
}

// The cases sit on both sides of each threshold. 14 points counts as large only when bold, and 18
// points counts as large either way. 13.9 bold and 17.9 regular still need 4.5.
TEST(ContrastRules, LargeTextNeedsLess) {
    struct Case {
        double points;
        bool bold;
        double minimum;
    };
    const Case cases[] = {{8, false, 4.5},  {10, true, 4.5},    {13.9, true, 4.5}, {14, true, 3.0},
                          {14, false, 4.5}, {17.9, false, 4.5}, {18, false, 3.0},  {24, false, 3.0}};
    for (const Case& c : cases) EXPECT_EQ(minimumTextContrast(c.points, c.bold), c.minimum) << c.points;
}

// A colour that already meets the minimum comes back unchanged, so readableColour alters only
// colours that fail.
TEST(ContrastRules, AColourThatReadsWellStaysAsDesigned) {
    for (const Rgb colour : {kMarkerBlue, kOwnBrown, kFilterGreen, kLinkBlue, kBlack})
        EXPECT_EQ(readableColour(colour, kWhite, kNormalText), colour);
    EXPECT_EQ(readableColour(kWhite, kDarkWindow, kNormalText), kWhite);
}

TEST(ContrastRules, AColourThatFailsMovesJustEnoughAwayFromTheBackground) {
    struct Case {
        Rgb preferred, background;
        double minimum;
        bool lighter;
    };
    const Case cases[] = {
        {kMarkerBlue, kDarkBase, kNormalText, true},    {kOwnBrown, kDarkBase, kNormalText, true},
        {kFilterGreen, kDarkWindow, kNormalText, true}, {kLinkBlue, kDarkWindow, kNormalText, true},
        {kBlack, kDarkWindow, kNormalText, true},       {kFilterGreen, kLightWindow, kNormalText, false},
        {kHeaderBand, kWhite, kNormalText, false},      {kMarkerBlue, kDarkBase, kLargeText, true},
    };
    // Each result must reach the minimum yet stay under minimum + 0.25. Its luminance must rise
    // exactly when the case expects a lighter colour: the dark backgrounds push colours lighter,
    // while the light window and white push them darker.
    for (const Case& c : cases) {
        const Rgb result = readableColour(c.preferred, c.background, c.minimum);
        const double ratio = contrastRatio(result, c.background);
        EXPECT_GE(ratio, c.minimum);
        EXPECT_LT(ratio, c.minimum + 0.25) << "more change than needed";
        const double before = relativeLuminance(c.preferred);
        EXPECT_EQ(relativeLuminance(result) > before, c.lighter);
    }
    // The hue stays: the blue stays the strongest channel of the markers.
    const Rgb marker = readableColour(kMarkerBlue, kDarkBase, kNormalText);
    // Red and green start equal at 0. They must stay equal and below blue, so lightening may not
    // tilt the colour toward either of them.
    EXPECT_GT(marker.blue, marker.red);
    EXPECT_EQ(marker.red, marker.green);
}

// When no colour reaches the ratio, the result is whichever end gives more contrast. Against 119
// grey, black gives about 4.7 and white about 4.5, so black wins. Against 60 grey, white gives
// about 11.7 and black only 1.8, so white wins.
TEST(ContrastRules, AnUnreachableRatioGivesTheFarEnd) {
    EXPECT_EQ(readableColour(kMarkerBlue, kMidGrey, 21.0), kBlack);
    EXPECT_EQ(readableColour(kMarkerBlue, {60, 60, 60}, 21.0), kWhite);
}
