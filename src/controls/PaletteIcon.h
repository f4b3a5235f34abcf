#pragma once
// Pictures drawn from SVG at whatever size and pixel density the screen
// asks for, so that they stay sharp at any scale; their "currentColor" is
// the text colour of the application's palette at the time they are drawn,
// so that a line drawing reads on a light desktop and a dark one alike.

#include <QIcon>
#include <QString>

namespace termora {

// The SVG file (usually a resource); an empty icon when it cannot be read.
QIcon paletteIcon(const QString& svgFile);

}  // namespace termora
