/*
 * Parses and checks the editor's boxes: the event number from the list text, whether the event
 * takes entries, and the entry time. It also checks the club, names and years against the event;
 * ZkontrolujUdaje stops at the first failing check and names its box.
 */
#include "entries/KontrolaPrihlasky.h"

#include "programme/Udalost.h"
#include "register/Rocniky.h"
#include "store/Casy.h"
#include "store/Seznamy.h"

int CisloUdalosti(const QString& text) {
    // Only the first ". " counts: "12. 100 VZ" gives 12. "abc. x" fails toInt and gives 0, as does
    // text with no ". ".
    const qsizetype tecka = text.indexOf(QStringLiteral(". "));
    if (tecka < 0)
        return 0;
    bool ok = false;
    const int cislo = text.left(tecka).toInt(&ok);
    return ok ? cislo : 0;
}

bool ZadavaSePrihlaska(int typDiscipliny) {
    // Only types 0 and 1 take entries; every other type is refused.
    return typDiscipliny == 0 || typDiscipliny == 1;
}

QString VelkePrvniPismeno(const QString& text) {
    if (text.isEmpty())
        return text;
    const QString prvni = text.left(1).toUpper();
    // Some letters widen when raised (ß); keep the box as typed then.
    if (prvni.size() != 1)
        return text;
    return prvni + text.mid(1);
}

double CasPrihlasky(const QString& text) {
    bool ok = false;
    const double cas = CtiCas(text, &ok);
    // Zero, negative and unreadable times all become BezCasu, so 0 is never stored as an entry
    // time.
    return ok && cas > 0 ? cas : BezCasu;
}

ZamitnutiPrihlasky ZkontrolujUdaje(const UdajePrihlasky& p, const Udalost& udalost) {
    if (p.klubId == 0)
        return {QStringLiteral("Vyberte klub!"), PolePrihlasky::Klub};

    // An individual event has stafetaPocet 0 and expects one name. A relay of 4 expects exactly
    // four semicolon-separated surnames, first names and years.
    const int clenu = udalost.stafetaPocet == 0 ? 1 : udalost.stafetaPocet;
    const auto clenuVSeznamu = [clenu](const RozdelenySeznam& s) {
        return s.ok() && s.pocet() == clenu;
    };
    if (!clenuVSeznamu(RozdelSeznam(p.prijmeni)))
        return {QStringLiteral("Chybně zadané příjmení! Pokud zadáváte členy štafety, oddělte "
                               "jejich příjmení středníkem."),
                PolePrihlasky::Prijmeni};
    if (!clenuVSeznamu(RozdelSeznam(p.jmeno)))
        return {QStringLiteral("Chybně zadané jméno(jména)! Pokud zadáváte členy štafety, "
                               "oddělte jejich jména středníkem."),
                PolePrihlasky::Jmeno};

    const Rocniky::Rozsah rozsah = Rocniky::PripusteneRocniky(udalost.katTyp, udalost.katRocnik);
    const RozdelenySeznam rocniky =
        RozdelSeznamCisel(p.rocnik, rozsah.od, rozsah.doRoku, PoradiSeznamu::Libovolne);
    // A year out of the category's range is reported with the category text before the number of
    // years is checked.
    if (rocniky.chyba == ChybaSeznamu::MimoRozsah) {
        QString zprava = clenu == 1 ? QStringLiteral("Zadaný ročník nespadá do dané kategorie!")
                                    : QStringLiteral("Zadané ročníky nespadají do dané kategorie!");
        const QString pripustne = Rocniky::TextPripustnych(udalost.katTyp, udalost.katRocnik);
        // The permitted-years text is added only when non-empty, and katTyp 3 takes the singular
        // wording.
        if (!pripustne.isEmpty())
            zprava += (udalost.katTyp == 3 ? QStringLiteral(" Kategorie je pro ročník ")
                                           : QStringLiteral(" Kategorie je pro ročníky ")) +
                      pripustne + u'.';
        return {zprava, PolePrihlasky::Rocnik};
    }
    if (!clenuVSeznamu(rocniky))
        return {clenu == 1 ? QStringLiteral("Chybně zadaný ročník!")
                           : QStringLiteral("Chybně zadané ročníky! Pokud zadáváte členy "
                                            "štafety, oddělte jejich ročníky středníkem."),
                PolePrihlasky::Rocnik};
    return {};
}
