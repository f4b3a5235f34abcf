// The window on a dark desktop, read from its pixels: the program's own
// colours (the length filter's caption, the legend of the user's own
// meanings, the links of the Support page) reach the contrast their text
// needs on what is painted under them, the page's tab pane, which styles
// paint lighter than the window. Run with Fusion and a dark palette, and
// by check_dark_themes.sh with GTK's Adwaita dark through Qt's GTK theme.

#include "app/TSAFrm.h"
#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/OnScreen.h"
#include "common/ReadableColour.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "controls/ClickableLabel.h"
#include "controls/ContrastRules.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "views/DictionaryPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyleFactory>
#include <QtTest>

#include <map>

using termora::TSAFrm;
using termora::testing::child;

namespace {

// A dark palette as dark desktops give Fusion: light text on dark windows.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(133, 178, 234));
    return dark;
}

// The contrast of a text as drawn: its background is the colour most of the
// label's pixels have, its ink the pixel that stands out most from it.
double drawnContrast(QWidget& label) {
    const QImage image = termora::testing::onScreen(label);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    double most = 1.0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, termora::testing::contrastOf(QColor::fromRgb(colour), QColor::fromRgb(background)));
    return most;
}

double neededContrast(const QWidget& label) {
    return termora::contrast::minimumTextContrast(label.font().pointSizeF(), label.font().bold());
}

}  // namespace

class DarkThemesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSAFrm> m_window;

    void expectReadable(QWidget& label) {
        QVERIFY2(label.isVisible(), qPrintable(label.objectName()));
        const double contrast = drawnContrast(label);
        QVERIFY2(contrast >= neededContrast(label),
                 qPrintable(QString("%1 \"%2\": %3:1 on %4")
                                .arg(label.objectName(), label.property("text").toString())
                                .arg(contrast, 0, 'f', 2)
                                .arg(QApplication::style()->name())));
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet("TERMORA_GTK_THEME")) {
            // The desktop's own theme, which must be dark for this run.
            const QColor window = QApplication::palette().color(QPalette::Window);
            if (window.lightness() > 128) QSKIP("Qt's GTK theme did not give a dark palette here");
        } else {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(darkPalette());
        }
        termora::registry::WriteUserRegString("Software\\Velmont\\Support", "16", "0");
        // A meaning of the user's own, for the legend.
        QVERIFY(termora::testing::writeFile(termora::paths::userDataDir() + "New.txt",
                                            "(S:'ram';L:'Rapid Access Mine'),\r\n"));
        m_window = std::make_unique<TSAFrm>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanupTestCase() { m_window.reset(); }

    void theDictionaryPagesColoursRead() {
        const termora::testing::DictionaryControls ui(m_window->dictionaryPage());
        termora::testing::typeSearch(ui, "ram");
        QTRY_COMPARE(m_window->dictionaryPage().pendingSearches(), 0);
        expectReadable(*ui.ls);
        expectReadable(*child<QWidget>(*m_window, "ownMeanings"));
    }

    void theSupportPagesLinksRead() {
        QTest::mouseClick(child<QAbstractButton>(*m_window, "SpeedButton6"), Qt::LeftButton);
        int links = 0;
        for (auto* label : m_window->findChildren<termora::ClickableLabel*>()) {
            if (!label->drawnAsLink() || !label->isVisible()) continue;
            expectReadable(*label);
            ++links;
        }
        QVERIFY(links > 0);
    }
};

QTEST_MAIN(DarkThemesTest)
#include "DarkThemesTest.moc"
