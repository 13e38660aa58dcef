/*
 * Turns a parsed LENEX file into an import preview for the meet. Prirazovac walks the file's clubs
 * in order and matches each entry to one event of the meet's schedule, or keeps it with a reason
 * for leaving it out. PriradVsechnySportovce then matches the file's athletes to the register's
 * swimmers, and PriradCasti checks whether the file's sessions can be taken over. PriradPrihlasky
 * runs these three steps in that order on one NahledImportu, because the later steps read the
 * clubs and items the first step produced. The user's earlier choices in VolbyImportu are read
 * back in, so running the steps again with new choices gives an updated preview.
 */
#include "exchange/PrirazeniPrihlasek.h"

#include "entries/KontrolaPrihlasky.h"
#include "exchange/LenexData.h"
#include "exchange/PoskozenyText.h"
#include "exchange/TypyLenexu.h"
#include "register/Rocniky.h"
#include "store/Casy.h"

#include <QMap>
#include <algorithm>
#include <optional>

// Gives the short Czech label of each reason; Zadny gives an empty text, and the final return
// covers a value outside the listed enumerators.
QString NazevDuvodu(DuvodVynechani duvod) {
    switch (duvod) {
    case DuvodVynechani::Zadny:
        return {};
    case DuvodVynechani::Odhlasena:
        return QStringLiteral("v souboru odhlášená");
    case DuvodVynechani::NeznamaUdalost:
        return QStringLiteral("disciplína chybí v souboru");
    case DuvodVynechani::NeznameKolo:
        return QStringLiteral("neznámé kolo");
    case DuvodVynechani::VyssiKolo:
        return QStringLiteral("přihláška do vyššího kola");
    case DuvodVynechani::NeznamyZpusob:
        return QStringLiteral("neznámý způsob plavání");
    case DuvodVynechani::ChybiDisciplina:
        return QStringLiteral("disciplína není v rozpisu");
    case DuvodVynechani::ChybiKategorie:
        return QStringLiteral("ročník nebo pohlaví nespadá do žádné kategorie");
    case DuvodVynechani::ChybiRocnik:
        return QStringLiteral("chybí datum narození");
    case DuvodVynechani::NeuplnaStafeta:
        return QStringLiteral("neúplná štafeta");
    case DuvodVynechani::Kontrola:
        return QStringLiteral("neprošla kontrolou přihlášky");
    case DuvodVynechani::Duplicita:
        return QStringLiteral("duplicitní přihláška");
    case DuvodVynechani::Nejasna:
        return QStringLiteral("nevybraná disciplína rozpisu");
    case DuvodVynechani::Vynechana:
        return QStringLiteral("vynechaná podle volby");
    case DuvodVynechani::Rozlosovana:
        return QStringLiteral("disciplína je již rozlosovaná");
    case DuvodVynechani::MaVysledky:
        return QStringLiteral("disciplína již má výsledky");
    }
    return {};
}

// Counts the items whose ulozi() holds, that is the entries the import would store.
int NahledImportu::pocetUlozenych() const {
    return int(std::count_if(polozky.begin(), polozky.end(),
                             [](const PolozkaImportu& p) { return p.ulozi(); }));
}

// Counts only the relay entries among the stored items.
int NahledImportu::pocetStafet() const {
    return int(std::count_if(polozky.begin(), polozky.end(),
                             [](const PolozkaImportu& p) { return p.ulozi() && p.jeStafeta(); }));
}

// Counts the items that pozdni() reports, without also requiring ulozi().
int NahledImportu::pocetPozdnich() const {
    return int(std::count_if(polozky.begin(), polozky.end(),
                             [](const PolozkaImportu& p) { return p.pozdni(); }));
}

namespace {
// Takes the list by value, sorts it and drops repeats, so {5, 2, 5} gives {2, 5}.
QList<int> BezOpakovani(QList<int> cisla) {
    std::sort(cisla.begin(), cisla.end());
    cisla.erase(std::unique(cisla.begin(), cisla.end()), cisla.end());
    return cisla;
}
} // namespace

// vynech clears udalostId, so an item skipped because its event is closed still keeps that event
// in uzavrenaUdalost, which takes precedence here; zeros from items that never reached an event
// are removed before sorting.
QList<int> NahledImportu::udalosti(DuvodVynechani duvod) const {
    QList<int> cisla;
    for (const PolozkaImportu& p : polozky)
        if (p.duvod == duvod)
            cisla.append(p.uzavrenaUdalost > 0 ? p.uzavrenaUdalost : p.udalostId);
    cisla.removeAll(0);
    return BezOpakovani(cisla);
}

// Gives the distinct event ids of late items, sorted.
QList<int> NahledImportu::pozdniUdalosti() const {
    QList<int> cisla;
    for (const PolozkaImportu& p : polozky)
        if (p.pozdni())
            cisla.append(p.udalostId);
    return BezOpakovani(cisla);
}

// Every item is either stored or skipped, so skipped items are all items minus stored ones.
int NahledImportu::pocetVynechanych() const {
    return int(polozky.size()) - pocetUlozenych();
}

