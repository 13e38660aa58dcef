/*
 * Wraps one SQLite prepared statement on the connection that Databaze holds for a directory. The
 * constructor takes the raw sqlite3 handle from the Qt driver and prepares the text; the vaz calls
 * bind parameters, dalsi steps row by row and the column getters read the current row. Each engine
 * error code goes through selhani, which throws through Databaze::vyhodChybu, and the destructor
 * finalizes the statement.
 */
#include "store/Prikaz.h"

#include "store/ChybaSouboruDb.h"
#include "store/Databaze.h"

#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

Prikaz::Prikaz(const QString& adresar, const char* sql) : m_adresar(adresar) {
    const QVariant v = Databaze::spojeni(adresar).driver()->handle();
    // The variant is read as a sqlite3 pointer only when its type name says so, so another driver,
    // or none, throws instead of being cast.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw ChybaDb(QStringLiteral("Databázový ovladač SQLite není k dispozici."));
    m_db = *static_cast<sqlite3* const*>(v.data());
    if (!m_db)
        throw ChybaDb(QStringLiteral("Databáze není otevřena."));
    // The length -1 makes the engine read the SQL up to its terminating zero, and only the first
    // statement of the text is prepared.
    if (sqlite3_prepare_v2(m_db, sql, -1, &m_prikaz, nullptr) != SQLITE_OK)
        selhani();
}

Prikaz::~Prikaz() {
    sqlite3_finalize(m_prikaz);
}

void Prikaz::selhani() const {
    // The same Czech account of a locked, damaged or read-only file as the other statements.
    const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
    Databaze::vyhodChybu(Databaze::souborDb(m_adresar),
                         QSqlError(QString(), text, QSqlError::StatementError,
                                   QString::number(sqlite3_extended_errcode(m_db))));
}

Prikaz& Prikaz::vaz(int parametr, int hodnota) {
    if (sqlite3_bind_int(m_prikaz, parametr, hodnota) != SQLITE_OK)
        selhani();
    return *this;
}

Prikaz& Prikaz::vaz(int parametr, const QString& hodnota) {
    const QByteArray utf8 = hodnota.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because utf8 is destroyed
    // when vaz returns.
    if (sqlite3_bind_text(m_prikaz, parametr, utf8.constData(), int(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        selhani();
    return *this;
}

Prikaz& Prikaz::vazNull(int parametr) {
    if (sqlite3_bind_null(m_prikaz, parametr) != SQLITE_OK)
        selhani();
    return *this;
}

bool Prikaz::dalsi() {
    const int r = sqlite3_step(m_prikaz);
    // Each row gives SQLITE_ROW and the end gives SQLITE_DONE; any other code throws.
    if (r == SQLITE_ROW)
        return true;
    if (r != SQLITE_DONE)
        selhani();
    return false;
}

void Prikaz::proved() {
    // Steps until the engine reports done, skipping any rows the statement returns.
    while (dalsi()) {
    }
}

void Prikaz::znovu() {
    // The result of reset repeats the last step's failure, which has been thrown already.
    sqlite3_reset(m_prikaz);
}

int Prikaz::cislo(int sloupec) const {
    // Columns count from 0, and the engine converts the stored value, so NULL reads as 0.
    return sqlite3_column_int(m_prikaz, sloupec);
}

double Prikaz::desetinne(int sloupec) const {
    return sqlite3_column_double(m_prikaz, sloupec);
}

QString Prikaz::text(int sloupec) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_prikaz, sloupec));
    // A NULL column yields no text pointer and gives a null QString; the byte count is read after
    // the text, so that it is the length of that UTF-8 text.
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_prikaz, sloupec)) : QString();
}
