/*
 * Builds a modal dialog that asks for one name, and provides ZadejJmenoVzoru to run it. OK stays
 * disabled until the edit holds text. It is re-checked on every textChanged, and OK accepts while
 * Zrušit rejects. ZadejJmenoVzoru seeds the edit through nastavJmeno, runs exec, and writes the
 * typed text back into its in/out argument only when the dialog is accepted with a non-empty name.
 * On cancel the caller's string is left as it was.
 */
#include "programme/okna/TInputForm.h"

#include "okna/Okna.h"
#include "okna/Prvky.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TInputForm::TInputForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TInputForm"));
    setWindowTitle(QStringLiteral("Nový rozpis disciplín"));

    auto* hlavni = new QVBoxLayout(this);
    auto* vyzva =
        new QLabel(QStringLiteral("Zadejte jméno pro nový vzor rozpisu disciplín :"), this);
    hlavni->addWidget(vyzva);
    eJmeno = new QLineEdit(this);
    eJmeno->setObjectName(QStringLiteral("eJmeno"));
    // At most 30 characters can be typed, and a longer seed passed to nastavJmeno is cut to this
    // length.
    eJmeno->setMaxLength(30);
    eJmeno->setMinimumWidth(300);
    vyzva->setBuddy(eJmeno);
    hlavni->addWidget(eJmeno);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    // Starts disabled so an empty name cannot be confirmed with OK; the textChanged handler below
    // turns it on.
    bOk->setEnabled(false);
    bZrusit = Okna::tlacitko(this, "bZrusit", QStringLiteral("Zrušit"));
    tlacitka->addWidget(bOk);
    tlacitka->addWidget(bZrusit);
    hlavni->addLayout(tlacitka);

    // Only emptiness is tested, so a name made of spaces still enables OK.
    connect(eJmeno, &QLineEdit::textChanged, this,
            [this](const QString& text) { bOk->setEnabled(!text.isEmpty()); });
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bZrusit, &QPushButton::clicked, this, &QDialog::reject);

    // Enter confirms the name here, so it does not move the focus.
    Okna::priprav(this, false);
    eJmeno->setFocus();
}

QString TInputForm::jmeno() const {
    return eJmeno->text();
}

void TInputForm::nastavJmeno(const QString& jmeno) {
    eJmeno->setText(jmeno);
    // Selecting all lets typing replace the seed at once; setText also emits textChanged, so a
    // non-empty seed enables OK.
    eJmeno->selectAll();
}

bool ZadejJmenoVzoru(QWidget* parent, QString& jmeno) {
    TInputForm dialog(parent);
    dialog.nastavJmeno(jmeno);
    // A rejected dialog and an empty name both return false and leave jmeno as the caller passed
    // it.
    if (dialog.exec() != QDialog::Accepted || dialog.jmeno().isEmpty())
        return false;
    jmeno = dialog.jmeno();
    return true;
}
