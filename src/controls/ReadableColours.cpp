#include "controls/ReadableColours.h"

#include "controls/ContrastRules.h"

#include <QWidget>

namespace termora {
namespace {

contrast::Rgb rgbOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

QColor colourOf(contrast::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

QColor readableColour(const QColor& preferred, const QColor& background, double minimumRatio) {
    return colourOf(contrast::readableColour(rgbOf(preferred), rgbOf(background), minimumRatio));
}

QColor readableTextColour(const QWidget& widget, const QColor& preferred, const QColor& background) {
    const QFont& font = widget.font();
    return readableColour(preferred, background, contrast::minimumTextContrast(font.pointSizeF(), font.bold()));
}

void setReadableLabelColour(QWidget& label, const QColor& preferred) {
    const QWidget& back = label.parentWidget() != nullptr ? *label.parentWidget() : label;
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText,
                     readableTextColour(label, preferred, back.palette().color(QPalette::Window)));
    label.setPalette(palette);
}

QColor headerBandColour() { return readableColour(QColor(89, 141, 211), Qt::white, contrast::kNormalText); }

}  // namespace termora
