/*
 * Converts between QColor and the contrast rules' Rgb and finds the colour actually painted under
 * a widget. It renders each ancestor's own painting into an image the size of the widget and takes
 * the most frequent pixel. setReadableLabelColour combines the two steps: it takes that background
 * and the label's font size, then sets the readable colour as the label's WindowText.
 */
#include "controls/ReadableColours.h"

#include "controls/ContrastRules.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <unordered_map>

namespace termora {
namespace {

// toRgb converts HSV or other specs first, so the channels are 0..255 RGB.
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

QColor backgroundUnder(const QWidget& widget) {
    QList<QWidget*> ancestors;
    // Climbs to the first window ancestor, including it. Prepending leaves the list outermost
    // first.
    for (QWidget* ancestor = widget.parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        ancestors.prepend(ancestor);
        if (ancestor->isWindow()) break;
    }
    // A zero-sized widget still gets a 1 x 1 image, so pixel(0, 0) below is valid.
    const QSize size = widget.size().expandedTo(QSize(1, 1));
    QImage under(size, QImage::Format_RGB32);
    // The window's background first, then what each ancestor paints itself,
    // outermost first, without its children.
    const QWidget& window = ancestors.isEmpty() ? widget : *ancestors.first();
    under.fill(window.palette().color(window.backgroundRole()));
    {
        QPainter painter(&under);
        for (QWidget* ancestor : ancestors) {
            // The widget's rectangle in the ancestor's coordinates is the source region. Empty
            // RenderFlags draw neither the ancestor's children nor its window background, which
            // the fill above supplies.
            const QRect area(widget.mapTo(ancestor, QPoint(0, 0)), size);
            ancestor->render(&painter, QPoint(0, 0), QRegion(area), QWidget::RenderFlags());
        }
    }
    std::unordered_map<QRgb, int> counts;
    QRgb common = under.pixel(0, 0);
    for (int y = 0; y < under.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        for (int x = 0; x < under.width(); ++x) {
            // The comparison is strict, so on a tie the colour that reached the count first stays
            // the answer.
            if (++counts[line[x]] > counts[common]) common = line[x];
        }
    }
    return QColor::fromRgb(common);
}

void setReadableLabelColour(QWidget& label, const QColor& preferred) {
    const QColor colour = readableTextColour(label, preferred, backgroundUnder(label));
    // Setting a palette sends the label a palette change event, so the palette is only set when
    // the colour differs.
    if (label.palette().color(QPalette::WindowText) == colour) return;
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

// Here white is the background and the blue the preferred colour, so the mix moves towards black
// until white text reaches 4.5:1.
QColor headerBandColour() { return readableColour(QColor(89, 141, 211), Qt::white, contrast::kNormalText); }

}  // namespace termora
