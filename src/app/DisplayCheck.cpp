/*
 * For as long as the object lives, a handler replaces the toolkit's message handler and passes
 * every non-fatal message on unchanged. On a fatal message it tells one line and ends the program.
 * The destructor puts the replaced handler back.
 */
#include "app/DisplayCheck.h"

#include "platform/StandardError.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace termora::launch {
namespace {

QtMessageHandler g_previous = nullptr;

void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (g_previous != nullptr) {
            g_previous(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
        }
        return;
    }
    // Only the first line of the fatal text is told.
    tellOnStandardError("termora", "no display found: " + text.section(QLatin1Char('\n'), 0, 0).toStdString());
    // _Exit ends at once, running no exit handlers or destructors, so no abort follows.
    std::_Exit(1);
}

}  // namespace

DisplayCheck::DisplayCheck() { g_previous = qInstallMessageHandler(endWithoutDisplay); }

DisplayCheck::~DisplayCheck() { qInstallMessageHandler(g_previous); }

}  // namespace termora::launch
