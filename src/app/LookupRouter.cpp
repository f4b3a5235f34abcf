/*
 * Picks the main window for each request: the one that last held the focus, if it is still
 * visible, or else the first. Focus changes arrive through the application's focusWindowChanged
 * signal. The guarded pointers become null when their window is deleted. A request that finds no
 * window is kept and replayed by setFirstWindow.
 */
#include "app/LookupRouter.h"

#include "app/TSAFrm.h"
#include "views/DictionaryPage.h"

#include <QApplication>
#include <QWindow>

namespace termora {
namespace {

void bringToFront(QWidget& window) {
    // Only the minimized flag is cleared, so a maximized or full-screen state is kept.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    // A modal window (the update check, the donation window) stays in front of it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

// The main window a window belongs to: itself, or the one that owns it.
TSAFrm* mainWindowOf(QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        // A dialog owned by a main window counts as that window.
        if (auto* window = qobject_cast<TSAFrm*>(widget)) return window;
    }
    return nullptr;
}

instance::WindowState stateOf(TSAFrm& window) {
    const DictionaryPage& page = window.dictionaryPage();
    return {page.isVisible(), window.layoutDirection() == Qt::RightToLeft, page.searchText(), page.shownCounter()};
}

}  // namespace

LookupRouter::LookupRouter(QObject* parent) : QObject(parent) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &LookupRouter::noteFocus);
}

void LookupRouter::noteFocus(QWindow* focused) {
    // Focus leaving the program keeps the last window chosen.
    if (focused == nullptr) return;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        // The scan stops at the first match; a focused window that belongs to no main window
        // leaves the choice unchanged.
        if (widget->windowHandle() != focused) continue;
        if (TSAFrm* window = mainWindowOf(widget)) m_lastActive = window;
        return;
    }
}

void LookupRouter::setFirstWindow(TSAFrm* window) {
    m_first = window;
    // std::exchange clears the waiting request before it runs, so it runs only once.
    if (m_waiting) carryOut(*window, *std::exchange(m_waiting, std::nullopt));
}

TSAFrm* LookupRouter::target() const {
    if (m_lastActive && m_lastActive->isVisible()) return m_lastActive;
    return m_first;
}

instance::Answer LookupRouter::answer(const instance::Request& request) {
    TSAFrm* window = target();
    if (request.kind == instance::Request::Kind::Status) {
        // Status never waits: with no window yet, it reports an empty state.
        return {true, {}, window ? stateOf(*window) : instance::WindowState{}};
    }
    if (window == nullptr) {
        // A newer request replaces one that was already waiting.
        m_waiting = request;
        // A modal window showing meanwhile is brought forward.
        if (QWidget* modal = QApplication::activeModalWidget()) bringToFront(*modal);
    } else {
        carryOut(*window, request);
    }
    return {};
}

void LookupRouter::carryOut(TSAFrm& window, const instance::Request& request) {
    // Show matches neither kind and only brings the window forward.
    if (request.kind == instance::Request::Kind::Lookup) window.lookUp(request.term);
    if (request.kind == instance::Request::Kind::Explain) window.explainText(request.term);
    bringToFront(window);
}

}  // namespace termora
