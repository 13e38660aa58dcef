/*
 * Prints, club by club, every swimmer who has a competitor or reserve entry, together with a text
 * of their starts, and ends each club with a legend. Three queries nest. kluby runs once. plavci
 * is reopened for each club through :KlubID. starty is reopened for each swimmer through the club
 * and the three name fields. Each inner query is closed after its loop, so it can be opened again
 * with new parameters on the next pass. textStartu turns the collected starts into one text.
 */
#include "reports/TQRKlubyPrijati.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

// Reserves print only the event, as "event(n)". Other starts print "event(heat/lane)". The parts
// are joined with ", ". For example, Start{3,1,4,false} and Start{5,0,0,true} give "3(1/4), 5(n)",
// and an empty list gives an empty string.
QString TQRKlubyPrijati::textStartu(const QList<Start>& starty) {
    QStringList casti;
    for (const Start& s : starty) {
        if (s.nahradnik)
            casti << QString::number(s.udalost) + QStringLiteral("(n)");
        else
            casti << QStringLiteral("%1(%2/%3)").arg(s.udalost).arg(s.rozplavba).arg(s.draha);
    }
    return casti.join(QStringLiteral(", "));
}

void TQRKlubyPrijati::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavZahlavi(pasNadpisu(sirka, QStringLiteral("Seznam přijatých plavců"), false, true));
    sazec.nastavPaticku(pasPaticky(sirka));

    using R = RepozitarPrihlasek;
    // This status condition is built once and reused by the plavci and starty queries, which read
    // Prihlasky alone. kluby builds its own condition on the P.VyslRozlos column.
    const QString vybrany = R::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Nahradnik});
    Dotaz kluby(m_data.cestaZavodu(),
                QStringLiteral("SELECT DISTINCT P.KlubID, K.Zkratka, K.Nazev "
                               "FROM Prihlasky P, Obecne.Kluby K WHERE P.KlubID = K.ID AND ") +
                    R::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Nahradnik},
                                     QStringLiteral("P.VyslRozlos")) +
                    QStringLiteral(" ORDER BY K.Zkratka COLLATE CZ"));
    kluby.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());
    kluby.otevri();
    Dotaz plavci(m_data.cestaZavodu(),
                 QStringLiteral("SELECT DISTINCT KlubID, Prijmeni, Jmeno, Rocnik FROM Prihlasky "
                                "WHERE KlubID = :KlubID AND ") +
                     vybrany +
                     QStringLiteral(" ORDER BY Prijmeni COLLATE CZ, Jmeno COLLATE CZ, Rocnik"));
    Dotaz starty(m_data.cestaZavodu(),
                 // The competitor's starts before the reserve's.
                 QStringLiteral("SELECT RozpDiscID, Rozplavba, Draha, VyslRozlos FROM Prihlasky "
                                "WHERE KlubID = :KlubID AND Prijmeni = :Prijmeni AND "
                                "Jmeno = :Jmeno AND Rocnik = :Rocnik AND ") +
                     vybrany + QStringLiteral(" ORDER BY ") +
                     R::podminkaStavu({StavPrihlasky::Nahradnik}) + QStringLiteral(", RozpDiscID"));
    const Pismo pismo = Pismo::velikost(10);
    for (bool ok = !kluby.prazdny(); ok; ok = kluby.dalsi()) {
        const int klub = kluby.cislo("KlubID");
        // The club heading is given to the setter as a group heading, not as an ordinary band.
        Pas hlavicka(7, QStringLiteral("Skupina"));
        hlavicka.text(0, 1, sirka, 6,
                      kluby.text("Zkratka") + QStringLiteral(" - ") + kluby.text("Nazev"),
                      pismo.tucnym());
        sazec.pridejHlavickuSkupiny(hlavicka);

        plavci.nastavParametr("KlubID", klub);
        plavci.otevri();
        for (bool p = !plavci.prazdny(); p; p = plavci.dalsi()) {
            // Starts are matched on the club as well as on the surname, name and year, so a
            // namesake in another club does not add their starts here.
            starty.nastavParametr("KlubID", klub);
            starty.nastavParametr("Prijmeni", plavci.text("Prijmeni"));
            starty.nastavParametr("Jmeno", plavci.text("Jmeno"));
            starty.nastavParametr("Rocnik", plavci.text("Rocnik"));
            starty.otevri();
            // A start is marked as a reserve's when its VyslRozlos code maps to Nahradnik. That
            // flag alone decides between the two formats in textStartu.
            QList<Start> seznam;
            for (bool s = !starty.prazdny(); s; s = starty.dalsi())
                seznam << Start{starty.cislo("RozpDiscID"), starty.cislo("Rozplavba"),
                                starty.cislo("Draha"),
                                StavZKodu(starty.text("VyslRozlos")) == StavPrihlasky::Nahradnik};
            starty.zavri();

            const QString kdo = plavci.text("Prijmeni") + QLatin1Char(' ') + plavci.text("Jmeno") +
                                QStringLiteral("(") + plavci.text("Rocnik") + QStringLiteral(") :");
            const QString text = textStartu(seznam);
            // The row is as tall as the start text needs once wrapped in the width right of the 80
            // mm name column. Wrapping is turned on only when that height exceeds a single 4.8 mm
            // line.
            Pas radek(vyskaRadku(text, pismo, sirka - 80, 4.8));
            radek.text(4, 0, 74, 4.8, kdo, pismo);
            radek.text(80, 0, sirka - 80, radek.vyska(), text, pismo, Qt::AlignLeft,
                       radek.vyska() > 4.8);
            sazec.pridej(radek);
        }
        plavci.zavri();

        // The legend is added after every club's swimmers, so it repeats once per club.
        Pas legenda(8, QStringLiteral("Legenda"));
        legenda.text(0, 0.5, sirka, 4,
                     QStringLiteral("Vysvětlivky: přijatí - 1(2/3) - 1..č.disciplíny, "
                                    "2..č.rozplavby, 3..č.dráhy, náhradníci - 1(n) - "
                                    "1..č.disciplíny, n..označení náhradníka"),
                     Pismo::velikost(7));
        sazec.pridej(legenda);
    }
}
