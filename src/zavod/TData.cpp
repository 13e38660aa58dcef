#include "zavod/TData.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Schema.h"

#include <QDir>

namespace {
QString sLomitkem(const QString& cesta) {
    QString c = QDir::fromNativeSeparators(cesta);
    if (!c.endsWith(u'/'))
        c += u'/';
    return c;
}
} // namespace

TData::TData(const QString& programovyAdresar, QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Data"));
    DesetinnaMista = 2;
    AutomUpravaCasu = false;
    CestaProgramu = sLomitkem(QDir(programovyAdresar).absolutePath());
    CestaDiscList = CestaProgramu + QStringLiteral("DiscList/");
    CestaObecne = CestaProgramu + QStringLiteral("Obecne/");
    CestaEmpty = CestaProgramu + QStringLiteral("Empty/");
    CestaZavody = CestaProgramu + QStringLiteral("Zavody/");
    CestaZavodu.clear();

    Schema::zalozData(CestaProgramu);

    qZavody =
        new Dotaz(CestaZavody, QStringLiteral("SELECT * FROM Zavody ORDER BY DatumOd, ID"), this);
    qZavody->setObjectName(QStringLiteral("qZavody"));
    qZavody->pridejPocitanePole(QStringLiteral("DatumKonani"));
    qZavody->nastavVypocet([](RadekDotazu& r) {
        const QDate od = QDate::fromString(r.text(QStringLiteral("DatumOd")), Qt::ISODate);
        const QDate doDne = QDate::fromString(r.text(QStringLiteral("DatumDo")), Qt::ISODate);
        r.nastav(QStringLiteral("DatumKonani"), DatumKonani(od, doDne));
    });
    qZavody->otevri();
}

TData::~TData() {
    Databaze::odpojVse();
}

int TData::idZavodu() const {
    return zavodOtevren() && !qZavody->prazdny() ? qZavody->cislo(QStringLiteral("ID")) : 0;
}

QString TData::DatumKonani(const QDate& od, const QDate& doDne) {
    if (od == doDne)
        return od.toString(QStringLiteral("dd.MM.yyyy"));
    return od.toString(QStringLiteral("dd.MM.")) + QStringLiteral(" - ") +
           doDne.toString(QStringLiteral("dd.MM.yyyy"));
}
