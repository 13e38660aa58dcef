/*
 * Plans, then carries out, the linking of the open meet's entries to swimmers of the register.
 * naplanuj walks every event's entries and keys each unlinked member by club, upper-cased names
 * and year. It either finds that swimmer in the register or plans a new one. serad puts the
 * planned swimmers in the preview's order and returns where each one moved. The preview runs both
 * and stops. VytvorRegistrZPrihlasek runs them again inside one transaction, inserts the new
 * swimmers and rewrites the swimmer list of each changed entry.
 */
#include "entries/RegistrZPrihlasek.h"

#include "entries/PopisyUdalosti.h"
#include "entries/RepozitarPrihlasek.h"
#include "register/RepozitarPlavcu.h"
#include "store/Cesky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Hodiny.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <tuple>

namespace {

// The oldest year of birth taken over, as ZkontrolujPlavce accepts it.
constexpr int NejvyssiVek = 120;

// One swimmer: club, surname and first name upper-cased, year.
using Klic = std::tuple<int, QString, QString, int>;

// A member's swimmer in the plan: an ID of the register, or the index of a new swimmer.
struct Cil {
    // A default Cil (0 and -1) leaves the member as it is; planning sets only one of the two. novy
    // counts in the order the swimmers were planned, before serad reorders them.
    int existujici = 0;
    int novy = -1;
};

struct Zmena {
    int prihlaska = 0;
    QList<int> plavci;   // as stored now, one per member
    QList<Cil> doplnene; // per member: where it goes (none for members left alone)
};

struct Plan {
    NavrhRegistru navrh;
    QList<Zmena> zmeny;
};

QString velkymi(const QString& text) {
    // Keys compare this form, so " novák" and "NOVÁK" are one swimmer.
    return Cesky::locale().toUpper(text.trimmed());
}

// The year of a member as typed, when it is four digits of a year that may be a swimmer's.
int rokClena(const QString& text, int letos) {
    // With letos 2025: "2005" and " 2005 " give 2005; "05" gives 0 (not four characters); "1900"
    // gives 0 (before 1905); "2026" gives 0; "abcd" gives 0.
    const QString t = text.trimmed();
    bool ok = false;
    const int rok = t.toInt(&ok);
    if (!ok || t.size() != 4 || rok < letos - NejvyssiVek || rok > letos)
        return 0;
    return rok;
}

Pohlavi pohlaviTabulky(const QString& bodTabulka) {
    // Only the exact letters count; any other table, masters' ones included, casts no vote.
    if (bodTabulka == QLatin1String("M"))
        return Pohlavi::Muz;
    if (bodTabulka == QLatin1String("Z"))
        return Pohlavi::Zena;
    return Pohlavi::Neurceno;
}

QHash<int, QString> zkratkyKlubu(const QString& adresar, const QString& schema) {
    // The schema prefix lets the same read run on the common database itself (empty prefix) or
    // through a connection that names it Obecne ("Obecne.").
    Dotaz q(adresar, QStringLiteral("SELECT ID, Zkratka FROM %1Kluby").arg(schema));
    q.otevri();
    QHash<int, QString> zkratky;
    for (bool je = q.prvni(); je; je = q.dalsi())
        zkratky.insert(q.cislo(QStringLiteral("ID")), q.text(QStringLiteral("Zkratka")));
    return zkratky;
}

// Reads the meet's entries and the register through `plavci` (on whatever connection the
// caller chose) and plans the swimmers and links.
Plan naplanuj(TData& data, const RepozitarPrihlasek& prihlasky, const RepozitarPlavcu& plavci,
              const QHash<int, QString>& kluby) {
    // Gives the bound of rokClena and so of the keys: a year accepted today may be rejected next
    // year.
    const int letos = Hodiny::dnes().year();
    const QString narodnost =
        data.zavod().stat.isEmpty() ? QStringLiteral("CZE") : data.zavod().stat;
    const QHash<int, PopisUdalosti> udalosti =
        PopisyUdalosti(data.cestaZavodu(), data.cestaObecne());
    // Events are walked in ascending number, so planned swimmers come in a fixed order;
    // stable_sort in serad keeps that order for ties.
    QList<int> cisla = udalosti.keys();
    std::sort(cisla.begin(), cisla.end());

    Plan plan;
    QMap<Klic, Cil> cile;
    // The genders the new swimmer's categories suggest; a conflict leaves it unknown.
    QList<QList<Pohlavi>> pohlavi;
    for (const int udalost : std::as_const(cisla)) {
        const PopisUdalosti popis = udalosti.value(udalost);
        for (const Prihlaska& p : prihlasky.vUdalosti(udalost)) {
            const QList<ClenPrihlasky> clenove = p.clenove();
            // A relay team entered by its name alone names no swimmer.
            if (clenove.isEmpty() || (popis.stafetaPocet > 0 && clenove.size() < 2)) {
                // An entry with no readable members counts as one skipped start, and a relay
                // listing a single member counts as one.
                plan.navrh.vynechanych += qMax(1, int(clenove.size()));
                continue;
            }
            // doplnene starts with a default Cil per member, so any member skipped below stays
            // untouched when the entry is written.
            Zmena zmena{p.id, {}, QList<Cil>(clenove.size())};
            bool meni = false;
            for (int i = 0; i < clenove.size(); ++i) {
                const ClenPrihlasky& c = clenove[i];
                // Every member's current ID is recorded, linked or not, so the list written later
                // keeps each member in its place.
                zmena.plavci.append(c.plavecId);
                if (c.plavecId > 0)
                    continue;
                const int rok = rokClena(c.rocnik, letos);
                if (rok == 0 || c.prijmeni.trimmed().isEmpty() || c.jmeno.trimmed().isEmpty()) {
                    ++plan.navrh.vynechanych;
                    continue;
                }
                const Klic klic{p.klubId, velkymi(c.prijmeni), velkymi(c.jmeno), rok};
                auto it = cile.find(klic);
                // The register is asked once per key. A repeated key reuses its Cil, so one
                // swimmer in three events becomes one new swimmer with three starts.
                if (it == cile.end()) {
                    Cil cil;
                    const QList<Plavec> vRegistru =
                        plavci.podleJmena(c.prijmeni, c.jmeno, rok, p.klubId);
                    if (!vRegistru.isEmpty()) {
                        // When several register swimmers share the names, year and club, the first
                        // one returned is taken.
                        cil.existujici = vRegistru.first().id;
                    } else {
                        NavrhRegistru::NovyPlavec n;
                        n.plavec.klubId = p.klubId;
                        n.plavec.prijmeni = c.prijmeni.trimmed();
                        n.plavec.jmeno = c.jmeno.trimmed();
                        n.plavec.rocnik = rok;
                        n.plavec.narodnost = narodnost;
                        n.klub = kluby.value(p.klubId);
                        // The index into novi; pohlavi gets its empty vote list at the same index,
                        // so the two stay in step.
                        cil.novy = int(plan.navrh.novi.size());
                        plan.navrh.novi.append(n);
                        pohlavi.append(QList<Pohlavi>());
                    }
                    it = cile.insert(klic, cil);
                }
                // Counts go per member, not per swimmer: a register swimmer in two events adds 2
                // to existujicich.
                if (it->novy >= 0) {
                    ++plan.navrh.novi[it->novy].startu;
                    pohlavi[it->novy].append(pohlaviTabulky(popis.bodTabulka));
                } else {
                    ++plan.navrh.existujicich;
                }
                zmena.doplnene[i] = *it;
                meni = true;
            }
            // An entry whose members were all linked before or all skipped is neither written nor
            // counted in prihlasek.
            if (meni)
                plan.zmeny.append(zmena);
        }
    }
    // A masters' category says nothing of the gender; men's and women's ones together leave
    // it unknown.
    for (int i = 0; i < plan.navrh.novi.size(); ++i) {
        // Votes [M, none, M] become [M, M] and give Muz; [M, Z] disagree and give Neurceno; no
        // votes at all give Neurceno.
        QList<Pohlavi> hlasy = pohlavi[i];
        hlasy.removeAll(Pohlavi::Neurceno);
        const bool shoda = !hlasy.isEmpty() && hlasy.count(hlasy.first()) == hlasy.size();
        plan.navrh.novi[i].plavec.pohlavi = shoda ? hlasy.first() : Pohlavi::Neurceno;
    }
    plan.navrh.prihlasek = int(plan.zmeny.size());
    return plan;
}

// The order of the preview: club, surname, first name, year. Gives the new positions.
QList<int> serad(NavrhRegistru& navrh) {
    // Indices are sorted rather than swimmers so the old-to-new map can be built. For old [SKP
    // Novák, KPS Novák], poradi becomes [1, 0] and nove becomes [1, 0]: old 0 now sits at 1.
    QList<int> poradi(navrh.novi.size());
    for (int i = 0; i < poradi.size(); ++i)
        poradi[i] = i;
    std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
        const NavrhRegistru::NovyPlavec& x = navrh.novi[a];
        const NavrhRegistru::NovyPlavec& y = navrh.novi[b];
        for (const auto& [u, v] :
             {std::pair(x.klub, y.klub), std::pair(x.plavec.prijmeni, y.plavec.prijmeni),
              std::pair(x.plavec.jmeno, y.plavec.jmeno)})
            if (const int r = Cesky::porovnej(u, v); r != 0)
                return r < 0;
        return x.plavec.rocnik < y.plavec.rocnik;
    });
    QList<NavrhRegistru::NovyPlavec> serazeni;
    QList<int> nove(poradi.size());
    for (int i = 0; i < poradi.size(); ++i) {
        serazeni.append(navrh.novi[poradi[i]]);
        nove[poradi[i]] = i;
    }
    navrh.novi = serazeni;
    return nove;
}

} // namespace

