/*
 * Ties the swimmer register to the entries of every meet. VyskytyPlavce collects the meets and
 * events whose entries name any of a swimmer's IDs. OdstranPlavce removes a swimmer only when that
 * list is empty. SlucPlavce merges two register records and, when the open meet's entries can name
 * swimmers, relinks those entries in the same transaction. The two operations turn ChybaDb into
 * warning results.
 */
#include "entries/VyskytyPlavcu.h"

#include "entries/PopisyUdalosti.h"
#include "entries/RepozitarPrihlasek.h"
#include "register/RepozitarPlavcu.h"
#include "store/Databaze.h"
#include "store/Zpravy.h"
#include "zavod/SeznamZavodu.h"
#include "zavod/TData.h"

#include <QFileInfo>
#include <QSet>
#include <optional>

namespace {

// The same form of the swimmer appears in the removal warning, the merge message and the merge
// question.
QString kdo(const Plavec& p) {
    return QStringLiteral("%1 %2 (%3)").arg(p.prijmeni, p.jmeno, TextNarozeni(p));
}

// The entries of the meet that name any of the IDs, or none when the meet cannot name
// swimmers yet.
QList<Prihlaska> prihlaskySPlavcem(const QString& adresarZavodu, const QList<int>& plavci) {
    // A meet that cannot name swimmers returns an empty list without querying its entries.
    if (!RepozitarPrihlasek::znaPlavce(adresarZavodu))
        return {};
    return RepozitarPrihlasek(adresarZavodu).sPlavci(plavci);
}

// Every link to any of `z` becomes one to `na`; gives how many entries changed.
int prevedOdkazy(RepozitarPrihlasek& prihlasky, const QList<int>& z, int na) {
    int zmeneno = 0;
    // Each entry is copied, only the IDs found in z are rewritten, and the entry is stored back.
    // For example, plavci {5, 9} with z {9, 12} and na 4 becomes {5, 4}. Only entries that
    // nastavPlavce reports as changed are counted.
    for (Prihlaska p : prihlasky.sPlavci(z)) {
        for (int& id : p.plavci)
            if (z.contains(id))
                id = na;
        if (prihlasky.nastavPlavce(p.id, p.plavci))
            ++zmeneno;
    }
    return zmeneno;
}

} // namespace

QList<VyskytPlavce> VyskytyPlavce(TData& data, int plavecId) {
    // totozni covers the swimmer together with the records merged into it. An empty list means the
    // swimmer is unknown, and no meet is visited.
    const QList<int> plavci = RepozitarPlavcu(data.cestaObecne()).totozni(plavecId);
    if (plavci.isEmpty())
        return {};
    QList<VyskytPlavce> vyskyty;
    for (const OtevrenyZavod& z : NactiZavody(data.cestaZavody())) {
        // A meet without a database file is skipped before any connection to it is opened.
        if (!QFileInfo(Databaze::souborDb(z.adresar)).isFile())
            continue;
        // Meets are matched by their directory string. Only the currently open meet keeps its
        // connection after the loop.
        const bool otevreny = z.adresar == data.cestaZavodu();
        QList<Prihlaska> prihlasky;
        QHash<int, PopisUdalosti> popisy;
        // If reading the entries fails, prihlasky stays empty and the meet is skipped. If only the
        // event descriptions fail, the entries remain and their events fall back to bare numbers
        // below.
        try {
            prihlasky = prihlaskySPlavcem(z.adresar, plavci);
            if (!prihlasky.isEmpty())
                popisy = PopisyUdalosti(z.adresar, data.cestaObecne());
        } catch (const ChybaDb&) {
            // A damaged meet names nobody the program could show; it cannot be opened either.
        }
        // This runs after the try, so another meet's connection is closed whether or not its
        // reading failed.
        if (!otevreny)
            Databaze::odpoj(z.adresar);
        if (prihlasky.isEmpty())
            continue;
        VyskytPlavce v;
        v.zavod = z.nazev + QLatin1Char(' ') + z.datumKonani();
        for (const Prihlaska& p : prihlasky) {
            // An event missing from popisy is shown as its number and a dot, e.g. "12.".
            const QString text = popisy.contains(p.rozpDiscId)
                                     ? popisy.value(p.rozpDiscId).text
                                     : QString::number(p.rozpDiscId) + QLatin1Char('.');
            // Two entries in one event give a single item, and the items keep the order of
            // prihlasky.
            if (!v.udalosti.contains(text))
                v.udalosti.append(text);
        }
        vyskyty.append(v);
    }
    return vyskyty;
}

