/*
 * Builds icons whose engine keeps the raw SVG bytes. On each paint it replaces the "currentColor"
 * text with the ButtonText colour of the current application palette, taking the Disabled group
 * for disabled icons and Active otherwise, then renders the result into the target rectangle.
 * Pixmaps come from painting into a transparent image of the requested size, so no cached bitmap
 * is scaled.
 */
#include "controls/PaletteIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

namespace termora {
namespace {

class PaletteIconEngine : public QIconEngine {
public:
    explicit PaletteIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The palette is read again on every paint, so a palette change shows the next time the
        // icon is drawn.
        QSvgRenderer renderer(coloured(mode));
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Qt asks for the size in device pixels on a dense screen.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A fresh QImage's contents are undefined, so the image is cleared to transparent before
        // the SVG is drawn over it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    // An SVG renders at any size, so every requested size is reported as available as it stands.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PaletteIconEngine(m_svg); }
    QString key() const override { return QStringLiteral("termora-palette-svg"); }

private:
    QByteArray coloured(QIcon::Mode mode) const {
        const QPalette palette = QGuiApplication::palette();
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        // The replace works on a copy, so m_svg keeps the placeholder for the next paint. name()
        // gives the colour as "#rrggbb", and every occurrence is replaced.
        return QByteArray(m_svg).replace("currentColor", palette.color(group, QPalette::ButtonText).name().toLatin1());
    }

    QByteArray m_svg;
};

}  // namespace

QIcon paletteIcon(const QString& svgFile) {
    QFile file(svgFile);
    // An unreadable file yields a null QIcon rather than an engine with no data.
    if (!file.open(QIODevice::ReadOnly)) return QIcon();
    return QIcon(new PaletteIconEngine(file.readAll()));
}

}  // namespace termora
