/*
 * Installs a Qt accessibility factory that describes each QTabBar as a page-tab list whose
 * children are only its visible tabs. ShownTabStrip maps a child position to a tab index through
 * the current list of visible tabs. On first request for an index it creates a ShownTab, registers
 * it with QAccessible and caches its id, and its destructor deletes those cached interfaces. Each
 * ShownTab answers for one tab index through a guarded pointer to the strip, and its press action
 * selects that tab.
 */
#include "controls/AccessibleTabStrip.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace termora {
namespace {

// A caption as read: "&&" is an ampersand, a lone "&" only marks the key.
QString readCaption(const QString& caption) {
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // For example "Save && &Quit" reads "Save & Quit": ++i consumes the second ampersand
            // of a pair, and a lone or trailing ampersand is dropped.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) read += caption.at(++i);
            continue;
        }
        read += caption.at(i);
    }
    return read;
}

QString tabName(const QTabBar& strip, int index) {
    const QString name = strip.accessibleTabName(index);
    // An explicit accessible name wins; otherwise the caption is used with its mnemonic markers
    // removed.
    return name.isEmpty() ? readCaption(strip.tabText(index)) : name;
}

// One shown tab: pressing it brings its page, as a click does.
class ShownTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ShownTab(QTabBar* strip, int index) : m_strip(strip), m_index(index) {}

    int index() const { return m_index; }

    bool isValid() const override {
        // The guarded pointer turns null once the strip is destroyed. An interface that outlives
        // its strip, or whose tab is hidden or out of range, then reports itself invalid.
        return m_strip != nullptr && m_index < m_strip->count() && m_strip->isTabVisible(m_index);
    }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Starts from the strip's state so its flags carry over, then marks the tab as selected
        // only when it is the current one.
        state = parent()->state();
        state.focused = false;
        state.selectable = true;
        state.selected = m_index == m_strip->currentIndex();
        state.disabled = !m_strip->isTabEnabled(m_index);
        return state;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // tabRect is in strip coordinates; translating by the strip's global origin gives screen
        // coordinates.
        return m_strip->tabRect(m_index).translated(m_strip->mapToGlobal(QPoint(0, 0)));
    }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        if (kind == QAccessible::Name) return tabName(*m_strip, m_index);
        if (kind == QAccessible::Description) return m_strip->tabToolTip(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_strip.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // Validity is checked again, so pressing a tab that is hidden or gone does nothing.
        if (isValid() && action == pressAction()) m_strip->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_strip;
    int m_index;
};

// The strip: its children are the tabs shown, in their order.
class ShownTabStrip : public QAccessibleWidget {
public:
    explicit ShownTabStrip(QTabBar* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~ShownTabStrip() override {
        // These ids were registered in child(); each one is released here.
        for (const QAccessible::Id id : std::as_const(m_tabs)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(shownTabs().size()); }
    QAccessibleInterface* child(int position) const override {
        const QList<int> shown = shownTabs();
        if (position < 0 || position >= shown.size()) return nullptr;
        const int index = shown.at(position);
        // value() gives 0 when the index has no cached interface yet, and a new one is then made.
        if (const QAccessible::Id id = m_tabs.value(index)) return QAccessible::accessibleInterface(id);
        auto* tab = new ShownTab(strip(), index);
        // Registering hands the interface to QAccessible, which keeps it until
        // deleteAccessibleInterface runs in the destructor.
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->role() != QAccessible::PageTab || child->parent() != this) return -1;
        // This returns the position among visible tabs, not the strip index. With tabs 0 and 2
        // hidden, tab 3 is child 1.
        return int(shownTabs().indexOf(static_cast<const ShownTab*>(child)->index()));
    }
    QString text(QAccessible::Text kind) const override {
        // The strip takes the current tab's name as its own when a tab is current; otherwise it
        // falls back to the widget's text.
        if (kind == QAccessible::Name && strip()->currentIndex() >= 0)
            return tabName(*strip(), strip()->currentIndex());
        return QAccessibleWidget::text(kind);
    }

private:
    QTabBar* strip() const { return static_cast<QTabBar*>(widget()); }
    QList<int> shownTabs() const {
        QList<int> shown;
        for (int index = 0; index < strip()->count(); ++index) {
            if (strip()->isTabVisible(index)) shown.append(index);
        }
        return shown;
    }

    mutable QHash<int, QAccessible::Id> m_tabs;  // by the tab's index in the strip
};

QAccessibleInterface* describeTabStrip(const QString& className, QObject* object) {
    // The class name narrows the match, and the cast confirms the object really is a QTabBar
    // before it is wrapped.
    if (className == QLatin1String("QTabBar")) {
        if (auto* strip = qobject_cast<QTabBar*>(object)) return new ShownTabStrip(strip);
    }
    return nullptr;
}

}  // namespace

void describeTabStripsByTheirShownTabs() { QAccessible::installFactory(describeTabStrip); }

}  // namespace termora
