/*
 * Gives each diploma field its label for the settings dialog and turns diploma settings into
 * compact JSON text and back. The constructor sets a default layout for the eight fields. doTextu
 * writes every member. zTextu starts from those defaults and replaces only values that are present
 * and within range, so a partial or unreadable text still gives usable settings. Fields are
 * matched by position: array entry i belongs to PoleDiplomu value i.
 */
#include "reports/NastaveniDiplomu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString NazevPoleDiplomu(PoleDiplomu pole) {
    // The switch names every enumerator; a value outside the enum falls through to an empty
    // string.
    switch (pole) {
    case PoleDiplomu::Zavod:
        return QStringLiteral("Název závodu");
    case PoleDiplomu::MistoDatum:
        return QStringLiteral("Místo a datum");
    case PoleDiplomu::Disciplina:
        return QStringLiteral("Disciplína");
    case PoleDiplomu::Umisteni:
        return QStringLiteral("Umístění");
    case PoleDiplomu::Jmeno:
        return QStringLiteral("Jméno");
    case PoleDiplomu::Rocnik:
        return QStringLiteral("Ročník");
    case PoleDiplomu::Klub:
        return QStringLiteral("Klub");
    case PoleDiplomu::Cas:
        return QStringLiteral("Čas");
    }
    return {};
}

// Each row is {tisknout, shora, vyska, body, tucne} in PoleDiplomu order. Every box ends inside
// the page and so passes zTextu's check; for example, Umisteni spans 42 % to 51 % of the height at
// 40 points.
NastaveniDiplomu::NastaveniDiplomu() {
    // A plain sheet: the meet at the top, the place in the middle, the swimmer under it.
    pole = {
        {true, 10, 8, 24, true},  // Zavod
        {true, 18, 4, 13, false}, // MistoDatum
        {true, 32, 6, 20, true},  // Disciplina
        {true, 42, 9, 40, true},  // Umisteni
        {true, 56, 12, 26, true}, // Jmeno
        {true, 68, 4, 14, false}, // Rocnik
        {true, 73, 5, 16, false}, // Klub
        {true, 80, 4, 14, false}, // Cas
    };
}

namespace {
// Index 1 is the only name zTextu reads as A5; any other stored name gives A4.
const char* const Velikosti[] = {"A4", "A5"};
} // namespace

QString NastaveniDiplomu::doTextu() const {
    QJsonObject o;
    o.insert(QStringLiteral("doMista"), doMista);
    o.insert(QStringLiteral("velikost"),
             QLatin1String(velikost == QPageSize::A5 ? Velikosti[1] : Velikosti[0]));
    // Orientation is stored as a flag, true only for Landscape.
    o.insert(QStringLiteral("naSirku"), orientace == QPageLayout::Landscape);
    o.insert(QStringLiteral("pozadi"), pozadi);
    o.insert(QStringLiteral("okrajBoku"), okrajBoku);
    QJsonArray a;
    // Written in field order so that zTextu can map position i back to field i.
    for (const PolohaPole& p : pole)
        a.append(QJsonObject{{QStringLiteral("tisknout"), p.tisknout},
                             {QStringLiteral("shora"), p.shora},
                             {QStringLiteral("vyska"), p.vyska},
                             {QStringLiteral("body"), p.body},
                             {QStringLiteral("tucne"), p.tucne}});
    o.insert(QStringLiteral("pole"), a);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

NastaveniDiplomu NastaveniDiplomu::zTextu(const QString& text) {
    NastaveniDiplomu n;
    // Text that is not a JSON object gives an empty object here, and the defaults are returned
    // unchanged.
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    if (o.isEmpty())
        return n;
    // A missing or non-numeric value yields the current default of 3; a stored 0 or 150 also keeps
    // 3.
    const int mist = o.value(QStringLiteral("doMista")).toInt(n.doMista);
    if (mist >= 1 && mist <= 99)
        n.doMista = mist;
    if (o.value(QStringLiteral("velikost")).toString() == QLatin1String(Velikosti[1]))
        n.velikost = QPageSize::A5;
    if (o.value(QStringLiteral("naSirku")).toBool())
        n.orientace = QPageLayout::Landscape;
    // Taken as stored; a missing key gives an empty string, which means no background.
    n.pozadi = o.value(QStringLiteral("pozadi")).toString();
    const double okraj = o.value(QStringLiteral("okrajBoku")).toDouble(n.okrajBoku);
    // At 50 % on each side the two margins would take the whole width.
    if (okraj >= 0 && okraj < 50)
        n.okrajBoku = okraj;
    const QJsonArray a = o.value(QStringLiteral("pole")).toArray();
    // Entries past the eighth are ignored; a shorter array leaves the remaining fields at their
    // defaults.
    for (int i = 0; i < PocetPoliDiplomu && i < a.size(); ++i) {
        const QJsonObject po = a.at(i).toObject();
        PolohaPole& p = n.pole[i];
        p.tisknout = po.value(QStringLiteral("tisknout")).toBool(p.tisknout);
        const double shora = po.value(QStringLiteral("shora")).toDouble(p.shora);
        const double vyska = po.value(QStringLiteral("vyska")).toDouble(p.vyska);
        // Top and height are accepted only as a pair that keeps the box on the page; for example,
        // shora 95 with vyska 10 ends at 105, so both keep their defaults.
        if (shora >= 0 && vyska > 0 && shora + vyska <= 100) {
            p.shora = shora;
            p.vyska = vyska;
        }
        const double body = po.value(QStringLiteral("body")).toDouble(p.body);
        // Font sizes outside 4 to 200 points keep the default.
        if (body >= 4 && body <= 200)
            p.body = body;
        p.tucne = po.value(QStringLiteral("tucne")).toBool(p.tucne);
    }
    return n;
}
