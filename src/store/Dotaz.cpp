/*
 * Runs SQL on a data directory's connection through a positional prepared query and, for a SELECT,
 * keeps every fetched row in memory with a filtered view and a current row. Named parameters are
 * rewritten to "?" once per statement text, and values are bound by position from the list of
 * names at each run. priprav attaches the other directories and prepares again when the directory,
 * the statement or the connection generation changed. otevri fills m_radky, runs the calculation
 * per row, then builds m_viditelne as indexes into m_radky; every row number a caller sees counts
 * over m_viditelne. predZmenou and zmeneno bracket each replacement of the row set.
 */
#include "store/Dotaz.h"

#include "store/ChybaSouboruDb.h"
#include "store/Databaze.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <optional>

// Text inside quotes is copied unchanged until the same quote character closes it. A colon
// followed by a letter or underscore starts a name running over letters, digits and underscores,
// which becomes one "?". Example: "a = :x AND b = ':y' OR c = :x" gives "a = ? AND b = ':y' OR c =
// ?" with the names x, x. A colon before a digit, as in ":1", is copied as is.
QString PrevedParametry(const QString& sql, QStringList* jmena) {
    QString vysledek;
    vysledek.reserve(sql.size());
    QChar uvozovka;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!uvozovka.isNull()) {
            vysledek += c;
            if (c == uvozovka)
                uvozovka = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            uvozovka = c;
            vysledek += c;
            continue;
        }
        const bool zacatekJmena =
            c == u':' && i + 1 < sql.size() && (sql.at(i + 1).isLetter() || sql.at(i + 1) == u'_');
        if (!zacatekJmena) {
            vysledek += c;
            continue;
        }
        qsizetype j = i + 1;
        while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_'))
            ++j;
        // With a null list only the rewritten text is produced.
        if (jmena)
            jmena->append(sql.mid(i + 1, j - i - 1));
        vysledek += u'?';
        // Set to the name's last character so that the loop's ++i moves to the first character
        // after the name.
        i = j - 1;
    }
    return vysledek;
}

namespace {

// Parameters are kept under the bare name, the form PrevedParametry lists, so ":ID" and "ID" set
// the same value.
QString bezDvojtecky(const QString& jmeno) {
    return jmeno.startsWith(u':') ? jmeno.mid(1) : jmeno;
}

// A QDate is bound as "yyyy-MM-dd" text and a bool as 1 or 0; any other value is bound as given.
QVariant proVazbu(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v;
    }
}

} // namespace

// Unknown fields, or an index past the row's values, give an invalid QVariant.
QVariant RadekDotazu::hodnota(const QString& pole) const {
    const int i = m_dotaz.indexPole(pole);
    return i >= 0 && i < m_hodnoty.size() ? m_hodnoty.at(i) : QVariant();
}

// Setting an unknown field does nothing.
void RadekDotazu::nastav(const QString& pole, const QVariant& hodnota) {
    const int i = m_dotaz.indexPole(pole);
    if (i >= 0 && i < m_hodnoty.size())
        m_hodnoty[i] = hodnota;
}

Dotaz::Dotaz(QObject* parent) : QObject(parent) {}

Dotaz::Dotaz(const QString& adresar, const QString& sql, QObject* parent) : QObject(parent) {
    nastavAdresar(adresar);
    nastavSql(sql);
}

// A new directory forces a new prepare, because the prepared query belongs to the old directory's
// connection.
void Dotaz::nastavAdresar(const QString& adresar) {
    if (adresar == m_adresar)
        return;
    m_adresar = adresar;
    m_pripraven = false;
}

// The name list is cleared first because PrevedParametry only appends to it.
void Dotaz::nastavSql(const QString& sql) {
    if (sql == m_sql)
        return;
    m_sql = sql;
    m_poradiParametru.clear();
    m_sqlPozicni = PrevedParametry(sql, &m_poradiParametru);
    m_pripraven = false;
}

// One entry per schema: naming a schema again replaces its directory. Nothing is attached before
// priprav.
void Dotaz::pripoj(const QString& schema, const QString& adresar) {
    for (auto& p : m_pripojene) {
        if (p.first == schema) {
            p.second = adresar;
            return;
        }
    }
    m_pripojene.append({schema, adresar});
}

// Values stay until replaced; a name the statement never uses is kept but never bound.
void Dotaz::nastavParametr(const QString& jmeno, const QVariant& hodnota) {
    m_parametry.insert(bezDvojtecky(jmeno), hodnota);
}

