#include "store/Databaze.h"

#include "store/Cesky.h"
#include "store/ChybaSouboruDb.h"
#include "store/SledovaniDb.h"

#include <QCollatorSortKey>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

ChybaDb::ChybaDb(const QString& zprava)
    : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}

namespace {

// Schema name -> attached directory, per connection.
QHash<QString, QHash<QString, QString>>& pripojene() {
    static QHash<QString, QHash<QString, QString>> p;
    return p;
}

QString normalizuj(const QString& adresar) {
    QString a = QDir::cleanPath(QFileInfo(adresar).absoluteFilePath());
    return a;
}

QString jmenoSpojeni(const QString& adresar) {
    return QStringLiteral("zelvon:") + normalizuj(adresar);
}

// Collation keys of the texts compared lately, by their UTF-8 bytes. The engine compares
// each name with many others while sorting; a key is computed once per text and keys
// compare as bytes, where the collator would convert and analyse both texts every time.
QCollatorSortKey klicRazeni(const char* data, int delka) {
    thread_local QHash<QByteArray, QCollatorSortKey> klice;
    const QByteArray hledany = QByteArray::fromRawData(data, delka);
    const auto i = klice.constFind(hledany);
    if (i != klice.cend())
        return *i;
    if (klice.size() >= 100000)
        klice.clear();
    const QByteArray text(data, delka);
    return *klice.insert(text, Cesky::razeni().sortKey(QString::fromUtf8(text)));
}

int porovnejCesky(void*, int delkaA, const void* a, int delkaB, const void* b) {
    const char* ta = static_cast<const char*>(a);
    const char* tb = static_cast<const char*>(b);
    const int r = klicRazeni(ta, delkaA).compare(klicRazeni(tb, delkaB));
    if (r != 0)
        return r < 0 ? -1 : 1;
    // Texts equal to the collator (letter case) still get a stable order: by code points,
    // which is the order of their UTF-8 bytes.
    const int spolecna = std::min(delkaA, delkaB);
    const int b2 = spolecna > 0 ? std::memcmp(ta, tb, size_t(spolecna)) : 0;
    if (b2 != 0)
        return b2 < 0 ? -1 : 1;
    return delkaA < delkaB ? -1 : (delkaA > delkaB ? 1 : 0);
}

void prevedVelikost(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool velka) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* data = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    const int bajty = sqlite3_value_bytes16(argv[0]);
    const QString s = QString::fromUtf16(data, bajty / 2);
    const QString r = velka ? s.toUpper() : s.toLower();
    sqlite3_result_text16(ctx, r.utf16(), int(r.size() * 2), SQLITE_TRANSIENT);
}

void funkceUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    prevedVelikost(ctx, argc, argv, true);
}
void funkceLower(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    prevedVelikost(ctx, argc, argv, false);
}

sqlite3* ukazatel(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw ChybaDb(QStringLiteral("Databázový ovladač SQLite není k dispozici."));
    sqlite3* h = *static_cast<sqlite3* const*>(v.data());
    if (!h)
        throw ChybaDb(QStringLiteral("Databáze není otevřena."));
    return h;
}

void zaregistrujFunkce(QSqlDatabase& db) {
    sqlite3* h = ukazatel(db);
    // The databases are UTF-8: a collation of the same encoding spares the engine converting
    // both texts of every comparison.
    if (sqlite3_create_collation_v2(h, "CZ", SQLITE_UTF8, nullptr, porovnejCesky, nullptr) !=
        SQLITE_OK)
        throw ChybaDb(QString::fromUtf8(sqlite3_errmsg(h)));
    const int prizn = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(h, "UPPER", 1, prizn, nullptr, funkceUpper, nullptr, nullptr);
    sqlite3_create_function(h, "LOWER", 1, prizn, nullptr, funkceLower, nullptr, nullptr);
}

// The engine's busy handler, in place of the driver's plain timeout: the same limit, and the
// windows are told while the wait lasts so that the program does not look frozen. The
// context is the connection's handle; a thread waits for one lock at a time.
int cekejNaZamek(void* spojeni, int pokus) {
    thread_local QElapsedTimer cekani;
    if (pokus == 0)
        cekani.start();
    const int uplynulo = int(cekani.elapsed());
    if (uplynulo >= Databaze::LimitCekaniMs)
        return 0;
    if (uplynulo >= Databaze::OhlasitCekaniPoMs && Databaze::priCekani()) {
        const char* soubor = sqlite3_db_filename(static_cast<sqlite3*>(spojeni), "main");
        Databaze::priCekani()(QString::fromUtf8(soubor ? soubor : ""), uplynulo);
    }
    // Short sleeps first: another copy's save usually ends within a few milliseconds.
    static constexpr int Prodlevy[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50};
    sqlite3_sleep(pokus < int(std::size(Prodlevy)) ? Prodlevy[pokus] : 100);
    return 1;
}

void provedPrimo(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        Databaze::vyhodChybu(db.databaseName(), q.lastError());
}

} // namespace

