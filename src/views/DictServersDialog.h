#pragma once
// "DICT Servers": the list of the DICT servers the user lists, edited as
// plain text, one address a line, and written to the file that every
// program of Termora reads (dict-servers in the configuration folder). The
// lines that are no address are named below the text as it is typed.

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace termora {

class DictServersDialog : public QDialog {
    Q_OBJECT
public:
    explicit DictServersDialog(QWidget* parent = nullptr);

    // Writes the text to the file and closes; a failure is said and the
    // dialog stays open with the text.
    void save();

private:
    void showProblems();

    QString m_path;
    QPlainTextEdit* m_text;
    QLabel* m_problems;
};

// Opens the dialog, modal.
void editDictServers(QWidget* parent);

}  // namespace termora
