/*
 * Keeps one Dotaz that lists the entries of one event, joined to their clubs for the abbreviation,
 * and rebuilds its SQL from the fixed SELECT plus one ORDER BY clause of klauzule.
 * ZobrazDisciplinu, SeradPodle and NastavFiltr each change one setting and leave the other two
 * alone. The constructor never opens the query; ZobrazDisciplinu does. lzeOdhlasit and
 * lzeOdstranit judge the current row. The static Odhlas and Odstran write through the entries
 * repository, whose statements check the same conditions again.
 */
#include "entries/PrihlaskyDiscipliny.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QHash>

namespace {

// The trailing line break keeps the appended ORDER BY apart from the last condition; without it
// the text would end in "K.IDORDER BY".
const char* const SqlSeznamu = "SELECT P.ID, P.Prijmeni, P.Jmeno, P.Rocnik, P.KlubID, K.Zkratka,"
                               " P.VyslRozlos, P.VyssiKolo, P.Cas, P.Draha, P.Rozplavba, P.VyslCas"
                               " FROM Prihlasky P, Obecne.Kluby K"
                               " WHERE P.RozpDiscID = :paramRozpDiscID AND P.KlubID = K.ID\n";

// Names and abbreviations in Czech order; equal rows stay in the order of entry.
const QHash<QString, QString>& klauzule() {
    // Every clause ends in P.ID, so rows equal in the other keys come back in one fixed order on
    // every read; Rocnik also sorts by entry time within a year.
    static const QHash<QString, QString> k = {
        {"Zkratka", "ORDER BY K.Zkratka COLLATE CZ, P.Prijmeni COLLATE CZ, P.Jmeno COLLATE CZ, "
                    "P.ID"},
        {"Prijmeni", "ORDER BY P.Prijmeni COLLATE CZ, P.Jmeno COLLATE CZ, P.ID"},
        {"Jmeno", "ORDER BY P.Jmeno COLLATE CZ, P.Prijmeni COLLATE CZ, P.ID"},
        {"Rocnik", "ORDER BY P.Rocnik, P.Cas, P.ID"},
        {"Cas", "ORDER BY P.Cas, P.ID"},
        {"VyslRozlos", "ORDER BY P.VyslRozlos DESC, P.ID"},
        {"Rozplavba", "ORDER BY P.Rozplavba, P.Draha, P.ID"},
        {"Draha", "ORDER BY P.Draha, P.Rozplavba, P.ID"},
    };
    return k;
}

// The status each filter shows, by its number (Vsechny shows every row and has none).
const StavPrihlasky StavyFiltru[] = {StavPrihlasky::Neznamy,     StavPrihlasky::Zavodnik,
                                     StavPrihlasky::Nahradnik,   StavPrihlasky::Odhlaseny,
                                     StavPrihlasky::Postupujici, StavPrihlasky::Neurceny};

} // namespace

// Obecne is attached under that name so that Obecne.Kluby in the SELECT resolves. The event
// parameter starts at 0 and the order at Zkratka, and the query is left closed.
PrihlaskyDiscipliny::PrihlaskyDiscipliny(TData& data, QObject* parent)
    : QObject(parent), m_dotaz(new Dotaz(data.cestaZavodu(), QString(), this)),
      m_razeni(KlauzuleRazeni(QStringLiteral("Zkratka"))) {
    m_dotaz->pripoj(QStringLiteral("Obecne"), data.cestaObecne());
    m_dotaz->nastavParametr(QStringLiteral("paramRozpDiscID"), 0);
    nastavSql();
}

void PrihlaskyDiscipliny::nastavSql() {
    m_dotaz->nastavSql(QString::fromUtf8(SqlSeznamu) + m_razeni);
}

// Close, rebind and open run in this order. The early return skips a re-read only when the same
// event is already open, so ZobrazDisciplinu(0) right after construction still opens the list.
void PrihlaskyDiscipliny::ZobrazDisciplinu(int rozpDiscId) {
    if (rozpDiscId == m_rozpDiscId && m_dotaz->jeOtevren())
        return;
    m_rozpDiscId = rozpDiscId;
    m_dotaz->zavri();
    m_dotaz->nastavParametr(QStringLiteral("paramRozpDiscID"), rozpDiscId);
    m_dotaz->otevri();
}

