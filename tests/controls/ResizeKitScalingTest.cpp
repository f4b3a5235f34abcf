/*
 * Checks the scaling of windows and controls with client size and screen resolution, and the
 * bookkeeping around it. resolutionFactors and loadLayoutFactors give per-axis factors, and
 * compensatedBounds divides bounds by them. passFactors derives scales from the client size and
 * resolution, which scaledBounds and the font functions multiply reference values by.
 * referenceOfAddedControl divides those factors back out for a control added later. roundScaled is
 * the rounding throughout, withWholeFrameLines nudges bounds so frame lines draw at fractional
 * ratios, and NameList parses semicolon-separated names.
 */
#include "controls/ResizeKitNames.h"
#include "controls/ResizeKitScaling.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace termora::resizekit {

// Lets gtest print Bounds as {left, top, width, height} in failure messages.
std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

namespace {

// Adding 0.5 and then truncating rounds halves up on the positive side but toward zero on the
// negative side. So -4.5 + 0.5 gives -4, -5.0 + 0.5 = -4.5 gives -4, and -5.6 + 0.5 = -5.1 gives
// -5. Values beyond the int range saturate at its limits.
TEST(RoundScaled, AddsAHalfAndTruncatesTowardZero) {
    const struct {
        long double value;
        int expected;
    } cases[] = {
        {2.5L, 3},
        {2.49L, 2},
        {-4.5L, -4},
        {-5.0L, -4},
        {-5.6L, -5},
        {0.49L, 0},
        {-0.5L, 0},
        {211.25L, 211},
        {1e12L, std::numeric_limits<int>::max()},
        {-1e12L, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(roundScaled(c.value), c.expected) << static_cast<double>(c.value);
}

// At 150 % a frame line that begins at a half device pixel is not drawn:
// the bounds move by a pixel at most so that every edge's line is.
TEST(FrameLines, EveryEdgeBeginsInTheFirstHalfOfADevicePixel) {
    const struct {
        const char* what;
        Bounds bounds;
        Point origin;
        double ratio;
        Bounds expected;
    } cases[] = {
        {"whole ratio: as it is", {8, 96, 545, 160}, {169, 61}, 1.0, {8, 96, 545, 160}},
        {"200 %: as it is", {8, 97, 545, 160}, {0, 0}, 2.0, {8, 97, 545, 160}},
        {"150 %, every line on a whole pixel", {8, 96, 545, 161}, {0, 0}, 1.5, {8, 96, 545, 161}},
        // The results list that lost its bottom border: row 255 begins at 382.5.
        {"150 %, the last row at a half pixel", {8, 96, 545, 160}, {0, 0}, 1.5, {8, 96, 545, 159}},
        {"150 %, the parent's place counts", {8, 96, 545, 161}, {1, 1}, 1.5, {9, 97, 543, 159}},
        // 125 %: a line at .25 is drawn, at .5 or .75 not; the nearest drawn one.
        {"125 %", {2, 0, 10, 10}, {0, 0}, 1.25, {1, 0, 12, 10}},
        {"a control too small for a frame", {8, 96, 2, 2}, {0, 0}, 1.5, {8, 96, 2, 2}},
    };
    // Rows and columns are offset by the parent's origin and multiplied by the ratio; an edge is
    // drawn when the fraction is below one half. With origin {1, 1} at 150 %, left 9 lands at 13.5
    // and moves to 10 (15.0), and the last column 553 (829.5) moves to 552 (828). At 125 %, left 2
    // (2.5) moves out to 1 (1.25), and the last column 11 (13.75) moves out to 12 (15.0).
    for (const auto& c : cases) EXPECT_EQ(withWholeFrameLines(c.bounds, c.origin, c.ratio), c.expected) << c.what;
}

// Each factor is the design resolution over the current one on that axis, so 96 / 120 = 0.8. A
// zero on either side leaves that axis at 1.0.
TEST(LoadStep, ResolutionFactorsAndLayoutFactors) {
    const DesignMetrics design{745, 623, 96, 96};
    EXPECT_EQ(resolutionFactors(design, {96, 96}), (AxisFactors{1.0, 1.0}));
    EXPECT_EQ(resolutionFactors(design, {120, 144}), (AxisFactors{0.8, 96.0 / 144}));
    EXPECT_EQ(resolutionFactors(design, {0, 120}), (AxisFactors{1.0, 0.8})) << "unknown resolution keeps its axis";
    EXPECT_EQ(resolutionFactors({745, 623, 0, 96}, {120, 120}), (AxisFactors{1.0, 0.8})) << "no division by zero";

    // Sizeable windows always take the compensation. Borderless and dialog windows keep 1.0 unless
    // a size is configured; for the borderless case a width alone is enough. A maximized
    // borderless window also takes it, while a maximized dialog does not.
    const AxisFactors k{0.8, 0.8};
    const AxisFactors one{};
    const struct {
        const char* name;
        WindowBorder border;
        Size form;
        bool maximized;
        AxisFactors expected;
    } cases[] = {
        {"sizeable window", WindowBorder::Sizeable, {0, 0}, false, k},
        {"borderless keeping its size", WindowBorder::None, {0, 0}, false, one},
        {"dialog keeping its size", WindowBorder::Dialog, {0, 0}, false, one},
        {"dialog with a configured size", WindowBorder::Dialog, {761, 661}, false, k},
        {"borderless with only a width", WindowBorder::None, {761, 0}, false, k},
        {"borderless maximized", WindowBorder::None, {0, 0}, true, k},
        {"dialog maximized", WindowBorder::Dialog, {0, 0}, true, one},
    };
    for (const auto& c : cases) EXPECT_EQ(loadLayoutFactors(k, c.border, c.form, c.maximized), c.expected) << c.name;
}

// Bounds are divided by the layout factors and rounded with roundScaled. 169 / 0.8 = 211.25 gives
// 211, and 21 / 0.8 = 26.25 gives 26. At factor 1, the -5 and -1 round to -4 and 0.
TEST(LoadStep, CompensatesBounds) {
    const struct {
        Bounds bounds;
        AxisFactors layout;
        Bounds expected;
    } cases[] = {
        {{169, 12, 100, 21}, {0.8, 0.8}, {211, 15, 125, 26}},  // 120 dpi on a 96 dpi design
        {{169, 10, 100, 21}, {1.0, 1.0}, {169, 10, 100, 21}},
        {{-5, -1, 0, 0}, {1.0, 1.0}, {-4, 0, 0, 0}},  // negatives move toward 0
        {{10, 10, 10, 10}, {2.0, 0.5}, {5, 20, 5, 20}},
    };
    for (const auto& c : cases) EXPECT_EQ(compensatedBounds(c.bounds, c.layout), c.expected) << c.bounds;
}

// Each scale is the client size over the design size, times the design resolution over the current
// one, and the font follows the smaller axis. 1490 x 311 gives 2.0 and 311 / 623, so the font
// takes 311 / 623. An axis of unknown resolution stays at 1.0 outright, even at twice the design
// width.
TEST(ScalingPass, Factors) {
    const DesignMetrics design{745, 623, 96, 96};
    const struct {
        const char* name;
        Size client;
        Resolution current;
        PassFactors expected;
    } cases[] = {
        {"design size", {745, 623}, {96, 96}, {1.0, 1.0, 1.0}},
        {"double width", {1490, 623}, {96, 96}, {2.0, 1.0, 1.0}},
        {"double height", {745, 1246}, {96, 96}, {1.0, 2.0, 1.0}},
        {"wider and lower", {1490, 311}, {96, 96}, {2.0, 311.0 / 623, 311.0 / 623}},
        {"120 dpi at design pixels", {745, 623}, {120, 120}, {0.8, 0.8, 0.8}},
        {"120 dpi at compensated pixels", {931, 623}, {120, 96}, {931.0 / 745 * 0.8, 1.0, 931.0 / 745 * 0.8}},
        {"unknown resolution keeps its axis unscaled", {1490, 1246}, {0, 96}, {1.0, 2.0, 1.0}},
    };
    for (const auto& c : cases) {
        const auto factors = passFactors(c.client, design, c.current);
        ASSERT_TRUE(factors) << c.name;
        EXPECT_DOUBLE_EQ(factors->xScale, c.expected.xScale) << c.name;
        EXPECT_DOUBLE_EQ(factors->yScale, c.expected.yScale) << c.name;
        EXPECT_DOUBLE_EQ(factors->fontScale, c.expected.fontScale) << c.name;
    }
}

// A zero anywhere among the design size and resolution makes passFactors return nothing, so such a
// window is not scaled.
TEST(ScalingPass, WithoutDesignMetricsTheWindowStaysUnscaled) {
    for (const DesignMetrics& design : {DesignMetrics{0, 623, 96, 96}, DesignMetrics{745, 0, 96, 96},
                                        DesignMetrics{745, 623, 0, 96}, DesignMetrics{745, 623, 96, 0}})
        EXPECT_FALSE(passFactors({800, 600}, design, {96, 96}));
}

// Reference bounds are multiplied by the factors and rounded with roundScaled. A result of 0
// becomes 1, while negatives stay. So 1.5 x 5 = 7.5 gives 8, 0.1 x 3 = 0.3 gives 1, and 2 x -9 =
// -18 gives -17. A reference at 0 thus lands at 1.
TEST(ScalingPass, BoundsFromTheReference) {
    const struct {
        const char* name;
        Bounds reference;
        PassFactors factors;
        Bounds expected;
    } cases[] = {
        {"design size restores the reference", {20, 15, 32, 32}, {1, 1, 1}, {20, 15, 32, 32}},
        {"an edge control ends one pixel inside", {0, 0, 750, 60}, {1, 1, 1}, {1, 1, 750, 60}},
        {"double width", {20, 15, 32, 32}, {2, 1, 1}, {40, 15, 64, 32}},
        {"rounding", {5, 5, 3, 1}, {1.5, 0.5, 0.5}, {8, 3, 5, 1}},
        {"tiny scale gives 1, not 0", {3, 4, 4, 2}, {0.1, 0.1, 0.1}, {1, 1, 1, 1}},
        {"negative position", {-5, -9, 10, 10}, {1, 2, 1}, {-4, -17, 10, 20}},
    };
    for (const auto& c : cases) EXPECT_EQ(scaledBounds(c.reference, c.factors), c.expected) << c.name;
}

// The control size truncates and the window size rounds, so 9 x 0.95 = 8.55 gives 8 and 9. Both
// have a floor of 1: 8 x 0.1 = 0.8 and 8 x 0.05 = 0.4 each give 1.
TEST(ScalingPass, FontSizes) {
    const struct {
        int reference;
        double scale;
        int control;
        int window;
    } cases[] = {
        {8, 1.0, 8, 8},   {8, 1.25, 10, 10}, {9, 0.95, 8, 9},  // control truncates, window rounds
        {8, 0.1, 1, 1},                                        // 0.8: truncation gives 0, which becomes 1
        {8, 0.05, 1, 1},                                       // 0.4 rounds to 0: no font is smaller than 1 point
        {8, 2.0, 16, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scaledControlFontSize(c.reference, c.scale), c.control) << c.reference << " x " << c.scale;
        EXPECT_EQ(scaledWindowFontSize(c.reference, c.scale), c.window) << c.reference << " x " << c.scale;
    }
}

// A control's reference is its current bounds divided by the last pass's factors, with halves
// rounded up: 21 / 2 = 10.5 gives 11, and 31 / 2 = 15.5 gives 16. A zero factor gives 0 rather
// than a division by zero.
TEST(RecordSynchronisation, ReferenceOfAControlAddedAfterAPass) {
    const struct {
        const char* name;
        Bounds current;
        PassFactors last;
        Bounds expected;
    } cases[] = {
        {"unscaled", {20, 30, 60, 40}, {1, 1, 1}, {20, 30, 60, 40}},
        {"double width", {20, 30, 60, 40}, {2, 1, 1}, {10, 30, 30, 40}},
        {"rounding", {21, 31, 61, 41}, {2, 2, 2}, {11, 16, 31, 21}},
        {"zero factor leaves the field 0", {20, 30, 60, 40}, {0, 1, 0}, {0, 30, 0, 40}},
    };
    for (const auto& c : cases) EXPECT_EQ(referenceOfAddedControl(c.current, c.last), c.expected) << c.name;

    // Font references divide the same way: 10 / 1.25 = 8, and 9 / 2 = 4.5 gives 5. A zero scale
    // yields no reference at all.
    EXPECT_EQ(referenceFontSize(10, 1.25), 8);
    EXPECT_EQ(referenceFontSize(9, 2.0), 5);
    EXPECT_EQ(referenceFontSize(9, 0.0), std::nullopt);
}

// Generated names pad the number to four digits and leave longer numbers whole. A blank name is
// empty or only spaces and tabs, so a name with leading blanks is not blank.
TEST(RecordSynchronisation, NamesForUnnamedControls) {
    EXPECT_EQ(addedControlName(1), "RKitAdd0001");
    EXPECT_EQ(addedControlName(123), "RKitAdd0123");
    EXPECT_EQ(addedControlName(12345), "RKitAdd12345");

    for (const char* blank : {"", " ", "  \t "}) EXPECT_TRUE(isBlankName(blank)) << '"' << blank << '"';
    for (const char* named : {"a", " Grid", "RKitAdd0001"}) EXPECT_FALSE(isBlankName(named)) << named;
}

// Pieces are split at every semicolon and keep their blanks. An empty piece after a final
// semicolon is dropped, so ";" gives one empty name and "" gives none.
TEST(NameList, SplitsAtSemicolons) {
    const struct {
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"", {}},
        {"Grid", {"Grid"}},
        {"Grid;SAL", {"Grid", "SAL"}},
        {"Grid;;SAL", {"Grid", "", "SAL"}},
        {"Grid;SAL;", {"Grid", "SAL"}},
        {";", {""}},
        {"Grid; SAL ", {"Grid", " SAL "}},
    };
    for (const auto& c : cases) EXPECT_EQ(NameList(c.text).names(), c.names) << c.text;
}

// Matching ignores case only; blanks count, so " Kep" matches " kep" but not "Kep". Only a list
// holding an empty piece contains the empty name.
TEST(NameList, LookupIgnoresCaseButNotBlanks) {
    const NameList list("Grid;;SAL; Kep");
    EXPECT_TRUE(list.contains("Grid"));
    EXPECT_TRUE(list.contains("grid"));
    EXPECT_TRUE(list.contains("sal"));
    EXPECT_TRUE(list.contains("")) << "the empty piece between two semicolons";
    EXPECT_FALSE(list.contains("Kep")) << "written with a leading blank";
    EXPECT_TRUE(list.contains(" kep"));
    EXPECT_FALSE(list.contains("Gri"));
    EXPECT_FALSE(NameList("").contains(""));
}

}  // namespace
// Settings are scaled on each axis by screen over design resolution, zero fields stay zero, and an
// unknown resolution leaves them as they are. At 120 dpi across, 761 x 1.25 = 951.25 gives 951. At
// 144 dpi on both axes, every field grows by 1.5, for example 150 to 225.
TEST(SizeSettings, FollowTheResolutionLikeTheControls) {
    const SizeSettings main{761, 661, 0, 0, 550, 550};
    struct Case {
        Resolution screen;
        SizeSettings expected;
    };
    const Case cases[] = {
        {{96, 96}, main},                              // Qt scales by device pixels: design pixels
        {{192, 192}, {1522, 1322, 0, 0, 1100, 1100}},  // 192 dpi without Qt's scaling
        {{120, 96}, {951, 661, 0, 0, 687, 550}},       // each axis by its own resolution (550 / 0.8 rounds down)
        {{0, 0}, main},                                // resolution unknown
    };
    for (const Case& c : cases) EXPECT_EQ(sizeSettingsAt(main, {745, 623, 96, 96}, c.screen), c.expected);
    EXPECT_EQ(sizeSettingsAt({400, 300, 800, 600, 200, 150}, {400, 300, 96, 96}, {144, 144}),
              (SizeSettings{600, 450, 1200, 900, 300, 225}));
}

}  // namespace termora::resizekit
