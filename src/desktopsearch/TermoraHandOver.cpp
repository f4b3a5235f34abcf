/*
 * Builds termora's path from this program's own folder and starts it with the term after "--", so
 * that a term beginning with a dash is not taken as an option.
 */
#include "desktopsearch/TermoraHandOver.h"

#include "platform/ProcessStarter.h"

#include <QCoreApplication>
#include <QDir>

namespace termora::desktopsearch {

QString termoraProgram() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TERMORA_FROM_PROVIDER));
}

void openInTermora(const std::optional<QString>& term) {
    QStringList arguments;
    if (term) arguments << QStringLiteral("--") << *term;
    StartProcess(quoteCommandWord(termoraProgram()), arguments, false);
}

}  // namespace termora::desktopsearch