// Attaching happens on every call, before the early return, so a schema moved to another directory
// is re-attached even while the statement stays prepared. It prepares again when the generation
// moved, that is when some connection was closed since the last prepare.
void Dotaz::priprav() {
    for (const auto& p : m_pripojene)
        Databaze::pripoj(m_adresar, p.first, p.second);
    if (m_pripraven && m_generace == Databaze::generace())
        return;
    m_dotaz = QSqlQuery(Databaze::spojeni(m_adresar));
    // Rows are only read once, front to back, in otevri.
    m_dotaz.setForwardOnly(true);
    if (!m_dotaz.prepare(m_sqlPozicni))
        Databaze::vyhodChybu(Databaze::souborDb(m_adresar), m_dotaz.lastError());
    m_pripraven = true;
    m_generace = Databaze::generace();
}

void Dotaz::spust() {
    priprav();
    // Each listed occurrence is bound at its own position, so a name used twice gets its one value
    // twice; a name never set binds an invalid QVariant.
    for (int i = 0; i < m_poradiParametru.size(); ++i)
        m_dotaz.bindValue(i, proVazbu(m_parametry.value(m_poradiParametru.at(i))));
    if (!m_dotaz.exec()) {
        const QSqlError chyba = m_dotaz.lastError();
        // The query is finished before throwing so it holds no result while the error leaves.
        m_dotaz.finish();
        Databaze::vyhodChybu(Databaze::souborDb(m_adresar), chyba);
    }
}

int Dotaz::proved() {
    spust();
    // Read before finish, which resets the query.
    const int n = m_dotaz.numRowsAffected();
    m_dotaz.finish();
    return n;
}

// If spust fails the row set stays closed with no fields and no position, zmeneno still follows
// predZmenou for the views, and the error is rethrown.
void Dotaz::otevri() {
    emit predZmenou();
    m_radky.clear();
    m_viditelne.clear();
    m_otevren = false;
    try {
        spust();
    } catch (...) {
        m_pole.clear();
        m_indexy.clear();
        m_pozice = -1;
        emit zmeneno();
        throw;
    }
    const QSqlRecord zaznam = m_dotaz.record();
    m_pole.clear();
    m_indexy.clear();
    // Fields are the statement's columns in order, then calculated fields it does not already
    // return. Keys are lowercased so lookups ignore case; a repeated name keeps the later index.
    for (int i = 0; i < zaznam.count(); ++i)
        m_pole.append(zaznam.fieldName(i));
    for (const QString& p : m_pocitana)
        if (!m_pole.contains(p))
            m_pole.append(p);
    for (int i = 0; i < m_pole.size(); ++i)
        m_indexy.insert(m_pole.at(i).toLower(), i);
    const int sloupcuDotazu = zaznam.count();
    while (m_dotaz.next()) {
        QVariantList radek;
        radek.reserve(m_pole.size());
        for (int i = 0; i < sloupcuDotazu; ++i)
            radek.append(m_dotaz.value(i));
        // Calculated fields start invalid and are filled only by the calculation below.
        for (int i = sloupcuDotazu; i < m_pole.size(); ++i)
            radek.append(QVariant());
        m_radky.push_back(std::move(radek));
    }
    // The rows end early when the engine fails on the way (a damaged page, a lock).
    if (m_dotaz.lastError().isValid()) {
        // A failure partway leaves the same empty, closed state as a failed start.
        const QSqlError chyba = m_dotaz.lastError();
        m_dotaz.finish();
        m_radky.clear();
        m_pole.clear();
        m_indexy.clear();
        m_pozice = -1;
        emit zmeneno();
        Databaze::vyhodChybu(Databaze::souborDb(m_adresar), chyba);
    }
    m_dotaz.finish();
    // The calculation runs after the statement is finished, over every fetched row whatever the
    // filter.
    if (m_vypocet) {
        for (auto& radek : m_radky) {
            RadekDotazu r(*this, radek);
            m_vypocet(r);
        }
    }
    m_otevren = true;
    vyfiltruj();
    // The current row is the first visible one, or -1 when the filter or the result leaves none.
    nastavPozici(m_viditelne.empty() ? -1 : 0);
    emit zmeneno();
    emit posunuto(m_pozice);
}

// A closed query emits nothing; parameters and filter are kept.
void Dotaz::zavri() {
    if (!m_otevren)
        return;
    emit predZmenou();
    m_radky.clear();
    m_viditelne.clear();
    m_otevren = false;
    nastavPozici(-1);
    emit zmeneno();
}

// On a closed query this only opens, since zavri then does nothing.
void Dotaz::znovu() {
    zavri();
    otevri();
}

