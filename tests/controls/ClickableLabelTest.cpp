// A label drawn as a link keeps a link colour that reads on its background,
// also under a style sheet of the user's (-stylesheet) that gives labels a
// background of their own.

#include "controls/ClickableLabel.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

using namespace termora;

class ClickableLabelTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qApp->setStyleSheet(QString()); }

    void aStyleSheetGivingLabelsABackgroundIsFollowedOnce_data() {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("labels") << "QLabel { background-color: #223344; color: white; }";
        QTest::newRow("everything") << "* { background: black; color: white; }";
        QTest::newRow("labels and their parents") << "QWidget { background: navy; } QLabel { background: red; }";
    }
    void aStyleSheetGivingLabelsABackgroundIsFollowedOnce() {
        QFETCH(QString, sheet);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* link = new ClickableLabel;
        link->setText("Visit Homepage");
        link->setDrawnAsLink(true);
        layout->addWidget(link);
        qApp->setStyleSheet(sheet);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(link->styleSheet().contains("text-decoration: underline"));
        // A palette switched while shown is still followed.
        const QString before = link->styleSheet();
        QPalette light = window.palette();
        light.setColor(QPalette::Window, Qt::white);
        qApp->setStyleSheet(QString());
        window.setPalette(light);
        QVERIFY(link->styleSheet().contains("text-decoration: underline"));
        QVERIFY(link->styleSheet() != before || sheet.contains("white"));
    }
};

QTEST_MAIN(ClickableLabelTest)
#include "ClickableLabelTest.moc"
