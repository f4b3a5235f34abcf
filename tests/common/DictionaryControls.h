/*
 * Looks up the dictionary page's child widgets by object name through child<T> and keeps typed
 * pointers to them, so that a test can drive and read the page through one struct built over its
 * window.
 */
#pragma once
// The dictionary page's controls that its tests drive and read, found by
// their object names.

#include "common/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace termora::testing {

struct DictionaryControls {
    // Holds a reference, not a copy, so the window must outlive these controls;
    // DictionaryPageFixture::closePage resets ui before the page for that reason.
    explicit DictionaryControls(const QObject& window) : page(window) {}

    // Declared before every pointer member: members are initialised in declaration order, so each
    // child lookup below reads an already bound page, and moving it further down would read an
    // unbound reference.
    const QObject& page;
    // Each pointer is looked up once, when the struct is built, so a widget made or renamed later
    // is not seen; t(n) instead looks up on each call.
    QLabel* Label1 = child<QLabel>(page, "Label1");
    QLineEdit* Find = child<QLineEdit>(page, "Find");
    QPushButton* Cari = child<QPushButton>(page, "Cari");
    QCheckBox* Auto = child<QCheckBox>(page, "Auto");
    QRadioButton* m1 = child<QRadioButton>(page, "m1");
    QRadioButton* m2 = child<QRadioButton>(page, "m2");
    QRadioButton* m3 = child<QRadioButton>(page, "m3");
    QRadioButton* m4 = child<QRadioButton>(page, "m4");
    QCheckBox* chkSame = child<QCheckBox>(page, "chkSame");
    QSpinBox* K = child<QSpinBox>(page, "K");
    QLabel* Label4 = child<QLabel>(page, "Label4");
    QLabel* NI = child<QLabel>(page, "NI");
    QListView* SAL = child<QListView>(page, "SAL");
    QTableView* Grid = child<QTableView>(page, "Grid");
    QLabel* ls = child<QLabel>(page, "ls");
    QRadioButton* vsClassic = child<QRadioButton>(page, "vsClassic");
    QRadioButton* vsModern = child<QRadioButton>(page, "vsModern");
    QComboBox* cmbSource = child<QComboBox>(page, "cmbSource");
    QLabel* Label3 = child<QLabel>(page, "Label3");
    QTextEdit* Kep = child<QTextEdit>(page, "Kep");
    QToolButton* Fav = child<QToolButton>(page, "Fav");
    QPushButton* FavShow = child<QPushButton>(page, "FavShow");
    QCheckBox* AA = child<QCheckBox>(page, "AA");
    QPushButton* Copy = child<QPushButton>(page, "Copy");
    QPushButton* Button3 = child<QPushButton>(page, "Button3");
    QComboBox* Kar = child<QComboBox>(page, "Kar");
    QListWidget* EL = child<QListWidget>(page, "EL");

    // The length buttons t0 to t19.
    QPushButton* t(int n) const { return child<QPushButton>(page, qPrintable(QStringLiteral("t%1").arg(n))); }
};

}  // namespace termora::testing
