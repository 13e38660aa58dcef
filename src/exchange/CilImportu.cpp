/*
 * NactiCilImportu fills one CilImportu from the meet directory (events, their draw and result
 * state, stored sessions and entries) and from the common directory (disciplines, clubs and
 * swimmers). It stamps today's date and year from Hodiny and leaves prvniDen and posledniDen at
 * their defaults. Stored entries are added as KlicPrihlasky strings, so an imported entry is found
 * to be a duplicate by building the same key and looking it up in the set.
 */
#include "exchange/CilImportu.h"

#include "draw/ZadaneVysledky.h"
#include "entries/StavLosovani.h"
#include "programme/RepozitarCasti.h"
#include "programme/RepozitarUdalosti.h"
#include "register/RepozitarPlavcu.h"
#include "store/Dotaz.h"
#include "store/Hodiny.h"

QString CilImportu::KlicPrihlasky(const QString& klub, const QString& prijmeni,
                                  const QString& jmeno, const QString& rocnik, int udalostId) {
    // The ASCII unit separator keeps fields from running together. Club "7", surname " novák ",
    // name "jan", year "2010" and event 12 give 7␟NOVÁK␟JAN␟2010␟12. The club is used as given,
    // and the year is trimmed but not upper-cased.
    const QChar oddelovac(0x1f);
    return klub + oddelovac + prijmeni.trimmed().toUpper() + oddelovac + jmeno.trimmed().toUpper() +
           oddelovac + rocnik.trimmed() + oddelovac + QString::number(udalostId);
}

CilImportu NactiCilImportu(const QString& adresarObecne, const QString& adresarZavodu) {
    CilImportu cil;
    cil.dnes = Hodiny::dnes();
    cil.rok = cil.dnes.year();

    cil.udalosti = RepozitarUdalosti(adresarZavodu).vsechnySNazvy(adresarObecne);
    // By the rules the entry editor and the meet control window judge an event by.
    for (const Udalost& u : std::as_const(cil.udalosti)) {
        // Each event is checked on its own for a draw and for results; an event may land in both
        // sets.
        if (StavLosovani::JeRozlosovana(adresarZavodu, u.id))
            cil.rozlosovane.insert(u.id);
        if (MaVysledky(adresarZavodu, u.id))
            cil.sVysledky.insert(u.id);
    }

    // Only disciplines not marked as removed are read, each paired with its style's abbreviation.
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

    cil.plavci = RepozitarPlavcu(adresarObecne).klubu(0);
    cil.maCasti = RepozitarCasti(adresarZavodu).maUlozeneCasti();

    Dotaz prihlasky(adresarZavodu, "SELECT KlubID, Prijmeni, Jmeno, Rocnik, RozpDiscID"
                                   " FROM Prihlasky");
    prihlasky.otevri();
    for (bool je = prihlasky.prvni(); je; je = prihlasky.dalsi())
        cil.prihlasky.insert(CilImportu::KlicPrihlasky(
            QString::number(prihlasky.cislo("KlubID")), prihlasky.text("Prijmeni"),
            prihlasky.text("Jmeno"), prihlasky.text("Rocnik"), prihlasky.cislo("RozpDiscID")));
    return cil;
}