// A QMap keyed by the reason's integer value returns the reasons in ascending enum order, and only
// reasons that occur appear; stored items are left out.
QList<QPair<DuvodVynechani, int>> NahledImportu::vynechanePodleDuvodu() const {
    QMap<int, int> pocty;
    for (const PolozkaImportu& p : polozky)
        if (!p.ulozi())
            ++pocty[int(p.duvod)];
    QList<QPair<DuvodVynechani, int>> vysledek;
    for (auto it = pocty.cbegin(); it != pocty.cend(); ++it)
        vysledek.append({DuvodVynechani(it.key()), it.value()});
    return vysledek;
}

namespace {

// Years of birth, both bounds included; the open bounds of a category.
struct Roky {
    // A lower bound of 0 admits every earlier year.
    qint64 od = 0;
    // The default upper bound is the largest int, so an open upper bound admits every later year.
    qint64 doRoku = 2147483647;
    // Exact equality is what picks a category that matches the file's age group.
    bool operator==(const Roky&) const = default;
    // True when the given range lies wholly inside this one; used for a team entry's age group.
    bool obsahuje(const Roky& r) const { return od <= r.od && r.doRoku <= doRoku; }
    bool obsahuje(qint64 rok) const { return od <= rok && rok <= doRoku; }
};

// A category's admitted years, from its type and year as given by Rocniky::PripusteneRocniky.
Roky RokyKategorie(const Udalost& u) {
    const Rocniky::Rozsah r = Rocniky::PripusteneRocniky(u.katTyp, u.katRocnik);
    return {r.od, r.doRoku};
}

// Builds the key that matches file events to schedule events: length, number of relay members (0
// for any single swimmer, whether the count is 0 or 1) and the trimmed upper-case style; (100, 1,
// " ab ") gives "100|0|AB".
QString KlicDiscipliny(int delka, int stafetaPocet, const QString& styl) {
    const int clenu = stafetaPocet <= 1 ? 0 : stafetaPocet;
    return QString::number(delka) + QLatin1Char('|') + QString::number(clenu) + QLatin1Char('|') +
           styl.trimmed().toUpper();
}

// Men are refused only by events whose points table is "Z", women only by "M"; any other gender,
// such as "X" or empty, is admitted by every event.
bool PripoustiPohlavi(const Udalost& u, const QString& pohlavi) {
    if (pohlavi == QLatin1String("M"))
        return u.bodTabulka != QLatin1String("Z");
    if (pohlavi == QLatin1String("F"))
        return u.bodTabulka != QLatin1String("M");
    return true;
}

QString TextPohlavi(const QString& pohlavi) {
    if (pohlavi == QLatin1String("M"))
        return QStringLiteral("muži");
    if (pohlavi == QLatin1String("F"))
        return QStringLiteral("ženy");
    if (pohlavi == QLatin1String("X"))
        return QStringLiteral("smíšené");
    return {};
}

// A relay is shown with its leg count, e.g. 4 legs of 100 gives "4x100", followed by the style
// abbreviation, or by the file's raw stroke when no abbreviation is known.
QString TextDiscipliny(const LenexUdalost& u) {
    QString delka = QString::number(u.delka);
    if (u.pocetUseku > 1)
        delka = QString::number(u.pocetUseku) + QLatin1Char('x') + delka;
    const QString styl = TypyLenexu::ZkratkaZpusobu(u.zpusob);
    return delka + QLatin1Char(' ') + (styl.isEmpty() ? u.zpusob : styl);
}

// Gives e.g. "č. 12: " followed by the discipline, the gender word when known, and the round in
// parentheses for any round but the first.
QString TextUdalosti(const LenexUdalost& u) {
    QString text = QStringLiteral("č. %1: %2").arg(u.cislo).arg(TextDiscipliny(u));
    const QString pohlavi = TextPohlavi(u.pohlavi);
    if (!pohlavi.isEmpty())
        text += QLatin1Char(' ') + pohlavi;
    if (TypyLenexu::Kolo(u.kolo, u.predchoziId) != TypyLenexu::DruhKola::Prvni)
        text += QStringLiteral(" (%1)").arg(u.kolo);
    return text;
}

// Relay members are kept in ";" lists: a semicolon inside a name would split it.
QString JmenoDoSeznamu(const QString& jmeno) {
    QString j = jmeno;
    return j.replace(QLatin1Char(';'), QLatin1Char(','));
}

// Entries with these statuses are treated as withdrawn and are never stored.
bool Odhlasena(const QString& stav) {
    return stav == QLatin1String("WDR") || stav == QLatin1String("RJC") ||
           stav == QLatin1String("SICK") || stav == QLatin1String("DNS");
}

// Builds the entry part of the preview: its clubs, items, choices and warnings. It keeps
// references to the file, the target and the user's choices, so these must outlive it;
// PriradPrihlasky uses it only as a temporary.
class Prirazovac {
public:
    Prirazovac(const LenexSoubor& soubor, const CilImportu& cil, const VolbyImportu& volby)
        : m_soubor(soubor), m_cil(cil), m_volby(volby), m_kluby(cil.kluby, volby.kluby) {
        // The year that age groups count from: the file's reference year when given, else the
        // meet's.
        m_rok = soubor.referencniRok > 0 ? soubor.referencniRok : cil.rok;
        // The pointers point into soubor.udalosti and stay valid only while the file is left
        // unchanged.
        for (const LenexUdalost& u : soubor.udalosti)
            m_udalostiSouboru.insert(u.id, &u);
        // Only events that take entries are indexed. Several events, one per category, can share
        // one discipline key.
        for (const Udalost& u : cil.udalosti)
            if (ZadavaSePrihlaska(u.typDiscipliny))
                m_podleDiscipliny[KlicDiscipliny(u.delka, u.stafetaPocet, u.zkratkaStylu)].append(
                    &u);
        // Register disciplines are kept only to word the message for a discipline the schedule
        // lacks.
        for (const DisciplinaCile& d : cil.discipliny)
            m_vRegistru.insert(KlicDiscipliny(d.delka, d.stafetaPocet, d.zkratkaStylu));
    }

