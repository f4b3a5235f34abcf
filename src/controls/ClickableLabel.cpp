#include "controls/ClickableLabel.h"

#include "controls/ReadableColours.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace termora {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

namespace {

// The classic link blue, where the palette lets it read well.
const QColor kLinkColour(0, 0, 0xee);

}  // namespace

void ClickableLabel::setDrawnAsLink(bool link) {
    m_drawnAsLink = link;
    if (link) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
    showLinkColour();
}

void ClickableLabel::showLinkColour() {
    if (!m_drawnAsLink) {
        if (!styleSheet().isEmpty()) setStyleSheet(QString());
        return;
    }
    const QColor colour = readableTextColour(*this, kLinkColour, backgroundUnder(*this));
    const QString sheet = QStringLiteral("color: %1; text-decoration: underline;").arg(colour.name());
    // Setting a style sheet changes the palette: only a new colour is set.
    if (sheet == styleSheet()) return;
    m_settingLinkColour = true;
    setStyleSheet(sheet);
    m_settingLinkColour = false;
}

void ClickableLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The background the link stands on comes from the parent and the desktop.
    if (m_drawnAsLink && !m_settingLinkColour &&
        (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange ||
         event->type() == QEvent::StyleChange))
        showLinkColour();
}

void ClickableLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    // Painted by the style of the window it is shown in.
    if (m_drawnAsLink) showLinkColour();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void ClickableLabel::contextMenuEvent(QContextMenuEvent* event) {
    emit rightClicked();
    event->accept();
}

}  // namespace termora
