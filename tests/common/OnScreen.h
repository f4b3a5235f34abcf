#pragma once
// What a window shows a person, read back from the window's backing store.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>

namespace termora::testing {

// The widget as its window shows it: pending repaints are drawn first, then
// the window's backing store is read, so a part the widget failed to repaint
// shows its old pixels as it would on the screen.
inline QImage onScreen(QWidget& widget) {
    QCoreApplication::processEvents();
    QWidget* top = widget.window();
    QWindow* window = top->windowHandle();
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    const qreal ratio = shot.devicePixelRatio();
    const QRect area(widget.mapTo(top, QPoint(0, 0)) * ratio, widget.size() * ratio);
    return shot.copy(area).toImage();
}

// The colour most of the image's pixels have: what a widget stands on.
inline QColor mostCommonColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

}  // namespace termora::testing