    NahledImportu prirad();

private:
    // What the category checks need about the swimmer or relay of one entry.
    struct Plavec {
        QString pohlavi;
        QList<int> roky; // empty for a team entry without swimmers
        // A relay entry that names no leg swimmers; it is checked by its age group instead of
        // birth years.
        bool tym = false;
        std::optional<Roky> skupina; // years of the entry's age group, when the file says
    };

    void klub(int index, const LenexKlub& k);
    void prihlaska(PolozkaImportu p, const LenexKlub& k, const LenexPrihlaska& e, Plavec plavec);
    bool clenoveStafety(PolozkaImportu& p, const LenexKlub& k, const LenexPrihlaska& e,
                        const LenexUdalost& u, Plavec& plavec);
    std::optional<Roky> rokySkupiny(const LenexUdalost& u, const LenexPrihlaska& e,
                                    const LenexStafeta* s) const;
    // Clearing udalostId makes sure a skipped item is never counted toward an event.
    void vynech(PolozkaImportu& p, DuvodVynechani duvod, const QString& vysvetleni) {
        p.udalostId = 0;
        p.duvod = duvod;
        p.vysvetleni = vysvetleni;
        m_nahled.polozky.append(p);
    }
    void varuj(const QString& text) { m_nahled.varovani.append(text); }

