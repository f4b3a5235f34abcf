/*
 * QtDialogs answers each request of the Dialogs interface with a Qt dialog that runs modally until
 * the user closes it. Texts shown as captions go through displayText, and the answer is returned
 * to the caller.
 */
#include "platform/Dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace termora {
namespace {

// The program's texts break lines with CR (and CR LF) as Windows captions do.
QString displayText(QString text) {
    // CR LF is replaced first, so it becomes one line break rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

void QtDialogs::message(QWidget* parent, const QString& text, Kind kind) {
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromLatin1(kMessageTitle));
    box.setText(displayText(text));
    switch (kind) {
        case Kind::Plain: box.setIcon(QMessageBox::NoIcon); break;
        case Kind::Information: box.setIcon(QMessageBox::Information); break;
        case Kind::Warning: box.setIcon(QMessageBox::Warning); break;
        case Kind::Error: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    // Blocks until the user presses OK or closes the box.
    box.exec();
}

QString QtDialogs::input(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText) {
    QDialog box(parent);
    box.setWindowTitle(caption);
    // Every widget is a child of box, so all of them go with it when the function returns.
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(displayText(prompt), &box);
    label->setWordWrap(true);
    auto* edit = new QLineEdit(defaultText, &box);
    // The edited text is held to 255 characters.
    edit->setMaxLength(255);
    // Selecting all means the first keystroke replaces the default.
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    box.setMinimumWidth(360);
    // Rejecting or closing returns defaultText, not the edited text.
    return box.exec() == QDialog::Accepted ? edit->text() : defaultText;
}

QString QtDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, QString(), filter);
}

Dialogs::SaveChoice QtDialogs::saveFileChoosingFilter(QWidget* parent, const QString& title,
                                                      const QStringList& filters) {
    SaveChoice choice;
    // The first filter is preselected, and the dialog writes the chosen one back into
    // choice.filter.
    choice.filter = filters.value(0);
    choice.path =
        QFileDialog::getSaveFileName(parent, title, QString(), filters.join(QStringLiteral(";;")), &choice.filter);
    return choice;
}

int QtDialogs::exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace termora
