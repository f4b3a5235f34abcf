#include "app/TermoraApplication.h"

#include "base/TermoraConstants.h"
#include "platform/ErrorReport.h"
#include "platform/FileDescriptor.h"

#include <QFont>

#include <exception>

namespace termora {

TermoraApplication::TermoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // A file the window cannot write whole (the file size limit) is
    // reported in the error box, not the end of the window.
    posixio::failWritesInsteadOfSignals();
    setApplicationName(QStringLiteral("Termora"));
    // The desktop matches the windows to the desktop entry by this name
    // (Wayland's app id), for their icon and name in its task list.
    setDesktopFileName(QString::fromLatin1(constants::kAppId));
    QFont font = QApplication::font();
    font.setPointSize(8);
    setFont(font);
}

bool TermoraApplication::notify(QObject* receiver, QEvent* event) {
    // The last line of defence: handlers that can fail report their own
    // failures (connectReporting); anything else still ends in the error box.
    bool handled = false;
    reportErrors(activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace termora