    const LenexSoubor& m_soubor;
    const CilImportu& m_cil;
    const VolbyImportu& m_volby;
    PrirazovacKlubu m_kluby;
    int m_rok = 0;
    QHash<int, const LenexUdalost*> m_udalostiSouboru;
    QHash<QString, QList<const Udalost*>> m_podleDiscipliny;
    QSet<QString> m_vRegistru;
    // Duplicate keys of entries already accepted from this file, to catch an entry repeated within
    // it.
    QSet<QString> m_prijate;
    // Choice key to its index in m_nahled.volby, so that entries with the same ambiguity share one
    // choice.
    QHash<QString, int> m_indexVolby;
    NahledImportu m_nahled;
};

// Each call to klub appends exactly one club, so the index passed in is also the club's index in
// m_nahled.kluby, which the items store in p.klub.
NahledImportu Prirazovac::prirad() {
    for (int i = 0; i < m_soubor.kluby.size(); ++i)
        klub(i, m_soubor.kluby[i]);
    return m_nahled;
}

void Prirazovac::klub(int index, const LenexKlub& k) {
    KlubImportu ki;
    ki.nazevSouboru = k.nazev;
    ki.kod = k.kod;
    ki.zkratkaSouboru = k.zkratka;
    ki.narod = k.narod;
    // Called once per club of the file, in file order; PrirazovacKlubu lets later clubs share a
    // new club proposed for earlier ones.
    ki.prirazeni = m_kluby.prirad(k);
    ki.mesto = k.mesto;
    ki.email = k.email;
    ki.kontakt = k.kontakt;
    ki.telefon = k.telefon;
    ki.sportovcu = int(k.sportovci.size());
    ki.stafet = int(k.stafety.size());
    m_nahled.kluby.append(ki);

    // An empty nationality counts as Czech for the check on garbled text, as do CZE and SVK.
    const auto cesky = [](const QString& narod) {
        return narod.isEmpty() || narod == QLatin1String("CZE") || narod == QLatin1String("SVK");
    };
    const bool ceskyKlub = cesky(k.narod);
    if (VypadaPoskozene(k.nazev, ceskyKlub))
        varuj(QStringLiteral("Název klubu „%1“ vypadá jako poškozený chybnou znakovou sadou; "
                             "je ponechán tak, jak je v souboru.")
                  .arg(k.nazev));

    for (int a = 0; a < k.sportovci.size(); ++a) {
        const LenexSportovec& s = k.sportovci[a];
        // An athlete is checked as Czech when either the club or the athlete is.
        if (VypadaPoskozene(s.prijmeni + QLatin1Char(' ') + s.jmeno, ceskyKlub || cesky(s.narod)))
            varuj(QStringLiteral("Jméno „%1 %2“ (klub „%3“) vypadá jako poškozené chybnou "
                                 "znakovou sadou; je ponecháno tak, jak je v souboru.")
                      .arg(s.prijmeni, s.jmeno, k.nazev));
        for (const LenexPrihlaska& e : s.prihlasky) {
            PolozkaImportu p;
            p.klub = index;
            p.sportovec = a;
            p.prijmeni = JmenoDoSeznamu(s.prijmeni);
            p.jmeno = JmenoDoSeznamu(s.jmeno);
            // Without a birth year, rocnik stays empty and roky stays empty, so prihlaska skips an
            // individual entry as ChybiRocnik.
            p.rocnik = s.rokNarozeni > 0 ? QString::number(s.rokNarozeni) : QString();
            Plavec plavec;
            plavec.pohlavi = s.pohlavi;
            if (s.rokNarozeni > 0)
                plavec.roky.append(s.rokNarozeni);
            prihlaska(p, k, e, plavec);
        }
    }
    for (int r = 0; r < k.stafety.size(); ++r) {
        const LenexStafeta& s = k.stafety[r];
        for (const LenexPrihlaska& e : s.prihlasky) {
            PolozkaImportu p;
            p.klub = index;
            p.stafeta = r;
            // The team under the club's name, until its swimmers are known.
            p.prijmeni = JmenoDoSeznamu(ki.prirazeni.nazev);
            // A team number above 1 is appended, so a club's second team is shown under the club's
            // name followed by " 2".
            if (s.cislo > 1)
                p.prijmeni += QLatin1Char(' ') + QString::number(s.cislo);
            Plavec plavec;
            // Birth years are left empty here; clenoveStafety fills them from the leg swimmers.
            plavec.pohlavi = s.pohlavi;
            prihlaska(p, k, e, plavec);
        }
    }
}

// Takes the group named by the entry, else the event's only group; when several groups share that
// id, the last one wins. A group that sums ages gives way to the relay's own age range. Ages turn
// into birth years from m_rok: with m_rok 2024, ages 11 to 12 give years 2012 to 2013. A negative
// age is an open bound, and with both bounds open there is no group at all.
std::optional<Roky> Prirazovac::rokySkupiny(const LenexUdalost& u, const LenexPrihlaska& e,
                                            const LenexStafeta* s) const {
    const LenexVekovaSkupina* skupina = nullptr;
    for (const LenexVekovaSkupina& g : u.skupiny)
        if (g.id == e.skupinaId)
            skupina = &g;
    if (!skupina && u.skupiny.size() == 1)
        skupina = &u.skupiny.first();
    int vekOd = -1;
    int vekDo = -1;
    if (skupina && !skupina->soucetVeku) {
        vekOd = skupina->vekOd;
        vekDo = skupina->vekDo;
    } else if (s) {
        vekOd = s->vekOd;
        vekDo = s->vekDo;
    }
    if (vekOd < 0 && vekDo < 0)
        return std::nullopt;
    Roky r;
    if (vekDo >= 0)
        r.od = m_rok - vekDo;
    if (vekOd >= 0)
        r.doRoku = m_rok - vekOd;
    return r;
}

// Keeps the legs whose order is at least 1, sorted by order. The legs must run 1, 2, 3… without
// gaps, so legs 1, 2, 4 fail with "úsek 3 štafety nemá plavce". Each leg's swimmer must be in the
// same club and have a birth year, and the number of legs must equal the event's count. On failure
// the item is skipped as NeuplnaStafeta and false is returned; on success the names and years are
// joined with ";" and p.useky holds indices into the club's athletes.
bool Prirazovac::clenoveStafety(PolozkaImportu& p, const LenexKlub& k, const LenexPrihlaska& e,
                                const LenexUdalost& u, Plavec& plavec) {
    QList<LenexUsek> useky;
    for (const LenexUsek& usek : e.useky)
        if (usek.poradi >= 1)
            useky.append(usek);
    if (useky.isEmpty()) {
        // No swimmers named yet: a team entry under the club's name.
        plavec.tym = true;
        return true;
    }
    std::sort(useky.begin(), useky.end(),
              [](const LenexUsek& a, const LenexUsek& b) { return a.poradi < b.poradi; });
    QStringList prijmeni, jmena, roky;
    QString chyba;
    for (qsizetype i = 0; i < useky.size() && chyba.isEmpty(); ++i) {
        if (useky[i].poradi != i + 1) {
            chyba = QStringLiteral("úsek %1 štafety nemá plavce").arg(i + 1);
            break;
        }
        const auto plavecUseku =
            std::find_if(k.sportovci.begin(), k.sportovci.end(),
                         [&](const LenexSportovec& a) { return a.id == useky[i].sportovecId; });
        if (plavecUseku == k.sportovci.end()) {
            chyba = QStringLiteral("plavec %1. úseku v klubu chybí").arg(i + 1);
            break;
        }
        if (plavecUseku->rokNarozeni <= 0) {
            chyba = QStringLiteral("plavec %1. úseku (%2 %3) nemá datum narození")
                        .arg(i + 1)
                        .arg(plavecUseku->prijmeni, plavecUseku->jmeno);
            break;
        }
        p.useky.append(int(plavecUseku - k.sportovci.begin()));
        prijmeni.append(JmenoDoSeznamu(plavecUseku->prijmeni));
        jmena.append(JmenoDoSeznamu(plavecUseku->jmeno));
        roky.append(QString::number(plavecUseku->rokNarozeni));
        plavec.roky.append(plavecUseku->rokNarozeni);
    }
    if (chyba.isEmpty() && useky.size() != u.pocetUseku)
        chyba = QStringLiteral("uvedených plavců %1, potřebných %2")
                    .arg(useky.size())
                    .arg(u.pocetUseku);
    if (!chyba.isEmpty()) {
        vynech(p, DuvodVynechani::NeuplnaStafeta,
               QStringLiteral("Neúplná štafeta: ") + chyba + QLatin1Char('.'));
        return false;
    }
    p.prijmeni = prijmeni.join(QLatin1Char(';'));
    p.jmeno = jmena.join(QLatin1Char(';'));
    p.rocnik = roky.join(QLatin1Char(';'));
    return true;
}

// Takes the item and swimmer by value and either stores them or skips them with one reason. The
// checks run in this order: event, withdrawal, round, style, discipline, legs or year, gender,
// category, choice, editor check, duplicate, closed event.
void Prirazovac::prihlaska(PolozkaImportu p, const LenexKlub& k, const LenexPrihlaska& e,
                           Plavec plavec) {
    p.radek = e.radek;
    p.udalostSouboruId = e.udalostId;
    // An unreadable time only warns; the entry goes on without a time.
    const std::optional<double> cas = TypyLenexu::CasPrihlasky(e.cas);
    p.cas = cas.value_or(BezCasu);
    if (!cas)
        varuj(QStringLiteral("Čas přihlášky „%1“ na řádku %2 nelze přečíst; přihláška bude "
                             "bez času.")
                  .arg(e.cas)
                  .arg(e.radek));

    const LenexUdalost* u = m_udalostiSouboru.value(e.udalostId);
    if (!u)
        return vynech(p, DuvodVynechani::NeznamaUdalost,
                      QStringLiteral("Disciplína s číslem %1 v souboru není.").arg(e.udalostId));
    p.udalostSouboru = TextUdalosti(*u);
    const LenexStafeta* stafeta = p.jeStafeta() ? &k.stafety[p.stafeta] : nullptr;
    // A gender other than M, F or X is taken from the file's event.
    if (plavec.pohlavi != QLatin1String("M") && plavec.pohlavi != QLatin1String("F") &&
        plavec.pohlavi != QLatin1String("X"))
        plavec.pohlavi = u->pohlavi;

    // This comes after the event lookup, so even a withdrawn entry shows the file's event text.
    if (Odhlasena(e.stav))
        return vynech(p, DuvodVynechani::Odhlasena,
                      QStringLiteral("Přihláška je v souboru odhlášená (%1).").arg(e.stav));
    switch (TypyLenexu::Kolo(u->kolo, u->predchoziId)) {
    case TypyLenexu::DruhKola::Prvni:
        break;
    case TypyLenexu::DruhKola::Vyssi:
        return vynech(p, DuvodVynechani::VyssiKolo,
                      QStringLiteral("Přihlášky se zadávají jen do prvního kola (v souboru je "
                                     "kolo %1).")
                          .arg(u->kolo));
    case TypyLenexu::DruhKola::Neznamy:
        return vynech(p, DuvodVynechani::NeznameKolo,
                      QStringLiteral("Kolo „%1“ program nezná.").arg(u->kolo));
    }
    const QString styl = TypyLenexu::ZkratkaZpusobu(u->zpusob);
    if (styl.isEmpty())
        return vynech(p, DuvodVynechani::NeznamyZpusob,
                      QStringLiteral("Způsob plavání „%1“ program nezná.").arg(u->zpusob));
    // The file key uses the total length, so 4 legs of 50 give length 200 with 4 members; max(1,
    // …) keeps an event with no leg count at its own length, and single events get 0 members.
    const QString klicDiscipliny =
        KlicDiscipliny(u->delka * std::max(1, u->pocetUseku), u->pocetUseku, styl);
    const QList<const Udalost*> vDiscipline = m_podleDiscipliny.value(klicDiscipliny);
    if (vDiscipline.isEmpty())
        return vynech(
            p, DuvodVynechani::ChybiDisciplina,
            m_vRegistru.contains(klicDiscipliny)
                ? QStringLiteral("Disciplína %1 není v rozpisu závodů.").arg(TextDiscipliny(*u))
                : QStringLiteral("Disciplína %1 není v registru disciplín ani v "
                                 "rozpisu závodů.")
                      .arg(TextDiscipliny(*u)));

    // Relays take their birth years from the leg swimmers; an individual entry needs its own year.
    if (stafeta) {
        if (!clenoveStafety(p, k, e, *u, plavec))
            return;
    } else if (plavec.roky.isEmpty()) {
        return vynech(p, DuvodVynechani::ChybiRocnik,
                      QStringLiteral("Plavec nemá v souboru datum narození, takže nelze "
                                     "určit kategorii."));
    }
    // Worked out after the legs, because the relay's own age range is the fallback.
    plavec.skupina = rokySkupiny(*u, e, stafeta);

    QList<const Udalost*> kandidati;
    for (const Udalost* c : vDiscipline)
        if (PripoustiPohlavi(*c, plavec.pohlavi))
            kandidati.append(c);
    if (kandidati.isEmpty())
        return vynech(p, DuvodVynechani::ChybiKategorie,
                      QStringLiteral("Disciplína %1 není v rozpisu pro %2.")
                          .arg(TextDiscipliny(*u), plavec.pohlavi == QLatin1String("F")
                                                       ? QStringLiteral("ženy")
                                                       : QStringLiteral("muže")));
    // A team without leg swimmers fits a category when its age group lies inside the category's
    // years, or when it has no group. Otherwise every birth year must fit, so legs born in 2010
    // and 2013 need a category admitting both.
    QList<const Udalost*> vhodne;
    for (const Udalost* c : kandidati) {
        const Roky r = RokyKategorie(*c);
        const bool pripousti = plavec.tym ? (!plavec.skupina || r.obsahuje(*plavec.skupina))
                                          : std::all_of(plavec.roky.begin(), plavec.roky.end(),
                                                        [&](int rok) { return r.obsahuje(rok); });
        if (pripousti)
            vhodne.append(c);
    }
    if (vhodne.isEmpty())
        return vynech(p, DuvodVynechani::ChybiKategorie,
                      plavec.tym
                          ? QStringLiteral("Věková skupina štafety nespadá do kategorie žádné "
                                           "disciplíny %1 v rozpisu.")
                                .arg(TextDiscipliny(*u))
                          : QStringLiteral("%1 %2 nespadá do kategorie žádné disciplíny %3 "
                                           "v rozpisu.")
                                .arg(plavec.roky.size() == 1 ? QStringLiteral("Ročník")
                                                             : QStringLiteral("Ročníky"),
                                     p.rocnik, TextDiscipliny(*u)));
    // The file's age group picks among categories that all admit the swimmer.
    if (vhodne.size() > 1 && plavec.skupina) {
        // Narrowed only when exactly one category equals the group; otherwise every fitting
        // category stays open to choice.
        QList<const Udalost*> presne;
        for (const Udalost* c : vhodne)
            if (RokyKategorie(*c) == *plavec.skupina)
                presne.append(c);
        if (presne.size() == 1)
            vhodne = presne;
    }

    // One fitting category is taken directly. Several become a choice keyed by file event and
    // candidate ids, e.g. "7|31,32". A stored choice of -1 means not chosen, 0 means leave out,
    // and a positive value is the event; a saved event no longer among the candidates is reset to
    // -1.
    if (vhodne.size() == 1) {
        p.udalostId = vhodne.first()->id;
    } else {
        QStringList cisla;
        for (const Udalost* c : vhodne)
            cisla.append(QString::number(c->id));
        p.volba = QString::number(u->id) + QLatin1Char('|') + cisla.join(QLatin1Char(','));
        if (!m_indexVolby.contains(p.volba)) {
            VolbaImportu v;
            v.klic = p.volba;
            v.popis = p.udalostSouboru;
            for (const Udalost* c : vhodne) {
                v.udalosti.append(c->id);
                v.textyUdalosti.append(c->text());
            }
            v.zvolena = m_volby.udalosti.value(p.volba, -1);
            if (v.zvolena > 0 && !v.udalosti.contains(v.zvolena))
                v.zvolena = -1;
            m_indexVolby.insert(p.volba, int(m_nahled.volby.size()));
            m_nahled.volby.append(v);
        }
        VolbaImportu& v = m_nahled.volby[m_indexVolby.value(p.volba)];
        ++v.pocet;
        if (v.zvolena < 0)
            return vynech(p, DuvodVynechani::Nejasna,
                          QStringLiteral("Hodí se do více disciplín rozpisu; vyberte, do které."));
        if (v.zvolena == 0)
            return vynech(p, DuvodVynechani::Vynechana,
                          QStringLiteral("Podle volby se do žádné disciplíny nezařazuje."));
        p.udalostId = v.zvolena;
    }
    // udalostId is either the single category or a chosen id that was checked to be among the
    // candidates, so cil is found in vhodne.
    const Udalost* cil = nullptr;
    for (const Udalost* c : vhodne)
        if (c->id == p.udalostId)
            cil = c;

    if (!plavec.tym) {
        // The entry editor's own checks, so that every stored entry could have been typed.
        UdajePrihlasky udaje;
        udaje.klubId = 1; // a club is always given; a new one gets its number when stored
        udaje.prijmeni = p.prijmeni;
        udaje.jmeno = p.jmeno;
        udaje.rocnik = p.rocnik;
        const ZamitnutiPrihlasky z = ZkontrolujUdaje(udaje, *cil);
        if (!z.plati())
            return vynech(p, DuvodVynechani::Kontrola, z.zprava);
    }

    // A new club is keyed by its abbreviation, so file clubs that share one new club also share
    // their duplicate keys.
    const KlubPrirazeni& klub = m_nahled.kluby[p.klub].prirazeni;
    const QString klicKlubu =
        klub.klubId > 0 ? QString::number(klub.klubId) : QStringLiteral("nový ") + klub.zkratka;
    const QString klic =
        CilImportu::KlicPrihlasky(klicKlubu, p.prijmeni, p.jmeno, p.rocnik, p.udalostId);
    // Checked first against the meet's entries, then against entries accepted earlier from this
    // file; the key is recorded only once the entry has passed both checks.
    if (m_cil.prihlasky.contains(klic))
        return vynech(p, DuvodVynechani::Duplicita,
                      QStringLiteral("Stejná přihláška do %1 už v závodě je.").arg(cil->text()));
    if (m_prijate.contains(klic))
        return vynech(p, DuvodVynechani::Duplicita,
                      QStringLiteral("Přihláška do %1 se v souboru opakuje.").arg(cil->text()));
    m_prijate.insert(klic);
    p.vysvetleni = cil->text();
    // The heats of such an event no longer follow its entries: the entry editor adds one
    // there as a late entry and says so; the import does the same, when asked to.
    const bool maVysledky = m_cil.sVysledky.contains(cil->id);
    // uzavrenaUdalost is set before any skip so that udalosti() can still list the closed event.
    // Without the late-entry option the entry is skipped with its reason; with it, the entry is
    // stored with a note.
    if (maVysledky || m_cil.rozlosovane.contains(cil->id)) {
        p.uzavrenaUdalost = cil->id;
        const QString stav =
            maVysledky ? QStringLiteral("již má výsledky") : QStringLiteral("je již rozlosovaná");
        if (!m_volby.pozdniPrihlasky) {
            vynech(p, maVysledky ? DuvodVynechani::MaVysledky : DuvodVynechani::Rozlosovana,
                   QStringLiteral("Disciplína %1 %2; přihláška se uloží jen jako pozdní.")
                       .arg(cil->text(), stav));
            return;
        }
        p.vysvetleni += QStringLiteral(" – pozdní přihláška, disciplína %1").arg(stav);
    }
    m_nahled.polozky.append(p);
}

} // namespace

