#include "views/SuggestionPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace termora {
namespace {

// Ten short keys fit in two rows of the results' width.
constexpr int kButtonsPerRow = 5;

}  // namespace

SuggestionPanel::SuggestionPanel(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(tr("No entry found. Did you mean:"), this)), m_buttons(new QGridLayout) {
    setAccessibleName(tr("Suggested keys"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addLayout(m_buttons);
    layout->addStretch();
    // It stands where the results would be, on their ground.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
    hide();
}

void SuggestionPanel::showSuggestions(const QStringList& keys) {
    while (QLayoutItem* item = m_buttons->takeAt(0)) {
        // A button may be the one whose click asked for this search.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    m_keys = keys;
    QWidget* previous = m_tabFollows;
    for (int i = 0; i < keys.size(); ++i) {
        auto* button = new QPushButton(keys[i], this);
        button->setObjectName(QStringLiteral("suggestion%1").arg(i));
        connect(button, &QPushButton::clicked, this, [this, key = keys[i]] { emit chosen(key); });
        m_buttons->addWidget(button, i / kButtonsPerRow, i % kButtonsPerRow);
        if (previous != nullptr) setTabOrder(previous, button);
        previous = button;
    }
    setVisible(!keys.isEmpty());
    if (!keys.isEmpty()) raise();
}

}  // namespace termora
