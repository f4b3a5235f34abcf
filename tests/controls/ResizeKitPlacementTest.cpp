/*
 * Checks the window-placement arithmetic on a 1024 x 768 screen, with a 40-pixel panel at the top
 * or bottom or a 48-pixel one at the left or right. The free area the desktop reports yields the
 * panel rectangle, and availableArea turns that panel into the usable size, the edge and the
 * taskbar rectangle. That AvailableArea then feeds placement, firstShowSize, maximumSize and
 * maximizedCorrection, while limitSizingRect works from the SizeSettings alone. Frames reported
 * with impossible margins are filtered out separately by knownFrame.
 */
#include "controls/ResizeKitPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace termora::resizekit {

// These printers let gtest show Point, Size and Rect values in failure messages. They sit in the
// resizekit namespace so that argument-dependent lookup finds them.
std::ostream& operator<<(std::ostream& out, const Point& p) { return out << "(" << p.x << ", " << p.y << ")"; }
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << " x " << s.height; }
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

constexpr Size kScreen{1024, 768};
constexpr Rect kBottomPanel{0, 728, 1024, 768};
constexpr Rect kTopPanel{0, 0, 1024, 40};
constexpr Rect kLeftPanel{0, 0, 48, 768};
constexpr Rect kRightPanel{976, 0, 1024, 768};

// A frame still being built (1 x 1 around a 761 x 661 window) is reported
// with negative margins: not to be believed, or the window would be sized
// to 1521 x 1321.
TEST(Frame, OnlyAFrameThatCanBeRightIsKnown) {
    const struct {
        FrameMargins reported;
        bool known;
    } cases[] = {
        {{0, 0, 0, 0}, true},         // no window manager, or not framed yet
        {{1, 20, 1, 1}, true},        // openbox's
        {{1, 20, -760, -660}, false},  // openbox's while it builds the frame
        {{-1, 0, 0, 0}, false},
        {{0, -1, 0, 0}, false},
    };
    // A frame with a negative left, a negative top, or a negative right and bottom is rejected. A
    // known frame is passed through with its margins unchanged, which the comparison below checks.
    for (const auto& c : cases) {
        const auto known = knownFrame(c.reported);
        EXPECT_EQ(known.has_value(), c.known) << c.reported.left << " " << c.reported.top << " " << c.reported.right;
        if (known) {
            EXPECT_EQ(*known, c.reported);
        }
    }
}

// The panel is the strip of screen outside the free area. With strips on two sides the thicker one
// wins, 48 on the left over 32 on top. Two equal strips of 40 resolve to the bottom one.
TEST(AvailableArea, PanelFromTheFreeArea) {
    const struct {
        const char* name;
        Rect freeArea;
        std::optional<Rect> panel;
    } cases[] = {
        {"bottom", {0, 0, 1024, 728}, kBottomPanel},
        {"top", {0, 40, 1024, 768}, kTopPanel},
        {"left", {48, 0, 1024, 768}, kLeftPanel},
        {"right", {0, 0, 976, 768}, kRightPanel},
        {"none", {0, 0, 1024, 768}, std::nullopt},
        {"the thickest of two", {48, 32, 1024, 768}, kLeftPanel},
        {"a tie goes to the bottom", {0, 40, 1024, 728}, kBottomPanel},
    };
    for (const auto& c : cases) EXPECT_EQ(taskbarFromFreeArea(kScreen, c.freeArea), c.panel) << c.name;
}

// With validTaskbar the panel's thickness comes off one axis: 768 - 40 = 728, or 1024 - 48 = 976.
// Without it the whole screen is usable, yet the edge and rectangle are still reported. A panel
// reaching past the screen is clipped first: {-2, 730, 1030, 770} becomes {0, 730, 1024, 768}, 38
// high, leaving 730.
TEST(AvailableArea, TaskbarEdgeRules) {
    const struct {
        const char* name;
        std::optional<Rect> panel;
        bool validTaskbar;
        Size available;
        TaskbarEdge edge;
        Rect taskbar;
    } cases[] = {
        {"bottom", kBottomPanel, true, {1024, 728}, TaskbarEdge::Bottom, kBottomPanel},
        {"bottom, panel not taken out", kBottomPanel, false, {1024, 768}, TaskbarEdge::Bottom, kBottomPanel},
        {"top", kTopPanel, true, {1024, 728}, TaskbarEdge::Top, kTopPanel},
        {"left", kLeftPanel, true, {976, 768}, TaskbarEdge::Left, kLeftPanel},
        {"right", kRightPanel, true, {976, 768}, TaskbarEdge::Right, kRightPanel},
        {"none", std::nullopt, true, {1024, 768}, TaskbarEdge::None, {}},
        {"clipped to the screen", Rect{-2, 730, 1030, 770}, true, {1024, 730}, TaskbarEdge::Bottom, {0, 730, 1024, 768}},
    };
    for (const auto& c : cases) {
        const AvailableArea area = availableArea(kScreen, c.panel, c.validTaskbar);
        EXPECT_EQ((Size{area.width, area.height}), c.available) << c.name;
        EXPECT_EQ(area.edge, c.edge) << c.name;
        EXPECT_EQ(area.taskbar, c.taskbar) << c.name;
    }
}