namespace Databaze {

namespace {
int g_generace = 0;

PriOtevreni& priOtevreni() {
    static PriOtevreni f;
    return f;
}

PriCekani& cekaniFunkce() {
    static PriCekani f;
    return f;
}
} // namespace

void nastavPriOtevreni(PriOtevreni funkce) {
    priOtevreni() = std::move(funkce);
}

void nastavPriCekani(PriCekani funkce) {
    cekaniFunkce() = std::move(funkce);
}

const PriCekani& priCekani() {
    return cekaniFunkce();
}

void vyhodChybu(const QString& soubor, const QSqlError& e) {
    const QString nazev = QDir::toNativeSeparators(soubor);
    const QString engine = (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
    bool cislo = false;
    // The primary result code, also when the driver gives an extended one.
    const int kod = e.nativeErrorCode().toInt(&cislo) & 0xff;
    QString text;
    ChybaSouboruDb::Druh druh = ChybaSouboruDb::Druh::Nedostupna;
    switch (cislo ? kod : -1) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        druh = ChybaSouboruDb::Druh::Zamcena;
        text = QStringLiteral("Databázi „%1“ právě používá jiný program, který ji zamkl "
                              "(může to být i jiná spuštěná kopie programu Zelvon).");
        break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        druh = ChybaSouboruDb::Druh::NeniDatabaze;
        text = QStringLiteral("Soubor „%1“ není databází programu Zelvon nebo je poškozený.");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        druh = ChybaSouboruDb::Druh::JenProCteni;
        text = QStringLiteral("Do databáze „%1“ nelze zapisovat: soubor je jen pro čtení nebo "
                              "k zápisu chybí oprávnění.");
        break;
    case SQLITE_FULL:
        text = QStringLiteral("Databázi „%1“ nelze uložit: na disku není místo.");
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        text = QStringLiteral("Databázi „%1“ nelze otevřít nebo přečíst.");
        break;
    default:
        // A statement's own failure: the window says what it was doing.
        throw ChybaDb(e.text());
    }
    throw ChybaSouboruDb(text.arg(nazev) + QStringLiteral(" (") + engine + u')', druh);
}

bool jeZamcena(const ChybaDb& e) {
    const auto* soubor = dynamic_cast<const ChybaSouboruDb*>(&e);
    return soubor && soubor->druh() == ChybaSouboruDb::Druh::Zamcena;
}

int generace() {
    return g_generace;
}

QString souborDb(const QString& adresar) {
    return QDir(adresar).filePath(QString::fromLatin1(SouborDb));
}

namespace {
// The engine would quietly create a missing file: an empty database where the data of a
// meet or the register should be.
void overExistenci(const QString& adresar) {
    if (!QFileInfo(adresar).isDir())
        throw ChybaDb(
            QStringLiteral("Adresář „%1“ neexistuje.").arg(QDir::toNativeSeparators(adresar)));
    const QFileInfo soubor(souborDb(adresar));
    if (!soubor.exists())
        throw ChybaDb(QStringLiteral("V adresáři „%1“ chybí databáze %2.")
                          .arg(QDir::toNativeSeparators(adresar), QString::fromLatin1(SouborDb)));
    if (!soubor.isFile())
        throw ChybaDb(QStringLiteral("„%1“ není soubor databáze.")
                          .arg(QDir::toNativeSeparators(soubor.absoluteFilePath())));
}
} // namespace

void zalozDatabazi(const QString& adresar) {
    const QString soubor = souborDb(adresar);
    if (QFileInfo::exists(soubor))
        return;
    // An empty file is an empty database to the engine.
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw ChybaDb(QStringLiteral("Nelze vytvořit databázi „%1“ (%2).")
                          .arg(QDir::toNativeSeparators(soubor), f.errorString()));
}

bool vTransakci(const QSqlDatabase& db) {
    return sqlite3_get_autocommit(ukazatel(db)) == 0;
}

QSqlDatabase spojeni(const QString& adresar) {
    const QString jmeno = jmenoSpojeni(adresar);
    if (QSqlDatabase::contains(jmeno)) {
        QSqlDatabase db = QSqlDatabase::database(jmeno, false);
        if (db.isOpen())
            return db;
    }
    QSqlDatabase db = QSqlDatabase::contains(jmeno) ? QSqlDatabase::database(jmeno, false)
                                                    : QSqlDatabase::addDatabase("QSQLITE", jmeno);
    overExistenci(adresar);
    db.setDatabaseName(souborDb(adresar));
    // A file that cannot be written is opened for reading: the data can still be looked at
    // and printed, and every change is refused with its reason.
    db.setConnectOptions(QFileInfo(souborDb(adresar)).isWritable()
                             ? QString()
                             : QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        vyhodChybu(souborDb(adresar), db.lastError());
    zaregistrujFunkce(db);
    sqlite3_busy_handler(ukazatel(db), cekejNaZamek, ukazatel(db));
    if (priOtevreni())
        priOtevreni()(ukazatel(db));
    provedPrimo(db, QStringLiteral("PRAGMA foreign_keys = OFF"));
    pripojene().remove(jmeno);
    return db;
}

void pripoj(const QString& adresar, const QString& schema, const QString& ciziAdresar) {
    QSqlDatabase db = spojeni(adresar);
    const QString jmeno = db.connectionName();
    const QString cil = normalizuj(ciziAdresar);
    auto& mapa = pripojene()[jmeno];
    if (mapa.value(schema) == cil)
        return;
    if (mapa.contains(schema)) {
        provedPrimo(db, QStringLiteral("DETACH DATABASE %1").arg(schema));
        mapa.remove(schema);
    }
    overExistenci(cil);
    QSqlQuery q(db);
    // The schema name is the program's own identifier; the path is always bound.
    if (!q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema)))
        vyhodChybu(souborDb(cil), q.lastError());
    q.addBindValue(souborDb(cil));
    if (!q.exec())
        vyhodChybu(souborDb(cil), q.lastError());
    mapa.insert(schema, cil);
}