QString NavrhRegistru::souhrn() const {
    QStringList radky;
    // Linking only to register swimmers still takes the second branch, since prihlasek is then
    // above 0.
    if (novi.isEmpty() && prihlasek == 0)
        radky.append(QStringLiteral("Všechny přihlášky jsou už propojeny s plavci registru; "
                                    "není co vytvořit."));
    else
        radky.append(QStringLiteral("Nových plavců v registru: %1.\nPřihlášek, které se "
                                    "propojí s plavci registru: %2.")
                         .arg(novi.size())
                         .arg(prihlasek));
    if (existujicich > 0)
        radky.append(QStringLiteral("Z toho startů plavců, kteří už v registru jsou: %1.")
                         .arg(existujicich));
    if (vynechanych > 0)
        radky.append(QStringLiteral("Startů, které zůstanou bez plavce (chybí jméno nebo platný "
                                    "ročník, nebo je štafeta zadána bez členů): %1.")
                         .arg(vynechanych));
    return radky.join(u'\n');
}

QStringList NavrhRegistru::radkyNovych() const {
    QStringList radky;
    for (const NovyPlavec& n : novi) {
        QString radek = QStringLiteral("%1  %2 %3 (%4)")
                            .arg(n.klub, n.plavec.prijmeni, n.plavec.jmeno)
                            .arg(n.plavec.rocnik);
        if (n.plavec.pohlavi != Pohlavi::Neurceno)
            radek += QStringLiteral(", ") + TextPohlavi(n.plavec.pohlavi);
        radek += QStringLiteral(", ") + Cesky::pocet(n.startu, "start", "starty", "startů");
        radky.append(radek);
    }
    return radky;
}

