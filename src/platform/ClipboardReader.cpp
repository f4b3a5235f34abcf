#include "platform/ClipboardReader.h"

#include "platform/SelectionOwner.h"
#include "platform/StandardError.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace termora {
namespace {

// How long the owner of a selection may take to answer before its text is
// passed over: a second, not the toolkit's five for each step.
constexpr std::chrono::milliseconds kOwnerAnswerLimit{1000};

// False, with a note on standard error, where the program that holds the
// selection (an X11 selection name) does not answer; other desktops bound
// their own waits.
bool ownerAnswers(const char* selection) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    if (x11::selectionOwnerAnswers(selection, kOwnerAnswerLimit)) return true;
    tellOnStandardError(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(),
        std::string("the program that holds the ") + selection + " selection does not answer; its text is passed over");
    return false;
}

}  // namespace

std::optional<QString> DesktopClipboard::selectionText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) return std::nullopt;
    if (!ownerAnswers("PRIMARY")) return QString();
    return clipboard->text(QClipboard::Selection);
}

QString DesktopClipboard::clipboardText() {
    if (!ownerAnswers("CLIPBOARD")) return QString();
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}
QString selectedText() {
    ClipboardReader& clipboards = ClipboardService::current();
    const std::optional<QString> selection = clipboards.selectionText();
    if (selection && !selection->trimmed().isEmpty()) return *selection;
    return clipboards.clipboardText();
}

}  // namespace termora
