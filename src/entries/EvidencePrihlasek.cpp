/*
 * Backs the entry editor. The constructor loads the schedule's events once and opens the entry
 * list; the list's computed DiscFullText column and its sorted single-row refresh both depend on
 * that event list, and the refresh also needs PredchaziVSeznamu to match the statement's ORDER BY.
 * uloz runs its checks in a fixed order (event number, event in schedule, field checks, duplicate,
 * mode) and only then writes through RepozitarPrihlasek inside Editace::ProvedUlozeni. Base times
 * from the points table are cached per event for the object's life.
 */
#include "entries/EvidencePrihlasek.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarUdalosti.h"
#include "register/VypocetWP.h"
#include "store/Cesky.h"
#include "store/Dotaz.h"
#include "store/Editace.h"
#include "zavod/TData.h"

namespace {

// The statement is kept without its order, so the single-row refresh can append "AND P.ID = :ID"
// to the same column list.
constexpr const char* SeznamPrihlasek =
    "SELECT P.ID, P.Prijmeni, P.Jmeno, P.Rocnik, P.RozpDiscID, P.Cas,"
    " P.KlubID, K.Zkratka, K.Zkratka || ' - ' || K.Nazev AS KlubText"
    " FROM Prihlasky P, Obecne.Kluby K"
    " WHERE P.KlubID = K.ID";
// PredchaziVSeznamu must compare the same keys in the same order. If one changes without the
// other, a refreshed row lands somewhere other than where a reopened list puts it.
constexpr const char* PoradiPrihlasek =
    " ORDER BY K.Zkratka COLLATE CZ, P.Prijmeni COLLATE CZ, P.Jmeno COLLATE CZ, P.ID";

// The statement's order in memory: a missing text first, as the engine puts NULL.
int porovnejText(const QVariant& a, const QVariant& b) {
    // With one null this returns -1 or 1, so the null sorts first: a null and b "X" give 0 - 1 =
    // -1. Both null give 0, and the next key decides.
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    return Cesky::porovnej(a.toString(), b.toString());
}

} // namespace

// Column positions are looked up by name on each call, so this follows the query's column layout.
// The final ID comparison makes the order strict for rows that are equal in every text.
bool PredchaziVSeznamu(const Dotaz& seznam, const QVariantList& a, const QVariantList& b) {
    for (const char* pole : {"Zkratka", "Prijmeni", "Jmeno"}) {
        const int i = seznam.indexPole(QLatin1String(pole));
        if (const int r = porovnejText(a.at(i), b.at(i)); r != 0)
            return r < 0;
    }
    const int id = seznam.indexPole(QStringLiteral("ID"));
    return a.at(id).toInt() < b.at(id).toInt();
}

EvidencePrihlasek::EvidencePrihlasek(TData& data, QObject* parent)
    : QObject(parent), m_data(data),
      m_udalosti(RepozitarUdalosti(data.cestaZavodu()).vsechnySNazvy(data.cestaObecne())) {
    m_qPrihlasky =
        new Dotaz(data.cestaZavodu(), QLatin1String(SeznamPrihlasek) + PoradiPrihlasek, this);
    m_qPrihlasky->pripoj("Obecne", data.cestaObecne());
    // A saved entry moves within the list in memory: typing the thousandth entry costs what the
    // first did.
    m_qPrihlasky->nastavObnovuRadku(
        QLatin1String(SeznamPrihlasek) + " AND P.ID = :ID",
        [q = m_qPrihlasky](const QVariantList& a, const QVariantList& b) {
            return PredchaziVSeznamu(*q, a, b);
        });
    m_qPrihlasky->pridejPocitanePole("DiscFullText");
    // Fills DiscFullText as "12. " plus the event's description. An event missing from the loaded
    // list still gets "12. " with nothing after it.
    m_qPrihlasky->nastavVypocet([this](RadekDotazu& r) {
        const int id = r.cislo("RozpDiscID");
        const Udalost* u = udalost(id);
        r.nastav("DiscFullText",
                 QString::number(id) + QStringLiteral(". ") + (u ? u->popis() : QString()));
    });
    // Opened last, after the attached database and the hooks it uses are set up.
    m_qPrihlasky->otevri();
    m_qOdstranit = RepozitarPrihlasek::prikazOdstraneni(data.cestaZavodu(), this);
}

QStringList EvidencePrihlasek::textyUdalosti() const {
    QStringList texty;
    for (const Udalost& u : m_udalosti)
        texty.append(u.text());
    return texty;
}

// A linear search over the schedule. It returns a pointer into m_udalosti, which stays valid only
// while that list is not changed.
const Udalost* EvidencePrihlasek::udalost(int id) const {
    for (const Udalost& u : m_udalosti)
        if (u.id == id)
            return &u;
    return nullptr;
}

