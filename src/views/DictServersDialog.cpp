/*
 * Dialog that edits the DICT server list as plain text. The constructor loads the file at
 * serverListPath into the editor, and each edit reparses the whole text to list its bad lines
 * below it. Save appends a final newline, creates the folder and writes the file as UTF-8, closing
 * the dialog only on success.
 */
#include "views/DictServersDialog.h"

#include "dictclient/ServerList.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/UserError.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace termora {

DictServersDialog::DictServersDialog(QWidget* parent)
    : QDialog(parent),
      m_path(QString::fromStdString(dictclient::serverListPath())),
      m_text(new QPlainTextEdit(this)),
      m_problems(new QLabel(this)) {
    setWindowTitle(QStringLiteral("DICT Servers"));
    auto* explanation =
        new QLabel(QStringLiteral("Exact searches also ask these DICT servers (RFC 2229), one a line, as "
                                  "dict://server[:port]/database; # begins a comment. Only the term searched is sent, "
                                  "and only to the servers listed here."),
                   this);
    explanation->setWordWrap(true);
    explanation->setBuddy(m_text);
    m_text->setObjectName(QStringLiteral("servers"));
    m_text->setAccessibleName(QStringLiteral("DICT servers"));
    m_text->setTabChangesFocus(true);
    m_text->setPlaceholderText(QStringLiteral("dict://dict.team.example:2628/teamglossary"));
    m_problems->setObjectName(QStringLiteral("problems"));
    m_problems->setWordWrap(true);
    // Plain text, so a typed line that holds markup is shown as written rather than rendered.
    m_problems->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_text);
    layout->addWidget(m_problems);
    layout->addWidget(buttons);
    resize(520, 300);

    try {
        m_text->setPlainText(QString::fromUtf8(textfile::load(m_path, qint64(dictclient::kLargestServerList))));
    } catch (const UserError& error) {
        // No list yet is the usual case; any other failure is said here,
        // and saving writes the file anew.
        if (QFileInfo::exists(m_path)) m_problems->setText(error.text());
    }
    // Problems are parsed only when no load error is shown, so the error is not overwritten.
    // textChanged is connected after setPlainText, so loading does not fire it either.
    if (m_problems->text().isEmpty()) showProblems();
    connect(m_text, &QPlainTextEdit::textChanged, this, &DictServersDialog::showProblems);
    connect(buttons, &QDialogButtonBox::accepted, this, &DictServersDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DictServersDialog::showProblems() {
    const dictclient::ServerList list = dictclient::parseServerList(m_text->toPlainText().toStdString());
    QStringList lines;
    for (const std::string& problem : list.problems)
        lines << QString::fromStdString(problem) + QStringLiteral(" (skipped)");
    // An empty problem list hides the label, so it takes no space.
    m_problems->setText(lines.join(u'\n'));
    m_problems->setVisible(!lines.isEmpty());
}

void DictServersDialog::save() {
    QString text = m_text->toPlainText();
    // An empty text stays empty rather than becoming a lone newline.
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    try {
        paths::makeFolderFor(m_path);
        textfile::save(m_path, text.toUtf8());
        // accept() runs only after the write succeeds; a UserError from either step skips it, and
        // the text stays for another try.
        accept();
    } catch (const UserError& error) {
        dialogs().message(this, error.text(), Dialogs::Kind::Error);
    }
}

void editDictServers(QWidget* parent) {
    // The dialog lives on the stack and is destroyed when the modal run returns.
    DictServersDialog dialog(parent);
    dialogs().exec(dialog);
}

}  // namespace termora