NavrhRegistru NavrhniRegistrZPrihlasek(TData& data) {
    // Both repositories read on their own paths. The preview needs only the order of novi, not the
    // positions serad returns.
    RepozitarPrihlasek prihlasky(data.cestaZavodu());
    RepozitarPlavcu plavci(data.cestaObecne());
    Plan plan = naplanuj(data, prihlasky, plavci, zkratkyKlubu(data.cestaObecne(), QString()));
    serad(plan.navrh);
    return plan.navrh;
}

VysledekOperace VytvorRegistrZPrihlasek(TData& data) {
    try {
        const QString zavod = data.cestaZavodu();
        RepozitarPlavcu plavci(zavod, data.cestaObecne());
        RepozitarPrihlasek prihlasky(zavod);
        // The transaction is opened before planning, so the plan and the writes see the same rows.
        Transakce t(zavod);
        // Planned again inside the transaction: what is stored is what the tables hold now.
        Plan plan =
            naplanuj(data, prihlasky, plavci, zkratkyKlubu(zavod, QStringLiteral("Obecne.")));
        // Made in the preview's order, so that their IDs follow the clubs and names.
        const QList<int> poradi = serad(plan.navrh);
        // Inserted in novi's sorted order, so noveId[i] is the ID of novi[i].
        QList<int> noveId;
        for (const NavrhRegistru::NovyPlavec& n : plan.navrh.novi)
            noveId.append(plavci.vloz(n.plavec));
        // Each Zmena is copied so that its plavci can be filled in. A member with a default Cil
        // keeps its stored ID; the others get a register ID, or a new one found through the
        // old-to-new map.
        for (Zmena z : plan.zmeny) {
            for (int i = 0; i < z.doplnene.size(); ++i) {
                const Cil& cil = z.doplnene[i];
                if (cil.existujici > 0)
                    z.plavci[i] = cil.existujici;
                else if (cil.novy >= 0)
                    z.plavci[i] = noveId[poradi[cil.novy]];
            }
            prihlasky.nastavPlavce(z.prihlaska, z.plavci);
        }
        // Reached only after every insert and link. A ChybaDb thrown before it skips this call and
        // returns as a warning.
        t.potvrd();
        return VysledekOperace::uspech().pridej(
            VysledekOperace::Podani::Zprava,
            QStringLiteral("Nových plavců v registru: %1. Přihlášek propojených s plavci "
                           "registru: %2.")
                .arg(plan.navrh.novi.size())
                .arg(plan.navrh.prihlasek));
    } catch (const ChybaDb& e) {
        return VysledekOperace::varovani(Zpravy::textChyby(
            QStringLiteral("Při vytváření registru plavců se objevila chyba"), e.zprava(),
            QStringLiteral("Nebyl vytvořen žádný plavec ani propojena přihláška. Pokud se bude "
                           "problém opakovat, kontaktujte autory programu!")));
    }
}