namespace {

// Each athlete of the file against the register; two athletes of the file that are one new
// swimmer (the same licence, or the same names and year in the same club) make one.
void PriradVsechnySportovce(NahledImportu& n, const LenexSoubor& soubor, const CilImportu& cil,
                            const VolbyImportu& volby) {
    // Keys of new swimmers mapped to their index in n.sportovci; the loop runs only over clubs
    // present both in the file and in the preview.
    QHash<QString, int> noviPodleKlice;
    for (int k = 0; k < soubor.kluby.size() && k < n.kluby.size(); ++k) {
        const KlubImportu& klub = n.kluby[k];
        const QList<LenexSportovec>& sportovci = soubor.kluby[k].sportovci;
        for (int a = 0; a < sportovci.size(); ++a) {
            const Plavec zeSouboru =
                PlavecZeSouboru(sportovci[a], klub.prirazeni.klubId, soubor.kluby[k].narod);
            SportovecImportu s = PriradSportovce(zeSouboru, cil.plavci);
            s.klub = k;
            s.sportovec = a;
            // The register's own checks; a club to be created stands in by a placeholder.
            Plavec kontrola = zeSouboru;
            kontrola.klubId = std::max(1, kontrola.klubId);
            // A new swimmer without a birth year, or one failing the register's checks, is given a
            // vynechano text instead of being stored.
            if (s.shoda == ShodaSportovce::Novy) {
                if (zeSouboru.rocnik <= 0)
                    s.vynechano = QStringLiteral("Plavec nemá v souboru datum narození.");
                else if (const ChybaPlavce chyba = ZkontrolujPlavce(kontrola, cil.dnes);
                         !chyba.plati())
                    s.vynechano = chyba.zprava;
            }
            // Keys for new swimmers: the licence ("r:" plus its number) comes first, then club,
            // case-folded names and year, with a new club keyed by "n:" plus its abbreviation. A
            // match on either key marks the athlete Opakovany and points to the earlier one; only
            // athletes still new record all their keys.
            if (s.ulozi() && s.shoda == ShodaSportovce::Novy) {
                const QString klicKlubu = klub.prirazeni.klubId > 0
                                              ? QString::number(klub.prirazeni.klubId)
                                              : QStringLiteral("n:") + klub.prirazeni.zkratka;
                const QString jmena = zeSouboru.prijmeni.toCaseFolded() + u'|' +
                                      zeSouboru.jmeno.toCaseFolded() + u'|' +
                                      QString::number(zeSouboru.rocnik);
                QStringList klice{klicKlubu + u'|' + jmena};
                if (!zeSouboru.regCislo.isEmpty())
                    klice.prepend(QStringLiteral("r:") + zeSouboru.regCislo);
                for (const QString& klic : std::as_const(klice))
                    if (noviPodleKlice.contains(klic)) {
                        s.shoda = ShodaSportovce::Opakovany;
                        s.predchozi = noviPodleKlice.value(klic);
                        break;
                    }
                if (s.shoda == ShodaSportovce::Novy)
                    for (const QString& klic : std::as_const(klice))
                        noviPodleKlice.insert(klic, int(n.sportovci.size()));
            }
            // A differing register swimmer is updated only when the user ticked it by its key.
            s.aktualizovat =
                s.shoda == ShodaSportovce::Rozdilny && volby.aktualizovatPlavce.contains(s.klic());
            n.sportovci.append(s);
        }
    }
}

} // namespace

