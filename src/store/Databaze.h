#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <stdexcept>

// An error of the table engine. Carries the engine's own message text so that windows can
// show it inside their own sentence.
class ChybaDb : public std::runtime_error {
public:
    explicit ChybaDb(const QString& zprava);
    QString zprava() const { return m_zprava; }

private:
    QString m_zprava;
};

// Every data directory holds one SQLite file; the directory is the database.
namespace Databaze {

// Name of the database file inside a data directory.
inline constexpr const char* SouborDb = "zelvon.db";

// Full path of the database file of a directory.
QString souborDb(const QString& adresar);

// Creates the directory's database file, empty, when it is missing. Only the layout of the
// data does this: every other access refuses a missing database. Throws ChybaDb.
void zalozDatabazi(const QString& adresar);

// Whether the connection is inside a transaction.
bool vTransakci(const QSqlDatabase& db);

// The connection of a directory, opened on first use; a missing directory or database file
// is an error, never created. Each connection has the Czech
// collation "CZ" and a Unicode-aware UPPER and LOWER. Throws ChybaDb when it cannot open.
QSqlDatabase spojeni(const QString& adresar);

// Makes the database of `ciziAdresar` reachable from the connection of `adresar` under the
// schema name `schema` (for example "Obecne.Kluby"). The path is bound as a parameter.
// Re-attaches when the schema pointed elsewhere before. Throws ChybaDb.
void pripoj(const QString& adresar, const QString& schema, const QString& ciziAdresar);

// Closes the connection of the directory and detaches it from every other connection, so
// that its files may be copied or removed.
void odpoj(const QString& adresar);

// Closes every connection (end of program, tests).
void odpojVse();

// Grows whenever a connection is closed, so that prepared statements know to prepare again.
int generace();

// Whether the directory's database holds the table.
bool maTabulku(const QString& adresar, const QString& tabulka);

// Removes the super-journals ("zelvon.db-mj…") that a transaction over several databases
// left beside the directory's database when it was killed after its commit: the engine only
// removes them while rolling back, and a committed one is never rolled back. Only files
// older than stariSekund go, and only when no database of adresare (the directory's and
// those its transactions attach) still has a journal that could name them: deleting a
// super-journal that a journal names would make the engine take that journal's half-done
// transaction as committed. Call it after the databases were opened (which rolls back what
// needs it) and only while no other copy of the program writes. Returns how many went.
int uklidOpusteneSuperzurnaly(const QStringList& adresare, qint64 stariSekund = 300);

} // namespace Databaze

// One transaction on a directory's connection (attached databases included): stored whole
// by potvrd(), rolled back when it goes out of scope unconfirmed. Inside another transaction
// of the same connection it is a savepoint: its own part is undone when unconfirmed, and
// the whole is stored only by the outermost one. The outermost one takes the write lock of
// every database of the connection, attached ones included, when it begins (waiting while
// another program writes): while it lasts, no other connection writes those databases, not
// even one of this program.
class Transakce {
public:
    explicit Transakce(const QString& adresar);
    ~Transakce();
    Transakce(const Transakce&) = delete;
    Transakce& operator=(const Transakce&) = delete;
    void potvrd();

private:
    QSqlDatabase m_db;
    QString m_bod; // the savepoint of a nested transaction
    bool m_aktivni = false;
};