QString TextVyskytu(const QList<VyskytPlavce>& vyskyty) {
    QStringList radky;
    for (const VyskytPlavce& v : vyskyty)
        radky.append(
            QStringLiteral("– %1: %2").arg(v.zavod, v.udalosti.join(QStringLiteral(", "))));
    // An empty list of occurrences gives an empty string.
    return radky.join(u'\n');
}

VysledekOperace OdstranPlavce(TData& data, int plavecId) {
    const QString veta = QStringLiteral("Při odstraňování plavce se objevila chyba");
    try {
        RepozitarPlavcu plavci(data.cestaObecne());
        // The swimmer is reread here, so one removed meanwhile gives a warning instead of an
        // error.
        const std::optional<Plavec> plavec = plavci.podleId(plavecId);
        if (!plavec)
            return VysledekOperace::varovani(QStringLiteral("Plavec už v registru není."));
        // The search covers every meet in the meets register, not only the open one, and runs
        // before the register's transaction begins.
        const QList<VyskytPlavce> vyskyty = VyskytyPlavce(data, plavec->id);
        if (!vyskyty.isEmpty())
            return VysledekOperace::varovani(
                QStringLiteral("Plavce %1 nelze odstranit, protože je přihlášen:\n%2\n"
                               "Plavce, který už nezávodí, označte jako neaktivního.")
                    .arg(kdo(*plavec), TextVyskytu(vyskyty)));
        Transakce t(data.cestaObecne());
        const bool odstranen = plavci.odstran(plavec->id);
        t.potvrd();
        // A false from odstran, after the commit above, still reports the swimmer as already gone.
        if (!odstranen)
            return VysledekOperace::varovani(QStringLiteral("Plavec už v registru není."));
        return VysledekOperace::uspech();
    } catch (const ChybaDb& e) {
        return VysledekOperace::varovani(Zpravy::textChyby(veta, e.zprava()));
    }
}

Plavec SloucenyPlavec(const Plavec& zustava, const Plavec& odchazi) {
    Plavec p = zustava;
    // A birth date is borrowed only when its year matches the staying record's year. For example,
    // rocnik 2005 with no date takes a date in 2005 from odchazi, but not one in 2004. Names,
    // club, year and nationality always stay from zustava.
    if (!p.datumNarozeni.isValid() && odchazi.datumNarozeni.isValid() &&
        odchazi.datumNarozeni.year() == p.rocnik)
        p.datumNarozeni = odchazi.datumNarozeni;
    if (p.pohlavi == Pohlavi::Neurceno)
        p.pohlavi = odchazi.pohlavi;
    if (p.regCislo.isEmpty())
        p.regCislo = odchazi.regCislo;
    if (p.poznamka.isEmpty())
        p.poznamka = odchazi.poznamka;
    return p;
}

QString OtazkaSlouceni(const Plavec& zustava, const QString& klubZustava, const Plavec& odchazi,
                       const QString& klubOdchazi) {
    const auto popis = [](const Plavec& p, const QString& klub) {
        QString t = kdo(p) + QStringLiteral(", ") + klub;
        if (!p.regCislo.isEmpty())
            t += QStringLiteral(", reg. č. ") + p.regCislo;
        return t;
    };
    QStringList rozdily;
    // Names are compared ignoring case, so "novák" and "Novák" raise no difference.
    if (zustava.prijmeni.compare(odchazi.prijmeni, Qt::CaseInsensitive) != 0 ||
        zustava.jmeno.compare(odchazi.jmeno, Qt::CaseInsensitive) != 0)
        rozdily.append(QStringLiteral("jméno"));
    // Birth differs when the years differ, or when both dates are known and differ; one missing
    // date alone is no difference.
    if (zustava.rocnik != odchazi.rocnik ||
        (zustava.datumNarozeni.isValid() && odchazi.datumNarozeni.isValid() &&
         zustava.datumNarozeni != odchazi.datumNarozeni))
        rozdily.append(QStringLiteral("narození"));
    if (zustava.klubId != odchazi.klubId)
        rozdily.append(QStringLiteral("klub"));
    // Gender counts as a difference only when both records have it set.
    if (zustava.pohlavi != Pohlavi::Neurceno && odchazi.pohlavi != Pohlavi::Neurceno &&
        zustava.pohlavi != odchazi.pohlavi)
        rozdily.append(QStringLiteral("pohlaví"));
    if (zustava.narodnost != odchazi.narodnost)
        rozdily.append(QStringLiteral("národnost"));
    // The record that leaves is named first and the record that stays second.
    QString otazka =
        QStringLiteral("Sloučit záznam\n%1\ndo záznamu\n%2?\n\nPřihlášky prvního budou patřit "
                       "druhému a první záznam z registru zmizí. Zůstanou údaje druhého záznamu, "
                       "chybějící se doplní z prvního.")
            .arg(popis(odchazi, klubOdchazi), popis(zustava, klubZustava));
    if (!rozdily.isEmpty())
        otazka += QStringLiteral("\n\nZáznamy se liší: %1. Jde opravdu o téhož plavce?")
                      .arg(rozdily.join(QStringLiteral(", ")));
    return otazka;
}