void PrihlaskyDiscipliny::ObnovPrihlasky() {
    // The ID is taken before the re-read. An empty list gives an invalid QVariant, and then no
    // search follows.
    const QVariant id = m_dotaz->prazdny() ? QVariant() : m_dotaz->hodnota(QStringLiteral("ID"));
    m_dotaz->znovu();
    if (id.isValid())
        m_dotaz->najdi(QStringLiteral("ID"), id);
}

bool PrihlaskyDiscipliny::SeradPodle(const QString& pole) {
    const QString klauzule = KlauzuleRazeni(pole);
    if (klauzule.isEmpty())
        return false;
    m_razeni = klauzule;
    // A closed query stays closed with the new SQL; an open one is reopened on the same event.
    const bool otevren = m_dotaz->jeOtevren();
    m_dotaz->zavri();
    nastavSql();
    if (otevren)
        m_dotaz->otevri();
    return true;
}

void PrihlaskyDiscipliny::NastavFiltr(int filtr) {
    // A number outside the enum falls back to every entry; for example, 9 or -1 shows all rows.
    if (filtr < Vsechny || filtr > Neurceni)
        filtr = Vsechny;
    m_filtr = filtr;
    // Each other choice indexes StavyFiltru by its enum value, so the two must keep the same
    // order. For example, Odhlaseni is 3, StavyFiltru[3] is Odhlaseny, and the filter keeps rows
    // with the letter 'O'.
    if (filtr == Vsechny)
        m_dotaz->zrusFiltr();
    else
        m_dotaz->nastavFiltr(QStringLiteral("VyslRozlos"), KodStavu(StavyFiltru[filtr]));
}

bool PrihlaskyDiscipliny::lzeOdhlasit() const {
    if (m_dotaz->prazdny())
        return false;
    // This is the rule of the repository's withdrawal statement: a 'Z' or 'N' letter and VyslCas
    // 0. The write tests it again in its WHERE, so a row changed since this check is left as it
    // is.
    const StavPrihlasky stav = StavZKodu(m_dotaz->text(QStringLiteral("VyslRozlos")));
    return (stav == StavPrihlasky::Zavodnik || stav == StavPrihlasky::Nahradnik) &&
           m_dotaz->desetinne(QStringLiteral("VyslCas")) == 0;
}

bool PrihlaskyDiscipliny::lzeOdstranit() const {
    return !m_dotaz->prazdny() && m_dotaz->desetinne(QStringLiteral("VyslCas")) == 0;
}

QString PrihlaskyDiscipliny::TextStatusu(const QString& vyslRozlos) {
    switch (StavZKodu(vyslRozlos)) {
    case StavPrihlasky::Nahradnik:
        return QStringLiteral("Náhr.");
    case StavPrihlasky::Zavodnik:
        return QStringLiteral("Záv.");
    case StavPrihlasky::Odhlaseny:
        return QStringLiteral("Odhl.");
    case StavPrihlasky::Postupujici:
        return QStringLiteral("Post.");
    case StavPrihlasky::Neurceny:
        return QStringLiteral("Neurč.");
    case StavPrihlasky::Neznamy:
        break;
    }
    return QStringLiteral("---");
}

QString PrihlaskyDiscipliny::KlauzuleRazeni(const QString& pole) {
    return klauzule().value(pole);
}

bool PrihlaskyDiscipliny::Odhlas(TData& data, int prihlaskaId) {
    // A repository made for this one call. The result is false when the row no longer meets the
    // condition.
    return RepozitarPrihlasek(data.cestaZavodu()).odhlas(prihlaskaId);
}

bool PrihlaskyDiscipliny::Odstran(TData& data, int prihlaskaId) {
    return RepozitarPrihlasek(data.cestaZavodu()).odstran(prihlaskaId);
}
