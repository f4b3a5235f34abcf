/*
 * About dialog: the constructor fills in the name, version, last-updated caption and maker notice
 * from the constants and colours the footer. It then wires every clickable item to a handler and
 * calls FormCreate to drop the thanks tab. Six link labels share one handler that opens the
 * label's own text, so their text must stay a full address. Three image buttons share another
 * handler that opens the address attached to each with setHelpKeyword. One more button shows a
 * donation address in an input box, and another closes the dialog.
 */
#include "support/TfrmAbout.h"

#include "base/TermoraConstants.h"
#include "controls/ClickableLabel.h"
#include "controls/LinkKeyword.h"
#include "controls/ReadableColours.h"
#include "platform/Dialogs.h"
#include "support/ProgramBadge.h"
#include "support/SupportLinks.h"
#include "ui_TfrmAbout.h"

namespace termora {

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>()) {
    ui->setupUi(this);
    // Title and close button only, with no minimize or maximize; setFixedSize after setupUi locks
    // the dialog at its designed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());

    const QString name = QString::fromLatin1(constants::kProgramName);
    const QString version = QString::fromLatin1(constants::kVersion);
    ui->imgLogo->setPixmap(support::programBadge(name, 0, 48));
    ui->lblName->setText(name);
    ui->lblVersion->setText(QStringLiteral("Version ") + version);
    ui->lblUpdated->setText(support::lastUpdatedText(version));
    ui->lblMaker->setText(QString::fromLatin1(constants::kMakerNotice));
    // palette() returns a copy, so the changed palette must be set back for it to take effect.
    QPalette footer = ui->pnlFooter->palette();
    footer.setColor(QPalette::Window, headerBandColour());
    footer.setColor(QPalette::WindowText, Qt::white);
    ui->pnlFooter->setPalette(footer);

    // Each link label opens the address it shows.
    ui->Label5->setText(QString::fromLatin1(constants::kHomePage));
    ui->Label6->setText(QString::fromLatin1(constants::kFanPage));
    ui->Label7->setText(QString::fromLatin1(constants::kForum));
    ui->Label8->setText(QStringLiteral("https://www.qt.io/"));
    ui->Label9->setText(QStringLiteral("https://libzip.org/"));
    ui->Label10->setText(QStringLiteral("https://www.debian.org/"));
    for (ClickableLabel* label : {ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9, ui->Label10}) {
        connect(label, &ClickableLabel::clicked, this, &TfrmAbout::Label5Click4);
    }

    setHelpKeyword(ui->imgFanpage, QString::fromLatin1(constants::kFanPage));
    setHelpKeyword(ui->imgFacebook, support::facebookShareAddress());
    setHelpKeyword(ui->imgTwitter, support::twitterShareAddress());
    for (QPushButton* image : {ui->imgFanpage, ui->imgFacebook, ui->imgTwitter}) {
        connect(image, &QPushButton::clicked, this, &TfrmAbout::BClick23);
    }
    connect(ui->Image2, &QPushButton::clicked, this, &TfrmAbout::Image2Click24);
    connect(ui->Button1, &QPushButton::clicked, this, &TfrmAbout::Button1Click5);
    FormCreate();
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormCreate() {
    // Hidden means out of the tab strip: a tab that is only made invisible
    // is still reached with Ctrl+Tab and the wheel, and its caption is drawn
    // above the strip. The removed page stays a hidden child of the window.
    ui->PageControl1->removeTab(ui->PageControl1->indexOf(ui->tsThanks));
}

void TfrmAbout::Label5Click4() {
    // When the slot is called directly, sender() is null or another type; qobject_cast then yields
    // null and nothing opens.
    if (const auto* label = qobject_cast<const QLabel*>(sender())) OpenLink(label->text());
}

void TfrmAbout::BClick23() { openHelpKeywordOf(sender()); }

void TfrmAbout::Image2Click24() {
    // The address is the prefilled value of an input box so it can be selected and copied; what
    // the box returns is not used.
    dialogs().input(this, QStringLiteral("Support Us"),
                    QStringLiteral("If you want to support our Software Development, you can send a Donation to Our "
                                   "BitCoin Address\r\rThanks!"),
                    QString::fromLatin1(constants::kBitcoinAddress));
}

void TfrmAbout::Button1Click5() { close(); }

}  // namespace termora
