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

#include <algorithm>

using termora::TSAFrm;
using termora::testing::child;

namespace {

// The contrast of a text as drawn: its background is the colour most of the
// label's pixels have, its ink the pixel that stands out most from it.
double drawnContrast(QWidget& label) {
    const QImage image = termora::testing::onScreen(label);
    const QColor background = termora::testing::mostCommonColour(image);
    double most = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, termora::testing::contrastOf(image.pixelColor(x, y), background));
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
            QApplication::setPalette(termora::testing::darkPalette());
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
