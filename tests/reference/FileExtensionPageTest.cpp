// The file-extension page over archives made in the test: choosing a
// category, failures that keep the list, and the site buttons.

#include "common/FixtureArchive.h"
#include "common/HangGuard.h"
#include "common/ItemViewInput.h"
#include "common/RecordingLinkOpener.h"
#include "common/ScriptedDialogs.h"
#include "reference/FileExtensionPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <string>

#include <sys/stat.h>

using namespace termora;
using testing::Packing;
using testing::clickRow;
using testing::drawnHighlighted;

namespace {

// Four lines ending in CRLF, with MP3 and mp3 differing only in case and given out of sorted
// order, so the sorted listing must reorder the lines and still keep both spellings.
const std::string kAudio = "wav=WAV audio\r\nMP3=MP3 audio\r\naac=AAC audio\r\nmp3=MP3 audio\r\n";
// Lines end in LF alone and mp4 comes before AVI, so when these are merged with the audio lines
// under ( SHOW ALL ), the sort has to move AVI up to the second row.
const std::string kVideo = "mp4=MPEG-4 video\nAVI=AVI video\n";

// Concatenates times copies of text into one buffer that is reserved up front. The hostile members
// built with it run to hundreds of thousands of bytes; for example, "=\r\n" repeated 200000 times
// makes 600000 bytes.
std::string repeated(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * std::size_t(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

}  // namespace

// Each slot builds a fresh Page over a path in one temporary directory. QtTest runs the slots in
// declaration order, so a slot that neither writes nor removes the archive sees whatever the slot
// before it left there.
class FileExtensionPageTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every slot uses the same file name, and writing it again replaces the content, which
    // choosingTheSameCategoryAgainRereadsIt relies on.
    QString archive() const { return m_dir.filePath("FileExtension.db"); }

    void writeArchive(std::vector<testing::FixtureMember> members) {
        testing::writeArchive(archive().toStdString(), members);
    }

    // Bundles the page with the three children the tests drive, each looked up by its object name.
    struct Page {
        FileExtensionPage widget;
        QListWidget* categories;
        QTableView* list;
        QLabel* count;

        explicit Page(const QString& archive) {
            // The path is set before show, so the page has it before any category can be clicked.
            widget.setArchivePath(archive);
            widget.show();
            // Active, so that a click moves the focus as it does for a user.
            widget.activateWindow();
            categories = widget.findChild<QListWidget*>("ListBox1");
            list = widget.findChild<QTableView*>("FileExt");
            count = widget.findChild<QLabel*>("lbltot");
            // Fails the running test; a constructor returns here all the same.
            QVERIFY2(QTest::qWaitForWindowActive(&widget), "the page did not become the active window");
        }
        // Clicks the centre of the item's rectangle in viewport coordinates, as a user would, and
        // clicking the item that is already current still triggers a read, which
        // eachChoiceReadsOnce counts. A failed QVERIFY2 returns only from this helper, so the
        // calling test carries on but is already marked failed.
        void choose(const QString& category) {
            const auto items = categories->findItems(category, Qt::MatchExactly);
            QVERIFY2(items.size() == 1, qPrintable("no category " + category));
            QTest::mouseClick(categories->viewport(), Qt::LeftButton, {},
                              categories->visualItemRect(items.first()).center());
        }
        // Every category begins inside the list: all four columns in view at once.
        bool allCategoriesInView() const {
            // Only the two left corners are tested. An item clipped on its right edge still counts
            // as in view, while one pushed past the left edge or below the bottom does not.
            for (int row = 0; row < categories->count(); ++row) {
                const QRect rect = categories->visualItemRect(categories->item(row));
                if (!categories->viewport()->rect().contains(rect.topLeft()) ||
                    !categories->viewport()->rect().contains(rect.bottomLeft()))
                    return false;
            }
            // An empty list also passes.
            return true;
        }
        // The columns the categories stand in.
        int categoryColumns() const {
            // Items stacked in one column share a left edge, so the number of distinct left x
            // values is the number of columns; for example, lefts 0, 0, 160, 160 give 2.
            QSet<int> lefts;
            for (int row = 0; row < categories->count(); ++row)
                lefts.insert(categories->visualItemRect(categories->item(row)).left());
            return int(lefts.size());
        }
        // Rebuilds each row in the archive's key=description form, so the page's lone empty row
        // comes back as "=".
        QStringList rows() const {
            QStringList texts;
            for (int row = 0; row < list->model()->rowCount(); ++row)
                texts.append(list->model()->index(row, 0).data().toString() + "=" +
                             list->model()->index(row, 1).data().toString());
            return texts;
        }
        // Looks the button up by object name on every press; findChild searches recursively, so
        // buttons inside GroupBox2 are found too.
        void press(const char* button) { QTest::mouseClick(widget.findChild<QPushButton*>(button), Qt::LeftButton); }
    };

private slots:
    // Every archive path lies in this directory, so no slot can work if the directory was not
    // created.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void startsWithTheCategoriesAndOneEmptyRow() {
        Page page(archive());
        // Twenty-two categories appear although no archive has been written yet, so the category
        // list does not come from the archive.
        QCOMPARE(page.categories->count(), 22);
        QCOMPARE(page.categories->item(0)->text(), QString("Abbreviation File"));
        QCOMPARE(page.categories->item(21)->text(), QString("( SHOW ALL )"));
        QVERIFY(page.categories->selectedItems().isEmpty());
        // Before any read the model holds one row of empty cells, yet the count label says 0.
        QCOMPARE(page.rows(), QStringList{"="});
        QCOMPARE(page.count->text(), QString("[ 0 ]"));
        // The empty row is no selection: nothing is drawn highlighted.
        QVERIFY(!drawnHighlighted(*page.list, page.list->model()->index(0, 0)));
        QVERIFY(!drawnHighlighted(*page.list, page.list->model()->index(0, 1)));
        QCOMPARE(page.list->model()->headerData(0, Qt::Horizontal).toString(), QString("Extension"));
        QCOMPARE(page.list->model()->headerData(1, Qt::Horizontal).toString(), QString("Description"));
        QVERIFY(page.allCategoriesInView());
    }

