#pragma once
// A label that reports clicks, double-clicks and right-clicks, for the
// window's labels that double as small tools or links. Drawn as a link
// (link blue made readable on its background, underlined, hand cursor) when its form sets drawnAsLink.

#include <QLabel>

namespace termora {

class ClickableLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool drawnAsLink READ drawnAsLink WRITE setDrawnAsLink)
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    bool drawnAsLink() const { return m_drawnAsLink; }
    void setDrawnAsLink(bool link);

signals:
    void clicked();
    void doubleClicked();
    void rightClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showLinkColour();

    bool m_drawnAsLink = false;
    // True while the link's own style sheet is set: the palette change it
    // causes is its own, not a new background to follow (an application
    // style sheet would otherwise answer each setting with another).
    bool m_settingLinkColour = false;
};

}  // namespace termora