VysledekOperace SlucPlavce(TData& data, int zustavaId, int odchaziId) {
    const QString veta = QStringLiteral("Při slučování plavců se objevila chyba");
    try {
        // Both records are read before anything changes. Each is read by its own repository on the
        // shared register.
        const std::optional<Plavec> zustava =
            RepozitarPlavcu(data.cestaObecne()).podleId(zustavaId);
        const std::optional<Plavec> odchazi =
            RepozitarPlavcu(data.cestaObecne()).podleId(odchaziId);
        if (!zustava || !odchazi)
            return VysledekOperace::varovani(QStringLiteral("Plavec už v registru není."));
        if (zustava->id == odchazi->id)
            return VysledekOperace::varovani(
                QStringLiteral("Vyberte jiný záznam: plavce nelze sloučit se sebou samým."));
        // The registration numbers refuse the merge only when both are filled and differ; an empty
        // one on either side lets the merge proceed.
        if (!zustava->regCislo.isEmpty() && !odchazi->regCislo.isEmpty() &&
            zustava->regCislo != odchazi->regCislo)
            return VysledekOperace::varovani(
                QStringLiteral("Plavce nelze sloučit: mají různá registrační čísla (%1 a %2), "
                               "jde tedy o dva různé plavce. Je-li jedno z čísel chybné, "
                               "nejdříve ho opravte.")
                    .arg(zustava->regCislo, odchazi->regCislo));

        // With a meet open, its entries change in the register's transaction: the register
        // is attached to the meet's connection and both are stored together.
        const QString zavod = data.cestaZavodu();
        // Without an open meet, or when its entries cannot name swimmers, only the register
        // changes, and the transaction runs on the shared database path.
        const bool sPrihlaskami = data.zavodOtevren() && RepozitarPrihlasek::znaPlavce(zavod);
        const QString adresar = sPrihlaskami ? zavod : data.cestaObecne();
        std::optional<RepozitarPlavcu> plavci;
        if (sPrihlaskami)
            plavci.emplace(zavod, data.cestaObecne());
        else
            plavci.emplace(data.cestaObecne());
        Transakce t(adresar);
        // This is read before sluc alters the register, so it holds the IDs that pointed at
        // odchazi before the merge; prevedOdkazy searches the entries by them.
        const QList<int> odchazejici = plavci->totozni(odchazi->id);
        // A false from sluc or uloz returns from inside the transaction without reaching potvrd.
        if (!plavci->sluc(zustava->id, odchazi->id))
            return VysledekOperace::varovani(QStringLiteral("Plavec už v registru není."));
        if (!plavci->uloz(SloucenyPlavec(*zustava, *odchazi)))
            return VysledekOperace::varovani(QStringLiteral("Plavec už v registru není."));
        int prevedeno = 0;
        if (sPrihlaskami) {
            RepozitarPrihlasek prihlasky(zavod);
            prevedeno = prevedOdkazy(prihlasky, odchazejici, zustava->id);
        }
        t.potvrd();
        VysledekOperace v = VysledekOperace::uspech();
        // A merge that relinked no entry returns plain success. Otherwise the message names the
        // staying swimmer (%1) and the count (%2).
        if (prevedeno > 0)
            v.pridej(VysledekOperace::Podani::Zprava,
                     QStringLiteral("Plavci jsou sloučeni. Přihlášek otevřených závodů "
                                    "převedených na plavce %1: %2.")
                         .arg(kdo(*zustava))
                         .arg(prevedeno));
        return v;
    } catch (const ChybaDb& e) {
        return VysledekOperace::varovani(Zpravy::textChyby(veta, e.zprava()));
    }
}