    void categoriesKeepFourColumnsWhenTheListIsScaled() {
        Page page(archive());
        // A size of 700 by 140 plus a font two points larger make the items bigger and the rows
        // fewer, yet the list must still lay out four columns with nothing clipped.
        page.categories->resize(700, 140);  // as a scaling pass of the window sizes it
        QFont larger = page.categories->font();
        larger.setPointSize(larger.pointSize() + 2);
        page.categories->setFont(larger);
        // Lets the list lay its items out again before their rectangles are measured.
        QCoreApplication::processEvents();
        QCOMPARE(page.categoryColumns(), 4);
        QVERIFY(page.allCategoriesInView());
        // Chosen with the keyboard as well: End, then Home.
        testing::DialogScript dialogs;  // the archive is missing: it says so
        // A key move reads the newly current category, as keyboardChoiceReadsTheCategory shows, so
        // the script has to exist before the first key is pressed. End must land on row 21, the
        // last row, without pushing the first columns out of view.
        QTest::keyClick(page.categories, Qt::Key_End);
        QCOMPARE(page.categories->currentRow(), 21);
        QVERIFY(page.allCategoriesInView());
        QTest::keyClick(page.categories, Qt::Key_Home);
        QVERIFY(page.allCategoriesInView());
    }

    // Runs the same test over members that are compressed and members stored uncompressed.
    void choosingACategoryListsItsMemberSorted_data() {
        QTest::addColumn<int>("packing");
        QTest::newRow("deflated") << int(Packing::Deflated);
        QTest::newRow("stored") << int(Packing::Stored);
    }
    void choosingACategoryListsItsMemberSorted() {
        QFETCH(int, packing);
        // The page reads the member named after the category plus .txt; the ( SHOW ALL ) member
        // holds both texts, 4 + 2 = 6 lines.
        writeArchive({{"Audio File.txt", kAudio, Packing(packing)},
                      {"( SHOW ALL ).txt", kAudio + kVideo, Packing(packing)}});
        Page page(archive());
        page.choose("Audio File");
        // aac leads although MP3 is upper case, so the sort folds case, and both mp3 spellings
        // remain as separate rows.
        QCOMPARE(page.rows(), (QStringList{"aac=AAC audio", "MP3=MP3 audio", "mp3=MP3 audio", "wav=WAV audio"}));
        QCOMPARE(page.count->text(), QString("[ 4 ]"));
        page.choose("( SHOW ALL )");
        QCOMPARE(page.count->text(), QString("[ 6 ]"));
        // Sorted, the six lines are aac, AVI, MP3, mp3, mp4, wav, which puts AVI at row 1.
        QCOMPARE(page.rows().at(1), QString("AVI=AVI video"));
        // The last category, chosen, leaves every other one in view.
        QVERIFY(page.allCategoriesInView());
        // Choosing row 21 must not scroll the list sideways.
        QCOMPARE(page.categories->horizontalScrollBar()->value(), 0);
    }

