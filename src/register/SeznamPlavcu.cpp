/*
 * Builds the swimmer list of the register window as one Dotaz owned by this object. The list is
 * filtered by club and by activity through two named parameters, and three calculated text columns
 * are added for display. The setters only rebind those parameters; m_klub keeps the club so klub()
 * can answer without the query.
 */
#include "register/SeznamPlavcu.h"

#include "store/Dotaz.h"

SeznamPlavcu::SeznamPlavcu(const QString& adresarObecne, QObject* parent) : QObject(parent) {
    // One source for the column titles' ordering: the club's columns other than its
    // abbreviation would share names with the swimmer's.
    m_qPlavci = new Dotaz(
        adresarObecne,
        QStringLiteral("SELECT * FROM (SELECT P.ID, P.KlubID, K.Zkratka, P.Prijmeni, P.Jmeno, "
                       "P.DatumNarozeni, P.Rocnik, P.Pohlavi, P.RegCislo, P.Narodnost, "
                       "P.Poznamka, P.Neaktivni FROM Plavci P LEFT JOIN Kluby K "
                       "ON K.ID = P.KlubID WHERE P.SloucenDo IS NULL "
                       "AND (:klub = 0 OR P.KlubID = :klub) "
                       "AND (:neaktivni = 1 OR P.Neaktivni = 0)) "
                       "ORDER BY Prijmeni COLLATE CZ, Jmeno COLLATE CZ, Rocnik, ID"),
        this);
    m_qPlavci->setObjectName(QStringLiteral("qPlavci"));
    // Start with every club and with inactive swimmers hidden.
    m_qPlavci->nastavParametr(QStringLiteral("klub"), 0);
    m_qPlavci->nastavParametr(QStringLiteral("neaktivni"), false);
    for (const char* pole : {"Narozeni", "PohlaviText", "NeaktivniText"})
        m_qPlavci->pridejPocitanePole(QString::fromLatin1(pole));
    m_qPlavci->nastavVypocet([](RadekDotazu& r) {
        // A NULL or unparsable DatumNarozeni gives an invalid date, so TextNarozeni falls back to
        // the year alone, or to nothing for year 0.
        const QDate datum = QDate::fromString(r.text(QStringLiteral("DatumNarozeni")), Qt::ISODate);
        r.nastav(QStringLiteral("Narozeni"),
                 TextNarozeni(datum, r.cislo(QStringLiteral("Rocnik"))));
        r.nastav(QStringLiteral("PohlaviText"),
                 TextPohlavi(PohlaviZKodu(r.text(QStringLiteral("Pohlavi")))));
        // Any nonzero Neaktivni shows "ano", and active rows stay empty.
        r.nastav(QStringLiteral("NeaktivniText"),
                 r.cislo(QStringLiteral("Neaktivni")) != 0 ? QStringLiteral("ano") : QString());
    });
}

void SeznamPlavcu::nastavKlub(int klubId) {
    m_klub = klubId;
    m_qPlavci->nastavParametr(QStringLiteral("klub"), klubId);
}

void SeznamPlavcu::nastavNeaktivni(bool zobrazit) {
    m_qPlavci->nastavParametr(QStringLiteral("neaktivni"), zobrazit);
}