// The screen and the free area come in desktop coordinates. The size is 1024 x (768 - 32), and the
// taskbar comes back relative to the screen, with 1920 subtracted from its x values.
TEST(AvailableArea, ScreenAwayFromTheDesktopOrigin) {
    // A second screen to the right of a 1920 pixel one, with a panel at its top.
    const AvailableArea area = availableAreaOnScreen({1920, 0, 2944, 768}, {1920, 32, 2944, 768}, true);
    EXPECT_EQ((Size{area.width, area.height}), (Size{1024, 736}));
    EXPECT_EQ(area.edge, TaskbarEdge::Top);
    EXPECT_EQ(area.taskbar, (Rect{0, 0, 1024, 32}));
}

// With a bottom panel the area is 1024 x 728, so a 761 x 661 window has 263 pixels of play across
// and 67 down. The centre and middle places are half of these rounded down, 131 and 33. rpDefault
// keeps a position that fits and pulls {500, 300} back to the far corner {263, 67}.
TEST(Placement, EveryFormPosOnAScreenWithABottomPanel) {
    const AvailableArea area = availableArea(kScreen, kBottomPanel, true);
    const Size outer{761, 661};
    const struct {
        TResizeFormPos pos;
        Point current;
        Point expected;
    } cases[] = {
        {TResizeFormPos::rpDefault, {10, 20}, {10, 20}},
        {TResizeFormPos::rpDefault, {500, 300}, {263, 67}},  // pulled back inside
        {TResizeFormPos::rpTopLeft, {10, 20}, {0, 0}},
        {TResizeFormPos::rpTopCenter, {10, 20}, {131, 0}},
        {TResizeFormPos::rpTopRight, {10, 20}, {263, 0}},
        {TResizeFormPos::rpMiddleLeft, {10, 20}, {0, 33}},
        {TResizeFormPos::rpMiddleCenter, {10, 20}, {131, 33}},
        {TResizeFormPos::rpMiddleRight, {10, 20}, {263, 33}},
        {TResizeFormPos::rpBottomLeft, {10, 20}, {0, 67}},
        {TResizeFormPos::rpBottomCenter, {10, 20}, {131, 67}},
        {TResizeFormPos::rpBottomRight, {10, 20}, {263, 67}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placement(c.current, outer, area, c.pos), c.expected) << static_cast<int>(c.pos) << " from " << c.current;
}

// The expected values show positions worked out in a box of the available size at the screen's
// origin, then moved off a top or left panel only when they overlap it. A centred 33 becomes 40
// under a 40-pixel top panel, while the bottom place 67 already clears it. A centred 107 across a
// 976-wide area already clears a 48-pixel left panel. A window larger than the area goes to {0,
// 0}.
TEST(Placement, EdgesAndPanels) {
    const struct {
        const char* name;
        std::optional<Rect> panel;
        TResizeFormPos pos;
        Size outer;
        Point current;
        Point expected;
    } cases[] = {
        {"larger than the area", kBottomPanel, TResizeFormPos::rpDefault, {1100, 800}, {10, 10}, {0, 0}},
        {"centred but larger", kBottomPanel, TResizeFormPos::rpMiddleCenter, {1100, 800}, {10, 10}, {0, 0}},
        {"off the screen's top left", kBottomPanel, TResizeFormPos::rpDefault, {761, 661}, {-30, -5}, {0, 0}},
        {"beside a top panel", kTopPanel, TResizeFormPos::rpMiddleCenter, {761, 661}, {0, 0}, {131, 40}},
        {"top left with a top panel", kTopPanel, TResizeFormPos::rpTopLeft, {761, 661}, {0, 0}, {0, 40}},
        {"clear of a top panel", kTopPanel, TResizeFormPos::rpBottomLeft, {761, 661}, {0, 0}, {0, 67}},
        {"beside a left panel", kLeftPanel, TResizeFormPos::rpTopLeft, {761, 661}, {0, 0}, {48, 0}},
        {"clear of a left panel", kLeftPanel, TResizeFormPos::rpMiddleCenter, {761, 661}, {0, 0}, {107, 53}},
        {"right panel", kRightPanel, TResizeFormPos::rpTopRight, {761, 661}, {0, 0}, {215, 0}},
        {"no panel", std::nullopt, TResizeFormPos::rpBottomRight, {761, 661}, {0, 0}, {263, 107}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placement(c.current, c.outer, availableArea(kScreen, c.panel, true), c.pos), c.expected) << c.name;
}

// Both configured dimensions must be non-zero to be used; otherwise the window's own size grows by
// one on each axis. Either way the result is clamped to the area, so 1024 x 728 plus one stays
// 1024 x 728.
TEST(FirstShow, SizeFromTheSettingsOrTheWindow) {
    const AvailableArea area = availableArea(kScreen, kBottomPanel, true);
    const struct {
        const char* name;
        Size form;
        Size current;
        Size expected;
    } cases[] = {
        {"configured", {761, 661}, {600, 400}, {761, 661}},
        {"own size grown by one", {0, 0}, {600, 400}, {601, 401}},
        {"only a width set", {761, 0}, {600, 400}, {601, 401}},
        {"limited to the area", {1200, 900}, {600, 400}, {1024, 728}},
        {"own size limited", {0, 0}, {1024, 728}, {1024, 728}},
    };
    for (const auto& c : cases) {
        SizeSettings settings;
        settings.formWidth = c.form.width;
        settings.formHeight = c.form.height;
        EXPECT_EQ(firstShowSize(c.current, settings, area), c.expected) << c.name;
    }
}

// A maximum counts only when both values are set, and each is then clamped to the area. So 2000
// becomes 1024, and 800 with 0 falls back to the whole area.
TEST(SizeLimits, MaximumSize) {
    const AvailableArea area = availableArea(kScreen, kBottomPanel, true);
    const struct {
        int maxWidth;
        int maxHeight;
        Size expected;
    } cases[] = {{0, 0, {1024, 728}}, {800, 600, {800, 600}}, {2000, 600, {1024, 600}}, {800, 0, {1024, 728}}};
    for (const auto& c : cases) {
        SizeSettings settings;
        settings.formMaxWidth = c.maxWidth;
        settings.formMaxHeight = c.maxHeight;
        EXPECT_EQ(maximumSize(settings, area), c.expected) << c.maxWidth << " x " << c.maxHeight;
    }
}

// Only the right and bottom edges move to meet a limit, whichever edge was dragged. A 400-wide
// rect from 300 grows to 300 + 550 = 850. A 900 x 750 rect from {100, 10} shrinks to right 900 and
// bottom 710. As with the maximum, a minimum with only one value set is ignored.
TEST(SizeLimits, SizingMovesTheRightAndBottomEdges) {
    SizeSettings minOnly;
    minOnly.formMinWidth = 550;
    minOnly.formMinHeight = 550;
    SizeSettings both = minOnly;
    both.formMaxWidth = 800;
    both.formMaxHeight = 700;
    SizeSettings halfMin;
    halfMin.formMinWidth = 550;

    const struct {
        const char* name;
        SizeSettings settings;
        Rect proposed;
        Rect expected;
    } cases[] = {
        {"left edge dragged to 400 wide", minOnly, {300, 50, 700, 700}, {300, 50, 850, 700}},
        {"top edge dragged to 400 high", minOnly, {0, 250, 600, 650}, {0, 250, 600, 800}},
        {"within the limits", both, {0, 0, 700, 600}, {0, 0, 700, 600}},
        {"too large", both, {100, 10, 1000, 760}, {100, 10, 900, 710}},
        {"no maximum when only the minimum is set", minOnly, {0, 0, 2000, 1500}, {0, 0, 2000, 1500}},
        {"a minimum needs both values", halfMin, {0, 0, 100, 100}, {0, 0, 100, 100}},
    };
    for (const auto& c : cases) EXPECT_EQ(limitSizingRect(c.proposed, c.settings), c.expected) << c.name;
}

// The correction is the top-left that brings a maximized, size-limited window inside the screen,
// or nothing when it already fits. Overhanging to 1100 and 800 on a 1024 x 728 area gives {1024 -
// 800, 728 - 600} = {224, 128}. A top or left panel gives its thickness back, so a bottom of 760
// or a right of 1020 still fits.
TEST(SizeLimits, MaximizedCorrection) {
    SizeSettings limited;
    limited.formMaxWidth = 800;
    limited.formMaxHeight = 600;
    const struct {
        const char* name;
        SizeSettings settings;
        std::optional<Rect> panel;
        Rect window;
        std::optional<Point> expected;
    } cases[] = {
        {"fits", limited, kBottomPanel, {100, 100, 900, 700}, std::nullopt},
        {"overhangs right and bottom", limited, kBottomPanel, {300, 200, 1100, 800}, Point{224, 128}},
        {"overhangs the bottom only", limited, kBottomPanel, {100, 200, 900, 800}, Point{100, 128}},
        {"a top panel gives its height back", limited, kTopPanel, {0, 160, 800, 760}, std::nullopt},
        {"a left panel gives its width back", limited, kLeftPanel, {220, 0, 1020, 600}, std::nullopt},
        {"beyond the screen with a left panel", limited, kLeftPanel, {300, 0, 1100, 600}, Point{224, 0}},
        {"no maximum settings", SizeSettings{}, kBottomPanel, {300, 200, 1100, 800}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maximizedCorrection(c.window, c.settings, availableArea(kScreen, c.panel, true), true), c.expected)
            << c.name;
}

}  // namespace
}  // namespace termora::resizekit
