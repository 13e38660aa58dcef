/*
 * Builds the swimmer choice dialog over the register's swimmer list. It turns on the list's
 * inactive flag, then shows a model over the list's query with five columns: surname, first name,
 * birth, club abbreviation and registration number.
 */
#include "register/okna/TVyberPlavce.h"

#include "register/SeznamPlavcu.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"

#include <QTableView>

TVyberPlavce::TVyberPlavce(TData& data, QWidget* parent) : TVyber(parent) {
    setObjectName(QStringLiteral("TVyberPlavce"));
    setWindowTitle(QStringLiteral("Výběr plavce"));
    setMinimumSize(480, 320);
    mrizka->setObjectName(QStringLiteral("dbgPlavci"));

    m_plavci = new SeznamPlavcu(data.cestaObecne(), this);
    // Set before the model and the dialog take the query, so that inactive swimmers are offered
    // too, as the dialog's description says.
    m_plavci->nastavNeaktivni(true);
    auto* model = new DotazModel(m_plavci->qPlavci(), this);
    model->pridejSloupec(QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"));
    model->pridejSloupec(QStringLiteral("Jmeno"), QStringLiteral("Jméno"));
    model->pridejSloupec(QStringLiteral("Narozeni"), QStringLiteral("Narozen"));
    model->pridejSloupec(QStringLiteral("Zkratka"), QStringLiteral("Klub"));
    model->pridejSloupec(QStringLiteral("RegCislo"), QStringLiteral("Reg. číslo"));
    // The dialog gets the same query the model reads, so the row shown is the row chosen.
    nastavSeznam(m_plavci->qPlavci(), model);
}
