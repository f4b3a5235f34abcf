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

// Sets the colour of a label's text, made readable on the window colour of
// its parent (whose palette is already the new one when the parent hears of
// a change; its children's are not yet).
void setReadableLabelColour(QWidget& label, const QColor& preferred);

// The header band behind white text (the main window's, the update
// window's and the About window's): a mid blue, deepened until the white
// text on it is readable.
QColor headerBandColour();

}  // namespace termora