namespace {

// The file's sessions with their events, and whether the meet can take them.
void PriradCasti(NahledImportu& n, const LenexSoubor& soubor, const CilImportu& cil,
                 const VolbyImportu& volby) {
    // Every session is listed, but only the first failing check sets nelzePrevzitCasti; the later
    // ones are skipped while a message stands. Numbers below 1 or repeated numbers fail.
    QSet<int> cisla;
    for (const LenexZasedani& z : soubor.zasedani) {
        CastImportu c;
        c.cast.cislo = z.cislo;
        c.cast.datum = z.datum;
        c.cast.zacatek = z.zacatek;
        c.cast.rozcvicka = z.rozcvicka;
        c.cast.nazev = z.nazev;
        for (const LenexUdalost& u : soubor.udalosti)
            if (u.zasedani == z.cislo)
                c.udalosti.append(TextUdalosti(u) +
                                  (u.zacatek.isValid()
                                       ? QStringLiteral(" – ") + u.zacatek.toString(u"H:mm")
                                       : QString()));
        if (n.nelzePrevzitCasti.isEmpty()) {
            if (z.cislo < 1 || cisla.contains(z.cislo))
                n.nelzePrevzitCasti = QStringLiteral("Části v souboru nemají různá čísla.");
            else if (!z.datum.isValid())
                n.nelzePrevzitCasti = QStringLiteral("Část %1 v souboru nemá datum.").arg(z.cislo);
            else if (cil.prvniDen.isValid() &&
                     (z.datum < cil.prvniDen || z.datum > cil.posledniDen))
                n.nelzePrevzitCasti =
                    QStringLiteral("Datum části %1 v souboru (%2) neleží ve dnech závodu.")
                        .arg(z.cislo)
                        .arg(z.datum.toString(u"dd.MM.yyyy"));
            else if (z.rozcvicka.isValid() && z.zacatek.isValid() && z.rozcvicka > z.zacatek)
                n.nelzePrevzitCasti =
                    QStringLiteral("Rozcvička části %1 v souboru začíná po jejím začátku.")
                        .arg(z.cislo);
        }
        cisla.insert(z.cislo);
        n.casti.append(c);
    }
    // An empty file, or a meet that already has sessions, overrides any earlier message.
    if (n.casti.isEmpty())
        n.nelzePrevzitCasti = QStringLiteral("Soubor neobsahuje části závodu.");
    else if (cil.maCasti)
        n.nelzePrevzitCasti = QStringLiteral("Závod už má své části závodu.");
    // Sessions are taken over only when the user asked and nothing blocks it.
    n.prevzitCasti = volby.prevzitCasti && n.nelzePrevzitCasti.isEmpty();
    n.prvniDenZavodu = cil.prvniDen;
    // Maps each stored item's meet event to the session of its file event; the first item wins,
    // and session 0 or an unknown file event is skipped.
    QHash<int, int> zasedaniUdalosti;
    for (const LenexUdalost& u : soubor.udalosti)
        zasedaniUdalosti.insert(u.id, u.zasedani);
    for (const PolozkaImportu& p : std::as_const(n.polozky))
        if (p.ulozi() && !n.castUdalosti.contains(p.udalostId) &&
            zasedaniUdalosti.value(p.udalostSouboruId) > 0)
            n.castUdalosti.insert(p.udalostId, zasedaniUdalosti.value(p.udalostSouboruId));
}

} // namespace