bool EvidencePrihlasek::lzeZadavat(int udalostId) const {
    const Udalost* u = udalost(udalostId);
    return u && ZadavaSePrihlaska(u->typDiscipliny);
}

// Non-positive IDs give 0 without a query. A table miss is cached as 0 too, so each event reaches
// the points table at most once per object, and a later change of pool length or table is not
// seen.
double EvidencePrihlasek::zakladniCas(int udalostId) {
    if (udalostId <= 0)
        return 0;
    const auto i = m_zakladniCasy.constFind(udalostId);
    if (i != m_zakladniCasy.constEnd())
        return *i;
    const std::optional<RadekBodTabulky> r = NactiRadekBodTabulky(
        m_data.cestaObecne(), m_data.cestaZavodu(), udalostId, m_data.zavod().delkaBazenu);
    const double zaklad = r ? r->CasovyPredel : 0;
    m_zakladniCasy.insert(udalostId, zaklad);
    return zaklad;
}

// Passing the edited row's own ID excludes it, so saving an unchanged entry is not a duplicate.
// With -1, every matching row counts, and any match makes the result valid.
bool EvidencePrihlasek::jeDuplicitni(const UdajePrihlasky& p, int udalostId, int vlastniId) const {
    const QVariant nalezeno = Dotaz::hodnota(
        m_data.cestaZavodu(),
        "SELECT ID FROM Prihlasky"
        " WHERE KlubID = :paramKlubID AND UPPER(TRIM(Prijmeni)) = UPPER(TRIM(:paramPrijmeni))"
        " AND UPPER(TRIM(Jmeno)) = UPPER(TRIM(:paramJmeno))"
        " AND TRIM(Rocnik) = TRIM(:paramRocnik)"
        " AND RozpDiscID = :paramRozpDiscID AND ID <> :paramID",
        {{"paramKlubID", p.klubId},
         {"paramPrijmeni", p.prijmeni},
         {"paramJmeno", p.jmeno},
         {"paramRocnik", p.rocnik},
         {"paramRozpDiscID", udalostId},
         {"paramID", vlastniId}});
    return nalezeno.isValid();
}

EvidencePrihlasek::Ulozeni EvidencePrihlasek::uloz(int rezim, const UdajePrihlasky& p) {
    const auto odmitni = [](const QString& zprava, PolePrihlasky pole) {
        return Ulozeni{false, pole, VysledekOperace::varovani(zprava)};
    };

    // An item whose text has no leading "N. " gives 0 and is refused as a bad event before
    // anything else is checked.
    const int udalostId = CisloUdalosti(p.udalostText);
    if (udalostId == 0)
        return odmitni(TextyPrihlasky::ChybaDiscipliny, PolePrihlasky::Disciplina);
    const Udalost* u = udalost(udalostId);
    if (!u)
        return odmitni(TextyPrihlasky::ChybaRozpisu, PolePrihlasky::Disciplina);
    const ZamitnutiPrihlasky z = ZkontrolujUdaje(p, *u);
    if (!z.plati())
        return odmitni(z.zprava, z.pole);

    // In editing, the list's current row is the one updated. With an empty list there is no row,
    // so aktualniId is -1 and the duplicate check excludes nothing.
    const bool maRadek = !m_qPrihlasky->prazdny();
    const int aktualniId = maRadek ? m_qPrihlasky->cislo("ID") : -1;
    if (jeDuplicitni(p, udalostId, rezim == Editace::Opravovani && maRadek ? aktualniId : -1))
        return odmitni(TextyPrihlasky::Duplicita, PolePrihlasky::Prijmeni);
    // Any other mode is refused only after the checks, so their warnings still show first. It
    // comes back as a cancellation with no focus box.
    if (rezim != Editace::Pridavani && rezim != Editace::Opravovani)
        return {false, PolePrihlasky::Zadne, VysledekOperace::zruseni()};

    // Names and year are trimmed before storage, in line with the trimmed comparison of the
    // duplicate check. An unreadable time becomes BezCasu.
    const ZadaniPrihlasky zadani{p.klubId,           p.prijmeni.trimmed(), p.jmeno.trimmed(),
                                 p.rocnik.trimmed(), CasPrihlasky(p.cas),  udalostId};
    // The lambda returns the rows written: 1 after an insert, 1 or 0 for an update as opravZadani
    // reports. ProvedUlozeni builds the result from it.
    VysledekOperace v = Editace::ProvedUlozeni(
        [&] {
            RepozitarPrihlasek repozitar(m_data.cestaZavodu());
            if (rezim == Editace::Pridavani) {
                repozitar.vlozZadani(zadani);
                return 1;
            }
            return repozitar.opravZadani(aktualniId, zadani) ? 1 : 0;
        },
        rezim);
    const bool ulozeno = v.hotovo();
    return {ulozeno, PolePrihlasky::Zadne, std::move(v)};
}
