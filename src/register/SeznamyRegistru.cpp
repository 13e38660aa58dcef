/*
 * Creates the named Dotaz objects that the register windows use for categories, disciplines and
 * clubs, each parented to the given owner. It also has small reads that open a query, copy what
 * they need and drop it. Removed rows stay in the tables, marked by Odstranena or Odstranen. The
 * lists hide them, while zkratkyKlubu, planMezicasu and vekKategorie do not check that flag.
 */
#include "register/SeznamyRegistru.h"

#include "register/AdresaKlubu.h"
#include "store/Dotaz.h"

namespace SeznamyRegistru {

namespace {

// The object name is set only when one is given: the lists get one, the UPDATE statements do not.
Dotaz* dotaz(const QString& cesta, const QString& sql, const char* jmeno, QObject* vlastnik) {
    auto* q = new Dotaz(cesta, sql, vlastnik);
    if (jmeno)
        q->setObjectName(QString::fromLatin1(jmeno));
    return q;
}

} // namespace

Dotaz* kategorie(const QString& cestaObecne, QObject* vlastnik) {
    // ID after the Czech-collated name keeps categories with equal names in a stable order.
    return dotaz(cestaObecne,
                 QStringLiteral("SELECT * FROM Kategorie WHERE Odstranena = 0 "
                                "ORDER BY Nazev COLLATE CZ, ID"),
                 "qKategorie", vlastnik);
}

Dotaz* kategorieKVyberu(const QString& cestaObecne, QObject* vlastnik) {
    return dotaz(cestaObecne,
                 QStringLiteral("SELECT K.* FROM Kategorie K WHERE Odstranena = 0 "
                                "ORDER BY Nazev COLLATE CZ"),
                 "qKategorie", vlastnik);
}

Dotaz* odstraneniKategorie(const QString& cestaObecne, QObject* vlastnik) {
    // Removal only sets the flag for the bound :ID, so the row and its ID remain for existing
    // references.
    return dotaz(cestaObecne, QStringLiteral("UPDATE Kategorie SET Odstranena = 1 WHERE ID = :ID"),
                 nullptr, vlastnik);
}

Dotaz* discipliny(const QString& cestaObecne, QObject* vlastnik) {
    // The join with Styly leaves out a discipline whose StylID names no style. Rows are ordered by
    // relay count, length and style.
    return dotaz(cestaObecne,
                 QStringLiteral("SELECT D.*, S.Popis AS StylText, S.Zkratka AS "
                                "StylZkratka FROM Discipliny D, Styly S "
                                "WHERE D.Odstranena = 0 AND D.StylID = S.ID "
                                "ORDER BY D.StafetaPocet, D.Delka, D.StylID, D.ID"),
                 "qDiscipliny", vlastnik);
}

Dotaz* disciplinyKVyberu(const QString& cestaObecne, QObject* vlastnik) {
    return dotaz(cestaObecne,
                 QStringLiteral("SELECT D.*, S.Popis, D.DelkaText || ' ' || S.Popis AS DiscLText "
                                "FROM Discipliny D, Styly S "
                                "WHERE D.StylID = S.ID AND D.Odstranena = 0 "
                                "ORDER BY D.StafetaPocet, D.Delka, D.StylID"),
                 "qDiscipliny", vlastnik);
}

Dotaz* odstraneniDiscipliny(const QString& cestaObecne, QObject* vlastnik) {
    return dotaz(cestaObecne, QStringLiteral("UPDATE Discipliny SET Odstranena = 1 WHERE ID = :ID"),
                 nullptr, vlastnik);
}

Dotaz* kluby(const QString& cestaObecne, QObject* vlastnik) {
    Dotaz* q = dotaz(cestaObecne,
                     QStringLiteral("SELECT * FROM Kluby WHERE Odstranen = 0 "
                                    "ORDER BY Zkratka COLLATE CZ, ID"),
                     "qKluby", vlastnik);
    // Adresa is computed for each row by AdresaKlubu, so a club without a town shows an empty
    // address.
    q->pridejPocitanePole(QStringLiteral("Adresa"));
    q->nastavVypocet([](RadekDotazu& r) {
        r.nastav(QStringLiteral("Adresa"),
                 AdresaKlubu(r.text(QStringLiteral("Ulice")), r.cislo(QStringLiteral("Cislo")),
                             r.text(QStringLiteral("Mesto")), r.cislo(QStringLiteral("PSC"))));
    });
    return q;
}

Dotaz* klubyKVyberu(const QString& cestaObecne, QObject* vlastnik) {
    return dotaz(cestaObecne,
                 QStringLiteral("SELECT ID, Zkratka, Nazev, "
                                "Zkratka || ' ' || COALESCE(Nazev, '') AS KlubText "
                                "FROM Kluby WHERE Odstranen = 0 "
                                "ORDER BY Zkratka COLLATE CZ"),
                 "qKluby", vlastnik);
}

Dotaz* odstraneniKlubu(const QString& cestaObecne, QObject* vlastnik) {
    return dotaz(cestaObecne, QStringLiteral("UPDATE Kluby SET Odstranen = 1 WHERE ID = :ID"),
                 nullptr, vlastnik);
}

QHash<int, QString> zkratkyKlubu(const QString& cestaObecne) {
    // Removed clubs are included, so the ID of a removed club still maps to its abbreviation.
    Dotaz q(cestaObecne, QStringLiteral("SELECT ID, Zkratka FROM Kluby"));
    q.otevri();
    QHash<int, QString> zkratky;
    for (bool je = q.prvni(); je; je = q.dalsi())
        zkratky.insert(q.cislo(QStringLiteral("ID")), q.text(QStringLiteral("Zkratka")));
    return zkratky;
}

QList<Styl> styly(const QString& cestaObecne) {
    Dotaz q(cestaObecne, QStringLiteral("SELECT * FROM Styly ORDER BY ID"));
    q.otevri();
    QList<Styl> seznam;
    // Collects Zkratka and Popis of each style in ID order; the loop runs only when the result is
    // not empty.
    for (bool dalsi = !q.prazdny(); dalsi; dalsi = q.dalsi())
        seznam.append({q.text(QStringLiteral("Zkratka")), q.text(QStringLiteral("Popis"))});
    return seznam;
}

std::optional<PlanMezicasu> planMezicasu(const QString& cestaObecne, int id) {
    Dotaz q(cestaObecne,
            QStringLiteral("SELECT PocetMezicasu, PocetBodovanych, Mezicasy FROM Discipliny "
                           "WHERE ID = :ID"));
    q.nastavParametr(QStringLiteral("ID"), id);
    q.otevri();
    // An unknown discipline ID gives no plan rather than zeros.
    if (q.prazdny())
        return std::nullopt;
    return PlanMezicasu{q.cislo(QStringLiteral("PocetMezicasu")),
                        q.cislo(QStringLiteral("PocetBodovanych")),
                        q.text(QStringLiteral("Mezicasy"))};
}

std::optional<VekKategorie> vekKategorie(const QString& cestaObecne, int id) {
    Dotaz q(cestaObecne, QStringLiteral("SELECT Typ, Rocnik FROM Kategorie WHERE ID = :ID"));
    q.nastavParametr(QStringLiteral("ID"), id);
    q.otevri();
    // An unknown category ID gives nullopt; a category marked as removed is still found.
    if (q.prazdny())
        return std::nullopt;
    return VekKategorie{q.cislo(QStringLiteral("Typ")), q.cislo(QStringLiteral("Rocnik"))};
}

} // namespace SeznamyRegistru