// The order matters: the athlete step reads the clubs' assignments and the session step reads the
// items, and both come from the first step.
NahledImportu PriradPrihlasky(const LenexSoubor& soubor, const CilImportu& cil,
                              const VolbyImportu& volby) {
    NahledImportu n = Prirazovac(soubor, cil, volby).prirad();
    PriradVsechnySportovce(n, soubor, cil, volby);
    PriradCasti(n, soubor, cil, volby);
    // For a file without entries: jenPlavci holds when there are athletes and no results, and
    // bezPrihlasek says which case applies.
    if (soubor.pocetPrihlasek() == 0) {
        n.jenPlavci = soubor.pocetVysledku == 0 && !n.sportovci.isEmpty();
        n.bezPrihlasek = soubor.pocetVysledku > 0
                             ? QStringLiteral("Soubor obsahuje výsledky, ne přihlášky.")
                         : n.jenPlavci ? QStringLiteral("Soubor obsahuje plavce bez přihlášek.")
                                       : QStringLiteral("Soubor neobsahuje žádné přihlášky.");
    }
    return n;
}

// Counts stored athletes that will be created as new swimmers.
int NahledImportu::pocetNovychPlavcu() const {
    return int(std::count_if(sportovci.begin(), sportovci.end(), [](const SportovecImportu& s) {
        return s.ulozi() && s.shoda == ShodaSportovce::Novy;
    }));
}

int NahledImportu::pocetAktualizovanychPlavcu() const {
    return int(std::count_if(sportovci.begin(), sportovci.end(), [](const SportovecImportu& s) {
        return s.ulozi() && s.aktualizovat;
    }));
}

// Linear search for an athlete by club and file index; gives -1 when none matches.
int NahledImportu::indexSportovce(int klub, int sportovec) const {
    for (int i = 0; i < sportovci.size(); ++i)
        if (sportovci[i].klub == klub && sportovci[i].sportovec == sportovec)
            return i;
    return -1;
}
