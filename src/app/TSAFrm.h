#pragma once
// The main window: header strip, navigation bar, the twelve pages and the
// status bar. Every further main window (double-click on the icon) is one of
// these too, with its own controls over the program's one dictionary.

#include <QIcon>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QAbstractButton;
class QTimer;

namespace Ui {
class TSAFrm;
}  // namespace Ui

namespace termora {

class ContributorPage;
class CountryPage;
class CryptoPage;
class CurrencyPage;
class DictionaryPage;
class MaintenanceTools;
class MorePage;
class OnlineSearchPage;
class TResizeKit;
namespace explainview {
class ExplainPage;
}  // namespace explainview

class TSAFrm : public QWidget {
    Q_OBJECT
public:
    explicit TSAFrm(QWidget* owner = nullptr);
    ~TSAFrm() override;

    DictionaryPage& dictionaryPage() { return *m_dictionary; }

public slots:
    // The navigation bar: brings the page the button's tag numbers to the
    // front, filling a reference grid on its first showing.
    void spdFreewareClick(QAbstractButton* sender);
    // "Visit Homepage": opens the address in the button's help keyword.
    void BClick();
    // The header's About, Donate and Update Checker buttons: each opens its
    // window, modal.
    void Button6Click();
    void Button2Click22();
    void btnUpdateClick();
    // A double-click on the program icon opens a further main window.
    void IconDblClick();
    // A double-click on the version label opens the program's folder.
    void luDblClick();
    // Every second: memory load, battery level and uptime into the status bar.
    void Timer1Timer();
    // Brings a page to the front without touching the navigation buttons.
    void showPage(const QString& pageName);
    // Looks the term up as if typed into the search box, with the dictionary page in front.
    void lookUp(const QString& term);
    // Explains the text on the Explain Text page, brought to the front.
    void explainText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // The caption's figures: meanings and keys, the user's included.
    void showDictionaryFigures();
    // The lines of the user's files that could not be loaded, in one message.
    void reportUnloadedLines();
    void FormActivate();
    void installPages();
    // A page built when its sheet first comes to the front.
    void buildLater(QWidget* sheet, std::function<QWidget*()> build);
    void buildFrontPage();
    // Brings the sheet to the front, its page built.
    void bringToFront(QWidget* sheet);
    void nameThePages();
    void showPictures();
    void drawProgramIcon();
    void attachResizeKit();
    void keepOneTabStop(QAbstractButton* down);
    void hidePageTabs();
    void showPageTab(int index, bool shown);
    void setNavigationCaption(QAbstractButton* button, const QString& caption);
    // The focus for the page just brought to the front.
    void focusFrontPage(bool focusWasInPages);

    std::unique_ptr<Ui::TSAFrm> ui;
    DictionaryPage* m_dictionary;
    MaintenanceTools* m_tools;
    OnlineSearchPage* m_online;
    // Built on their first showing.
    CryptoPage* m_crypto = nullptr;
    CountryPage* m_countries = nullptr;
    CurrencyPage* m_currencies = nullptr;
    ContributorPage* m_contributors = nullptr;
    MorePage* m_more = nullptr;
    explainview::ExplainPage* m_explain = nullptr;
    std::map<QWidget*, std::function<QWidget*()>> m_unbuiltPages;
    TResizeKit* m_resizeKit = nullptr;
    bool m_hidingPageTabs = false;
    QTimer* m_timer;
    QIcon m_programIcon;
    // The navigation button that was just put down, while its click is handled.
    QAbstractButton* m_switchedBy = nullptr;
};

}  // namespace termora
