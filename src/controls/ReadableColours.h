#pragma once
// The program's own colours made readable on the palette the desktop gives
// (light or dark): each stays as designed where it reaches the contrast its
// text needs, and is lightened or darkened just enough where it does not.

#include <QColor>
#include <QPalette>

class QWidget;

namespace termora {

QColor readableColour(const QColor& preferred, const QColor& background, double minimumRatio);

// For the widget's own text on the background, with the ratio its font needs.
QColor readableTextColour(const QWidget& widget, const QColor& preferred, const QColor& background);

// The colour painted under the widget: of what its ancestors draw there (a
// window's background, the pane of a tab page, which many styles paint
// lighter than the window, a group box), the most common colour. Read from
// the pixels they paint, so it holds for every style and palette.
QColor backgroundUnder(const QWidget& widget);

// Sets the colour of a label's text, made readable on the colour painted
// under it. Called again when the palette or the style changes (the
// ancestors' palettes are the new ones when a child hears of a change).
void setReadableLabelColour(QWidget& label, const QColor& preferred);

// The header band behind white text (the main window's, the update
// window's and the About window's): a mid blue, deepened until the white
// text on it is readable.
QColor headerBandColour();

}  // namespace termora
