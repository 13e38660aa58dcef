/*
 * Builds the data module on the program directory: fixes the data paths, lays out missing data,
 * clears unfinished meet creations and opens the meets list with its calculated date field.
 * otevriZavod and obnovZavod refresh that list and read the meet's row again into m_zavod.
 * zavriZavod releases the meet's connection and empties the value. The destructor disconnects
 * every database.
 */
#include "zavod/TData.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Schema.h"
#include "zavod/Zavody.h"

#include <QDir>

namespace {
// The trailing slash lets the subdirectory names be appended directly.
QString sLomitkem(const QString& cesta) {
    QString c = QDir::fromNativeSeparators(cesta);
    if (!c.endsWith(u'/'))
        c += u'/';
    return c;
}
} // namespace

TData::TData(const QString& programovyAdresar, QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Data"));
    m_cestaProgramu = sLomitkem(QDir(programovyAdresar).absolutePath());
    m_cestaDiscList = m_cestaProgramu + QStringLiteral("DiscList/");
    m_cestaObecne = m_cestaProgramu + QStringLiteral("Obecne/");
    m_cestaEmpty = m_cestaProgramu + QStringLiteral("Empty/");
    m_cestaZavody = m_cestaProgramu + QStringLiteral("Zavody/");

    // Data must be laid out first: the cleanup and the list query both read the Zavody register
    // under m_cestaZavody.
    Schema::zalozData(m_cestaProgramu);
    UklidZakladaniZavodu(m_cestaZavody);

    m_qZavody =
        new Dotaz(m_cestaZavody, QStringLiteral("SELECT * FROM Zavody ORDER BY DatumOd, ID"), this);
    m_qZavody->setObjectName(QStringLiteral("qZavody"));
    m_qZavody->pridejPocitanePole(QStringLiteral("DatumKonani"));
    // DatumOd "2002-09-17" and DatumDo "2002-09-19" give DatumKonani "17.09. - 19.09.2002".
    m_qZavody->nastavVypocet([](RadekDotazu& r) {
        const QDate od = QDate::fromString(r.text(QStringLiteral("DatumOd")), Qt::ISODate);
        const QDate doDne = QDate::fromString(r.text(QStringLiteral("DatumDo")), Qt::ISODate);
        r.nastav(QStringLiteral("DatumKonani"), DatumKonani(od, doDne));
    });
    m_qZavody->otevri();
}

TData::~TData() {
    Databaze::odpojVse();
}

bool TData::otevriZavod(int id, bool automUpravaCasu) {
    // The list shows the meets as they are now, the new one included.
    m_qZavody->znovu();
    std::optional<OtevrenyZavod> zavod = NactiZavod(m_cestaZavody, id);
    if (!zavod)
        return false;
    // Every step that can throw comes before the assignments at the end, so a failure leaves the
    // open meet and the switch as they were.
    OverAdresarZavodu(*zavod);
    // A meet from an older version gains the columns added since, before anything reads it.
    Schema::doplnDatabaziZavodu(zavod->adresar);
    // The import's transaction spans the meet and the register it attaches.
    if (m_vyhradniPristup)
        Databaze::uklidOpusteneSuperzurnaly({zavod->adresar, m_cestaObecne});
    m_zavod = std::move(*zavod);
    m_automUpravaCasu = automUpravaCasu;
    return true;
}

bool TData::obnovZavod() {
    if (!zavodOtevren())
        return false;
    m_qZavody->znovu();
    std::optional<OtevrenyZavod> zavod = NactiZavod(m_cestaZavody, m_zavod.id);
    if (!zavod)
        return false;
    m_zavod = std::move(*zavod);
    return true;
}

void TData::zavriZavod() {
    // With no meet open there is no directory and no connection to release.
    if (!m_zavod.adresar.isEmpty())
        Databaze::odpoj(m_zavod.adresar);
    // The default value has ID 0, so zavodOtevren becomes false, and desetinnaMista returns to 2.
    m_zavod = OtevrenyZavod{};
}
