// Holds the X11 selection and the clipboard with the given texts, as a
// program the user selected in does, until it is ended; check_selection_owner.sh
// stops it (SIGSTOP) to make an owner that never answers.
// Usage: held_selection SELECTION_TEXT CLIPBOARD_TEXT

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[1]), QClipboard::Selection);
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[2]), QClipboard::Clipboard);
    std::printf("holding\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