void odpoj(const QString& adresar) {
    ++g_generace;
    const QString cil = normalizuj(adresar);
    const QString jmeno = jmenoSpojeni(adresar);
    for (auto it = pripojene().begin(); it != pripojene().end(); ++it) {
        if (it.key() == jmeno)
            continue;
        for (const QString& schema : it.value().keys(cil)) {
            QSqlDatabase db = QSqlDatabase::database(it.key(), false);
            if (db.isOpen()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("DETACH DATABASE %1").arg(schema));
            }
            it.value().remove(schema);
        }
    }
    pripojene().remove(jmeno);
    if (QSqlDatabase::contains(jmeno)) {
        {
            QSqlDatabase db = QSqlDatabase::database(jmeno, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(jmeno);
    }
}

void odpojVse() {
    ++g_generace;
    pripojene().clear();
    for (const QString& jmeno : QSqlDatabase::connectionNames()) {
        if (!jmeno.startsWith(QStringLiteral("zelvon:")))
            continue;
        {
            QSqlDatabase db = QSqlDatabase::database(jmeno, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(jmeno);
    }
}

int uklidOpusteneSuperzurnaly(const QStringList& adresare, qint64 stariSekund) {
    if (adresare.isEmpty())
        return 0;
    for (const QString& a : adresare)
        if (QFileInfo::exists(souborDb(a) + QStringLiteral("-journal")))
            return 0;
    const QDateTime mez = QDateTime::currentDateTimeUtc().addSecs(-stariSekund);
    int odstraneno = 0;
    const QFileInfoList soubory =
        QDir(adresare.first())
            .entryInfoList({QLatin1String(SouborDb) + QStringLiteral("-mj*")},
                           QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : soubory)
        if (f.lastModified().toUTC() < mez && QFile::remove(f.absoluteFilePath()))
            ++odstraneno;
    return odstraneno;
}

bool maTabulku(const QString& adresar, const QString& tabulka) {
    QSqlDatabase db = spojeni(adresar);
    QSqlQuery q(db);
    if (!q.prepare(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?")))
        vyhodChybu(souborDb(adresar), q.lastError());
    q.addBindValue(tabulka);
    if (!q.exec() || !q.next())
        vyhodChybu(souborDb(adresar), q.lastError());
    return q.value(0).toInt() > 0;
}

} // namespace Databaze

Transakce::Transakce(const QString& adresar) : m_db(Databaze::spojeni(adresar)) {
    if (Databaze::vTransakci(m_db)) {
        // Inside the caller's transaction: a savepoint, so that this part alone can be undone
        // and the whole is stored by the outermost one.
        static int citac = 0;
        m_bod = QStringLiteral("zelvon_%1").arg(++citac);
        provedPrimo(m_db, QStringLiteral("SAVEPOINT ") + m_bod);
    } else {
        // Immediate: the write lock is taken now, waiting the busy timeout while another
        // program or copy writes. A deferred transaction that has read first would be
        // refused at once when it came to write while the other one holds the lock.
        provedPrimo(m_db, QStringLiteral("BEGIN IMMEDIATE"));
    }
    m_aktivni = true;
}

Transakce::~Transakce() {
    if (!m_aktivni)
        return;
    try {
        if (m_bod.isEmpty()) {
            m_db.rollback();
        } else {
            provedPrimo(m_db, QStringLiteral("ROLLBACK TO ") + m_bod);
            provedPrimo(m_db, QStringLiteral("RELEASE ") + m_bod);
        }
    } catch (const ChybaDb&) {
        // Nothing more can be done while unwinding; the engine undoes an unfinished
        // transaction when the connection closes.
    }
}

void Transakce::potvrd() {
    if (!m_aktivni)
        return;
    m_aktivni = false;
    if (!m_bod.isEmpty()) {
        provedPrimo(m_db, QStringLiteral("RELEASE ") + m_bod);
        return;
    }
    if (!m_db.commit()) {
        const QSqlError chyba = m_db.lastError();
        m_db.rollback();
        Databaze::vyhodChybu(m_db.databaseName(), chyba);
    }
}
