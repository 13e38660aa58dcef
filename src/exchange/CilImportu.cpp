#include "exchange/CilImportu.h"

#include "draw/ZadaneVysledky.h"
#include "entries/StavLosovani.h"
#include "store/Dotaz.h"
#include "store/Hodiny.h"

QString UdalostCile::text() const {
    return QString::number(id) + QStringLiteral(". ") + discText + QLatin1Char(' ') + katNazev;
}

QString CilImportu::KlicPrihlasky(const QString& klub, const QString& prijmeni,
                                  const QString& jmeno, const QString& rocnik, int udalostId) {
    const QChar oddelovac(0x1f);
    return klub + oddelovac + prijmeni.trimmed().toUpper() + oddelovac + jmeno.trimmed().toUpper() +
           oddelovac + rocnik.trimmed() + oddelovac + QString::number(udalostId);
}

CilImportu NactiCilImportu(const QString& adresarObecne, const QString& adresarZavodu) {
    CilImportu cil;
    cil.rok = Hodiny::dnes().year();

    Dotaz udalosti(adresarZavodu,
                   "SELECT RD.ID, RD.TypDiscipliny, D.Delka, D.StafetaPocet, S.Zkratka AS Styl,"
                   " D.DelkaText || ' ' || S.Zkratka AS DiscText, K.Nazev AS KatNazev,"
                   " K.Typ AS KatTyp, K.Rocnik AS KatRocnik, K.BodTabulka"
                   " FROM RozpisDisciplin RD"
                   " LEFT JOIN Obecne.Discipliny D ON D.ID = RD.DisciplinaID"
                   " LEFT JOIN Obecne.Styly S ON S.ID = D.StylID"
                   " LEFT JOIN Obecne.Kategorie K ON K.ID = RD.KategorieID"
                   " ORDER BY RD.ID");
    udalosti.pripoj("Obecne", adresarObecne);
    udalosti.otevri();
    for (bool je = udalosti.prvni(); je; je = udalosti.dalsi()) {
        UdalostCile u;
        u.id = udalosti.cislo("ID");
        u.typDiscipliny = udalosti.cislo("TypDiscipliny");
        u.delka = udalosti.cislo("Delka");
        u.stafetaPocet = udalosti.cislo("StafetaPocet");
        u.zkratkaStylu = udalosti.text("Styl");
        u.discText = udalosti.text("DiscText");
        u.katNazev = udalosti.text("KatNazev");
        u.katTyp = udalosti.cislo("KatTyp");
        u.katRocnik = udalosti.cislo("KatRocnik");
        u.bodTabulka = udalosti.text("BodTabulka");
        cil.udalosti.append(u);
    }
    // By the rules the entry editor and the meet control window judge an event by.
    for (UdalostCile& u : cil.udalosti) {
        u.rozlosovana = StavLosovani::JeRozlosovana(adresarZavodu, u.id);
        u.maVysledky = MaVysledky(adresarZavodu, u.id);
    }

    Dotaz discipliny(adresarObecne, "SELECT D.Delka, D.StafetaPocet, S.Zkratka AS Styl"
                                    " FROM Discipliny D, Styly S"
                                    " WHERE D.StylID = S.ID AND D.Odstranena = 0");
    discipliny.otevri();
    for (bool je = discipliny.prvni(); je; je = discipliny.dalsi())
        cil.discipliny.append(
            {discipliny.cislo("Delka"), discipliny.cislo("StafetaPocet"), discipliny.text("Styl")});

    Dotaz kluby(adresarObecne, "SELECT ID, Zkratka, Nazev FROM Kluby WHERE Odstranen = 0"
                               " ORDER BY ID");
    kluby.otevri();
    for (bool je = kluby.prvni(); je; je = kluby.dalsi())
        cil.kluby.append({kluby.cislo("ID"), kluby.text("Zkratka"), kluby.text("Nazev")});

    Dotaz prihlasky(adresarZavodu, "SELECT KlubID, Prijmeni, Jmeno, Rocnik, RozpDiscID"
                                   " FROM Prihlasky");
    prihlasky.otevri();
    for (bool je = prihlasky.prvni(); je; je = prihlasky.dalsi())
        cil.prihlasky.insert(CilImportu::KlicPrihlasky(
            QString::number(prihlasky.cislo("KlubID")), prihlasky.text("Prijmeni"),
            prihlasky.text("Jmeno"), prihlasky.text("Rocnik"), prihlasky.cislo("RozpDiscID")));
    return cil;
}