// Repeated names are ignored; a new field appears at the next otevri.
void Dotaz::pridejPocitanePole(const QString& jmeno) {
    if (!m_pocitana.contains(jmeno))
        m_pocitana.append(jmeno);
}

void Dotaz::nastavVypocet(std::function<void(RadekDotazu&)> vypocet) {
    m_vypocet = std::move(vypocet);
}

// Remembers the current statement, so a later nastavSql turns row refresh off until this is called
// again.
void Dotaz::nastavObnovuRadku(const QString& sqlRadku, Poradi predchazi) {
    m_sqlRadku = sqlRadku;
    m_sqlObnovy = m_sql;
    m_predchazi = std::move(predchazi);
}

bool Dotaz::obnovujeRadky() const {
    return m_otevren && m_predchazi && m_sql == m_sqlObnovy && indexPole(QStringLiteral("ID")) >= 0;
}

// The row is read by a separate query on the same directory and schemas with only :ID bound,
// before m_radky changes, so a failing read throws with the rows untouched. Values are copied by
// name in this query's field order; fields the row statement lacks come out invalid before the
// calculation fills them.
void Dotaz::obnovRadek(int id) {
    Dotaz cteni(m_adresar, m_sqlRadku);
    for (const auto& p : m_pripojene)
        cteni.pripoj(p.first, p.second);
    cteni.nastavParametr(QStringLiteral("ID"), id);
    cteni.otevri();
    std::optional<QVariantList> novy;
    if (!cteni.prazdny()) {
        QVariantList radek;
        radek.reserve(m_pole.size());
        for (const QString& pole : std::as_const(m_pole))
            radek.append(cteni.hodnota(pole));
        if (m_vypocet) {
            RadekDotazu r(*this, radek);
            m_vypocet(r);
        }
        novy = std::move(radek);
    }

    // The ID field is assumed present, which obnovujeRadky checks.
    const int idSloupec = indexPole(QStringLiteral("ID"));
    const int puvodniPozice = m_pozice;
    emit predZmenou();
    // The saved row is nearly always the current one; only otherwise is the list searched.
    const int aktualni = fyzickyRadek();
    auto stary = aktualni >= 0 && m_radky[aktualni].at(idSloupec).toInt() == id
                     ? m_radky.begin() + aktualni
                     : std::find_if(m_radky.begin(), m_radky.end(), [&](const QVariantList& r) {
                           return r.at(idSloupec).toInt() == id;
                       });
    // Only the first row with that ID is removed.
    if (stary != m_radky.end())
        m_radky.erase(stary);
    int fyzicky = -1;
    if (novy) {
        // upper_bound needs m_radky already in the order of m_predchazi; a new row goes after rows
        // equal to it. Example: rows "A","B","B","C" and a new "B" give index 3.
        const auto kam = std::upper_bound(m_radky.begin(), m_radky.end(), *novy, m_predchazi);
        fyzicky = int(kam - m_radky.begin());
        m_radky.insert(kam, std::move(*novy));
    }
    vyfiltruj();
    // m_viditelne is built in ascending order, so a binary search finds the row when the filter
    // shows it. Otherwise the old row number is kept within the new count: at 5 of 6 rows, with
    // the row dropped, it becomes 4.
    const auto viditelny = std::lower_bound(m_viditelne.begin(), m_viditelne.end(), fyzicky);
    if (fyzicky >= 0 && viditelny != m_viditelne.end() && *viditelny == fyzicky)
        nastavPozici(int(viditelny - m_viditelne.begin()));
    else
        nastavPozici(m_viditelne.empty() ? -1 : std::clamp(puvodniPozice, 0, pocet() - 1));
    emit zmeneno();
    emit posunuto(m_pozice);
}

// konec and zacatek are both true only when no row is visible; any position resets them.
void Dotaz::nastavPozici(int radek) {
    m_pozice = radek;
    m_konec = m_viditelne.empty();
    m_zacatek = m_viditelne.empty();
}

bool Dotaz::prvni() {
    return naRadek(0);
}

bool Dotaz::posledni() {
    return naRadek(pocet() - 1);
}

bool Dotaz::dalsi() {
    // Past the last row only konec is set: the position stays and nothing is emitted.
    if (m_viditelne.empty() || m_pozice + 1 >= pocet()) {
        m_konec = true;
        return false;
    }
    return naRadek(m_pozice + 1);
}

bool Dotaz::predchozi() {
    // Before the first row only zacatek is set; the position is kept.
    if (m_viditelne.empty() || m_pozice <= 0) {
        m_zacatek = true;
        return false;
    }
    return naRadek(m_pozice - 1);
}