    // Each row gives the fault to build and a text that the single error message must contain.
    void failuresShowTheReadersMessageAndKeepTheList_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no archive") << "no archive" << "Cannot open archive";
        QTest::newRow("not an archive") << "not an archive" << "Not a zip archive";
        QTest::newRow("missing member") << "missing member" << "Cannot extract \"Video File.txt\"";
        QTest::newRow("damaged member") << "damaged member" << "Cannot extract \"Video File.txt\"";
        // Small archives whose member would freeze the page or exhaust memory.
        const QString member = "Cannot extract \"Video File.txt\" from \"" + archive() + "\": ";
        QTest::newRow("line breaks only") << "line breaks only" << member + "the member has more than 100000 lines";
        QTest::newRow("lines of =") << "lines of =" << member + "the member has more than 100000 lines";
        QTest::newRow("one long line") << "one long line" << member + "line 1 of the member is longer than 4096 bytes";
        QTest::newRow("expands too far") << "expands too far" << member + "the member expands to more than 8388608 bytes";
        // The fault tag here is "fifo", which is what the test branches on, not the row name.
        QTest::newRow("archive is a fifo") << "fifo" << "Cannot open archive \"" + archive() + "\": Not a regular file";
    }
    // Fills the list from a good archive first, then swaps in the faulty file and chooses Video
    // File. The result must be exactly one error, with the four audio rows and their count left in
    // place.
    void failuresShowTheReadersMessageAndKeepTheList() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        writeArchive({{"Audio File.txt", kAudio}});
        Page page(archive());
        page.choose("Audio File");
        const QStringList before = page.rows();

        // Starting with no file means the no archive case needs no branch of its own.
        QFile::remove(archive());
        // Worked sizes: 200000 line breaks, or 200000 "=\r\n" lines of 3 bytes each, pass the
        // 100000-line limit; 1000000 bytes with no break form one line far over 4096 bytes; 95000
        // lines of 100 bytes stay under the line limit but total 9500000 bytes, past 8388608.
        const std::map<QString, std::string> hostile{
            {"line breaks only", std::string(200'000, '\n')},
            {"lines of =", repeated("=\r\n", 200'000)},
            {"one long line", std::string(1'000'000, 'a')},
            {"expands too far", repeated(std::string(99, 'x') + '\n', 95'000)},
        };
        if (fault == "not an archive") {
            QFile file(archive());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Puts a plain text file at the archive path, not a zip.
            file.write("mp4=MPEG-4 video\r\n");
        } else if (fault == "missing member") {
            // Writes a valid archive that lacks the Video File member.
            writeArchive({{"Audio File.txt", kAudio}});
        } else if (fault == "damaged member") {
            // Video File.txt is written and then damaged in place, so the archive opens but that
            // member cannot be extracted.
            writeArchive({{"Audio File.txt", kAudio}, {"Video File.txt", kVideo + kVideo + kVideo}});
            testing::damageMember(archive().toStdString(), "Video File.txt");
        } else if (fault == "fifo") {
            // Places a FIFO at the archive path. Opening a FIFO for reading blocks until a writer
            // appears, and the expected message has the page refuse it as not a regular file.
            QVERIFY(::mkfifo(QFile::encodeName(archive()).constData(), 0600) == 0);
        } else if (hostile.count(fault) != 0) {
            writeArchive({{"Audio File.txt", kAudio}, {"Video File.txt", hostile.at(fault)}});
        }
        const testing::HangGuard guard;
        testing::DialogScript dialogs;
        page.choose("Video File");
        // Each failed choice must produce exactly one message.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().text.contains(message), qPrintable(dialogs.messages.first().text));
        // The message must be of the Error kind, not just any dialog.
        QCOMPARE(dialogs.messages.first().kind, Dialogs::Kind::Error);
        // The rows are compared with those listed before the fault, so a failed read must leave
        // the list untouched.
        QCOMPARE(page.rows(), before);
        QCOMPARE(page.count->text(), QString("[ 4 ]"));
        // Removes the file, or the FIFO in that case, so the next data row and the next slot start
        // with nothing at the shared path.
        QFile::remove(archive());
    }

    // Rewrites the archive between two choices of the same item, and the second choice must read
    // the new member rather than keep the first result.
    void choosingTheSameCategoryAgainRereadsIt() {
        writeArchive({{"Audio File.txt", kAudio}, {"Video File.txt", kVideo}});
        Page page(archive());
        page.choose("Audio File");
        QCOMPARE(page.count->text(), QString("[ 4 ]"));
        // The member name is unchanged but now holds one line, so a count of [ 1 ] proves the page
        // read it again.
        writeArchive({{"Audio File.txt", "ogg=Ogg audio\r\n"}, {"Video File.txt", kVideo}});
        page.choose("Audio File");
        QCOMPARE(page.rows(), QStringList{"ogg=Ogg audio"});
        QCOMPARE(page.count->text(), QString("[ 1 ]"));
    }

    // This path is never written, so every read fails with one message and the message count
    // counts reads: 1, then 2, then 3 when Archive File is chosen a second time.
    void eachChoiceReadsOnce() {
        testing::DialogScript dialogs;
        Page page(m_dir.filePath("missing.db"));
        page.choose("Abbreviation File");  // the list's first item, before it is current
        QCOMPARE(dialogs.messages.size(), 1);
        page.choose("Archive File");
        QCOMPARE(dialogs.messages.size(), 2);
        page.choose("Archive File");  // again: read again
        QCOMPARE(dialogs.messages.size(), 3);
    }

    // Unknown File has no member in this archive, which gives the one error. Down then makes Video
    // File current, and the page reads it without a new message, so a key move reads a category
    // just as a click does.
    void keyboardChoiceReadsTheCategory() {
        writeArchive({{"Audio File.txt", kAudio}, {"Video File.txt", kVideo}});
        testing::DialogScript dialogs;
        Page page(archive());
        page.choose("Unknown File");  // not in this archive: one error
        QCOMPARE(dialogs.messages.size(), 1);
        QTest::keyClick(page.categories, Qt::Key_Down);
        // In the fixed category list, Video File directly follows Unknown File.
        QCOMPARE(page.categories->currentItem()->text(), QString("Video File"));
        QCOMPARE(page.rows(), (QStringList{"AVI=AVI video", "mp4=MPEG-4 video"}));
        QCOMPARE(dialogs.messages.size(), 1);
    }

    // Each row pairs a button's object name with its caption and the address expected for mp3.
    // Depending on the button, the extension goes into the path, the host name or a query.
    void siteButtonsOpenTheCurrentExtension_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("address");
        QTest::newRow("FileInfo") << "Button12" << "FileInfo" << "http://www.fileinfo.com/extension/mp3";
        QTest::newRow("File-Extension-Library")
            << "Button11" << "File-Extension-Library" << "http://mp3.extensionfile.net/";
        QTest::newRow("FileExt") << "Button7" << "FileExt" << "http://filext.com/file-extension/mp3";
        QTest::newRow("DotWhat?") << "Button15" << "DotWhat?" << "http://www.dotwhat.net/search/mp3";
        QTest::newRow("FileSuffix") << "Button10" << "FileSuffix" << "http://www.filesuffix.com/extension/mp3";
        QTest::newRow("search query") << "Button16" << "File-Extensions.org"
                                      << "http://www.file-extensions.org/search/?searchstring=mp3";
        QTest::newRow("files path") << "Button8" << "OpenWith.org" << "http://www.openwith.org/files/mp3/";
    }
    void siteButtonsOpenTheCurrentExtension() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, address);
        writeArchive({{"Audio File.txt", kAudio}});
        Page page(archive());
        auto* site = page.widget.findChild<QPushButton*>(button);
        QCOMPARE(site->text(), caption);
        // The site buttons must sit inside GroupBox2.
        QCOMPARE(site->parentWidget(), page.widget.findChild<QGroupBox*>("GroupBox2"));
        testing::LinkRecorder links;
        page.choose("Audio File");
        clickRow(*page.list, 2);  // mp3
        page.press(qPrintable(button));
        // Exactly one address is opened, built from the extension in the clicked row. The sorted
        // order aac, MP3, mp3, wav puts mp3 at row 2, so the lower-case spelling is the one sent.
        QCOMPARE(links.opened, QStringList{address});
    }

    // No category has been chosen, so no row is current and both buttons fill in an empty
    // extension; in the host-name form the address then starts with a bare dot.
    void siteButtonBeforeAnyCategoryOpensAnEmptyExtension() {
        Page page(archive());
        testing::LinkRecorder links;
        page.press("Button12");
        page.press("Button11");
        QCOMPARE(links.opened, (QStringList{"http://www.fileinfo.com/extension/", "http://.extensionfile.net/"}));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs the private slots as test
// functions.
QTEST_MAIN(FileExtensionPageTest)
#include "FileExtensionPageTest.moc"