bool Dotaz::naRadek(int radek) {
    // Out of range leaves position and flags as they were. A valid row emits posunuto even when it
    // is already current.
    if (radek < 0 || radek >= pocet())
        return false;
    nastavPozici(radek);
    emit posunuto(m_pozice);
    return true;
}

// Searches visible rows in order. A text value compares with the field as text; otherwise null
// matches only null, and other values match when equal or equal as doubles, so an int 5 finds a
// stored 5.0 or "5".
bool Dotaz::najdi(const QString& pole, const QVariant& hodnota, bool bezVelikosti) {
    const int sloupec = indexPole(pole);
    if (sloupec < 0)
        return false;
    const bool text = hodnota.typeId() == QMetaType::QString;
    for (int i = 0; i < pocet(); ++i) {
        const QVariant& v = m_radky[m_viditelne[i]].at(sloupec);
        bool shoda;
        if (text)
            shoda = v.toString().compare(hodnota.toString(), bezVelikosti ? Qt::CaseInsensitive
                                                                          : Qt::CaseSensitive) == 0;
        else if (v.isNull() || hodnota.isNull())
            shoda = v.isNull() && hodnota.isNull();
        else
            shoda = v == hodnota || (v.canConvert<double>() && hodnota.canConvert<double>() &&
                                     v.toDouble() == hodnota.toDouble());
        if (shoda)
            return naRadek(i);
    }
    return false;
}

// Applies at once when open, else at the next otevri; the current row becomes the first shown.
void Dotaz::nastavFiltr(const QString& pole, const QVariant& hodnota) {
    m_maFiltr = true;
    m_filtrPole = pole;
    m_filtrHodnota = hodnota;
    if (m_otevren)
        prefiltruj();
}

void Dotaz::zrusFiltr() {
    m_maFiltr = false;
    if (m_otevren)
        prefiltruj();
}

void Dotaz::prefiltruj() {
    emit predZmenou();
    vyfiltruj();
    nastavPozici(m_viditelne.empty() ? -1 : 0);
    emit zmeneno();
    emit posunuto(m_pozice);
}

// Rows compare as text, so a filter of 3 shows stored 3 or "3". Null fields never pass, and an
// unknown filter field hides every row.
void Dotaz::vyfiltruj() {
    m_viditelne.clear();
    const int sloupec = m_maFiltr ? indexPole(m_filtrPole) : -1;
    for (int i = 0; i < int(m_radky.size()); ++i) {
        if (m_maFiltr) {
            const QVariant& v = m_radky[i].value(sloupec);
            if (v.isNull() || v.toString() != m_filtrHodnota.toString())
                continue;
        }
        m_viditelne.push_back(i);
    }
}

// Before the first otevri no field is known and every lookup gives -1.
int Dotaz::indexPole(const QString& pole) const {
    return m_indexy.value(pole.toLower(), -1);
}

// Maps a visible row number to its index in m_radky, -1 when there is no current row.
int Dotaz::fyzickyRadek() const {
    return m_pozice >= 0 && m_pozice < pocet() ? m_viditelne[m_pozice] : -1;
}

QVariant Dotaz::hodnota(const QString& pole) const {
    const int r = fyzickyRadek();
    const int s = indexPole(pole);
    return r >= 0 && s >= 0 ? m_radky[r].at(s) : QVariant();
}

// Text keeps its first ten characters, so a date followed by a time still reads; anything else
// gives an invalid QDate.
QDate Dotaz::datum(const QString& pole) const {
    const QVariant v = hodnota(pole);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// radek counts visible rows, not fetched ones.
QVariant Dotaz::hodnota(int radek, int sloupec) const {
    if (radek < 0 || radek >= pocet() || sloupec < 0 || sloupec >= m_pole.size())
        return {};
    return m_radky[m_viditelne[radek]].at(sloupec);
}

QVariant Dotaz::hodnota(int radek, const QString& pole) const {
    return hodnota(radek, indexPole(pole));
}

// Each call builds and prepares its own query.
int Dotaz::proved(const QString& adresar, const QString& sql, const QVariantMap& parametry) {
    Dotaz q(adresar, sql);
    for (auto it = parametry.begin(); it != parametry.end(); ++it)
        q.nastavParametr(it.key(), it.value());
    return q.proved();
}

// Fetches the whole result before taking the first column of the first row.
QVariant Dotaz::hodnota(const QString& adresar, const QString& sql, const QVariantMap& parametry) {
    Dotaz q(adresar, sql);
    for (auto it = parametry.begin(); it != parametry.end(); ++it)
        q.nastavParametr(it.key(), it.value());
    q.otevri();
    return q.prazdny() ? QVariant() : q.hodnota(0, 0);
}
