/*
 * Edits one schedule table with statements built as text, with the table name put in as %1. For
 * that reason the constructor and nahradZeVzoru check names with PlatnyNazevTabulky first. odstran
 * and prohod renumber events inside a Transakce and tell the OdkazyNaUdalosti of a meet's schedule
 * in the same transaction, so entries follow their events. odstran and nahradZeVzoru first ask how
 * many entries refer to the events and refuse with a reason. pridej and oprav run what
 * pripravPridani and pripravOpravu build, and both bind through nastavHodnoty.
 */
#include "programme/Rozpis.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"

#include <QRegularExpression>

namespace {

const QString Prihlasky = QStringLiteral("Prihlasky");
const QString SchemaVzoru = QStringLiteral("DiscList");

// The order matches the insert's parameters in pripravPridani, where the last column, Vynechat,
// takes a literal 0. nahradZeVzoru copies exactly these columns plus ID from a template.
const QString PoleUdalosti = QStringLiteral(
    "DisciplinaID, KategorieID, PocetZav1, PocetZav2, PocetZav3, PocetNahr1, PocetNahr2, "
    "PocetNahr3, TypDiscipliny, Rozlosovani, CasLimit, PocetMezicasu, PocetBodovanych, "
    "Mezicasy, Vynechat");

// Binds every named parameter but paramID. Vynechat is not bound here: the insert writes 0 and the
// update leaves the column as it is.
void nastavHodnoty(Dotaz& q, const UdalostRozpisu& u) {
    q.nastavParametr("paramDisciplinaID", u.disciplinaId);
    q.nastavParametr("paramKategorieID", u.kategorieId);
    for (int i = 0; i < 3; ++i) {
        q.nastavParametr(QStringLiteral("paramPocetZav%1").arg(i + 1), u.pocetZav[i]);
        q.nastavParametr(QStringLiteral("paramPocetNahr%1").arg(i + 1), u.pocetNahr[i]);
    }
    q.nastavParametr("paramTypDiscipliny", u.typDiscipliny);
    q.nastavParametr("paramRozlosovani", u.rozlosovani.ulozenaHodnota());
    q.nastavParametr("paramCasLimit", u.casLimit);
    q.nastavParametr("paramPocetMezicasu", u.pocetMezicasu);
    q.nastavParametr("paramPocetBodovanych", u.pocetBodovanych);
    // A null text would be bound as NULL.
    q.nastavParametr("paramMezicasy", u.mezicasy.isNull() ? QStringLiteral("") : u.mezicasy);
}

} // namespace

// The pattern is anchored, so the whole text must be one identifier starting with a letter or
// underscore. "RozpisDisciplin" passes; "Rozpis Disciplin", "1R" and an empty text fail.
bool PlatnyNazevTabulky(const QString& nazev) {
    static const QRegularExpression vzor(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return vzor.match(nazev).hasMatch();
}

Rozpis::Rozpis(const QString& adresar, const QString& tabulka,
               std::unique_ptr<OdkazyNaUdalosti> odkazy)
    : m_adresar(adresar),
      m_tabulka(tabulka.isEmpty() ? QStringLiteral("RozpisDisciplin") : tabulka) {
    // The name goes into statements as text; it comes from the program or from RDList.
    if (!PlatnyNazevTabulky(m_tabulka))
        throw ChybaDb(QStringLiteral("Neplatný název tabulky rozpisu: %1").arg(m_tabulka));
    // Entries are tracked only for the table named RozpisDisciplin (compared ignoring case) in a
    // directory that has a Prihlasky table. A template table in the same directory is not tracked.
    m_sledujePrihlasky =
        m_tabulka.compare(QStringLiteral("RozpisDisciplin"), Qt::CaseInsensitive) == 0 &&
        Databaze::maTabulku(m_adresar, Prihlasky);
    // Untracked, any odkazy passed in is destroyed with the parameter, so m_odkazy stays null and
    // both pocetPrihlasek overloads return 0.
    if (!m_sledujePrihlasky)
        return;
    if (!odkazy)
        throw ChybaDb(QStringLiteral("Rozpis závodu nelze měnit bez jeho přihlášek."));
    m_odkazy = std::move(odkazy);
}

// The LEFT JOINs keep events whose discipline or category is missing from the register, leaving
// their name columns null. The statement only runs with the register attached as "Obecne".
QString Rozpis::SqlSeznamu(const QString& tabulka) {
    return QStringLiteral("SELECT R.*, D.DelkaText || ' ' || S.Zkratka AS DiscText, "
                          "D.DelkaText || ' ' || S.Popis AS DiscLText, K.Nazev AS KategText, "
                          "K.Nazev || '  ' || COALESCE(K.RocnikText, '') AS KategLText, "
                          "K.Rocnik AS KatRocnik, K.Typ AS KatTyp "
                          "FROM %1 R "
                          "LEFT JOIN Obecne.Discipliny D ON D.ID = R.DisciplinaID "
                          "LEFT JOIN Obecne.Styly S ON S.ID = D.StylID "
                          "LEFT JOIN Obecne.Kategorie K ON K.ID = R.KategorieID "
                          "ORDER BY R.ID")
        .arg(tabulka);
}

int Rozpis::pocetUdalosti() const {
    return Dotaz::hodnota(m_adresar, QStringLiteral("SELECT COUNT(*) FROM %1").arg(m_tabulka))
        .toInt();
}

int Rozpis::pripravPridani(Dotaz& q, const UdalostRozpisu& u) const {
    // The next number after the highest keeps numbers unique even in a table with a gap.
    const int id =
        Dotaz::hodnota(m_adresar,
                       QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM %1").arg(m_tabulka))
            .toInt();
    q.nastavAdresar(m_adresar);
    q.nastavSql(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES (:paramID, "
                               ":paramDisciplinaID, :paramKategorieID, :paramPocetZav1, "
                               ":paramPocetZav2, :paramPocetZav3, :paramPocetNahr1, "
                               ":paramPocetNahr2, :paramPocetNahr3, :paramTypDiscipliny, "
                               ":paramRozlosovani, :paramCasLimit, :paramPocetMezicasu, "
                               ":paramPocetBodovanych, :paramMezicasy, 0)")
                    .arg(m_tabulka, PoleUdalosti));
    q.nastavParametr("paramID", id);
    nastavHodnoty(q, u);
    return id;
}

// Leaves ID and Vynechat as they are and binds the same values as the insert.
void Rozpis::pripravOpravu(Dotaz& q, int id, const UdalostRozpisu& u) const {
    q.nastavAdresar(m_adresar);
    q.nastavSql(QStringLiteral("UPDATE %1 SET DisciplinaID = :paramDisciplinaID, "
                               "KategorieID = :paramKategorieID, PocetZav1 = :paramPocetZav1, "
                               "PocetZav2 = :paramPocetZav2, PocetZav3 = :paramPocetZav3, "
                               "PocetNahr1 = :paramPocetNahr1, PocetNahr2 = :paramPocetNahr2, "
                               "PocetNahr3 = :paramPocetNahr3, "
                               "TypDiscipliny = :paramTypDiscipliny, "
                               "Rozlosovani = :paramRozlosovani, CasLimit = :paramCasLimit, "
                               "PocetMezicasu = :paramPocetMezicasu, "
                               "PocetBodovanych = :paramPocetBodovanych, "
                               "Mezicasy = :paramMezicasy WHERE ID = :paramID")
                    .arg(m_tabulka));
    q.nastavParametr("paramID", id);
    nastavHodnoty(q, u);
}

int Rozpis::pridej(const UdalostRozpisu& u) {
    Dotaz q;
    const int id = pripravPridani(q, u);
    q.proved();
    return id;
}

int Rozpis::oprav(int id, const UdalostRozpisu& u) {
    Dotaz q;
    pripravOpravu(q, id, u);
    return q.proved();
}

int Rozpis::pocetPrihlasek(int id) const {
    return m_odkazy ? m_odkazy->pocet(id) : 0;
}

int Rozpis::pocetPrihlasek() const {
    return m_odkazy ? m_odkazy->pocet() : 0;
}

// The check, the delete, the shift and the notice to m_odkazy all run in one transaction. A
// refusal returns before potvrd, so nothing is confirmed.
bool Rozpis::odstran(int id, QString* duvod) {
    Transakce t(m_adresar);
    if (const int n = pocetPrihlasek(id); n > 0) {
        if (duvod)
            *duvod = QStringLiteral("Disciplínu %1. nelze odstranit, protože jsou do ní "
                                    "zadány přihlášky (%2). Nejprve tyto přihlášky smažte.")
                         .arg(id)
                         .arg(n);
        return false;
    }
    const QVariantMap p{{QStringLiteral("paramID"), id}};
    // Removing 3 of events 1..5 deletes row 3; the next statement turns 4 and 5 into 3 and 4.
    // Running the shift before the delete would move event 4 onto the row still numbered 3.
    Dotaz::proved(m_adresar, QStringLiteral("DELETE FROM %1 WHERE ID = :paramID").arg(m_tabulka),
                  p);
    Dotaz::proved(m_adresar,
                  QStringLiteral("UPDATE %1 SET ID = ID-1 WHERE ID > :paramID").arg(m_tabulka), p);
    // Entries are told only after both statements, so they apply the same removal and shift to
    // their numbers.
    if (m_odkazy)
        m_odkazy->udalostOdstranena(id);
    t.potvrd();
    return true;
}

// Equal numbers return before any transaction is opened. Swapping 2 and 5 in 1..7 uses free number
// 8: 2 becomes 8, then 5 becomes 2, then 8 becomes 5.
void Rozpis::prohod(int idA, int idB) {
    if (idA == idB)
        return;
    Transakce t(m_adresar);
    // Through a free number, so that two events never share one.
    const int volne = Dotaz::hodnota(m_adresar, QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 "
                                                               "FROM %1")
                                                    .arg(m_tabulka))
                          .toInt();
    const QString sql =
        QStringLiteral("UPDATE %1 SET ID = :paramNewID WHERE ID = :paramOldID").arg(m_tabulka);
    auto precisluj = [&](int stare, int nove) {
        Dotaz::proved(
            m_adresar, sql,
            {{QStringLiteral("paramOldID"), stare}, {QStringLiteral("paramNewID"), nove}});
    };
    precisluj(idA, volne);
    precisluj(idB, idA);
    precisluj(volne, idB);
    if (m_odkazy)
        m_odkazy->udalostiProhozeny(idA, idB);
    t.potvrd();
}

// Reads the current flag and writes its opposite, so two calls restore the original state. Any
// nonzero stored value counts as skipped.
bool Rozpis::prepniVynechani(int id) {
    const QVariantMap p{{QStringLiteral("paramID"), id}};
    const bool bylo =
        Dotaz::hodnota(m_adresar,
                       QStringLiteral("SELECT Vynechat FROM %1 WHERE ID = :paramID").arg(m_tabulka),
                       p)
            .toInt() != 0;
    Dotaz::proved(m_adresar,
                  QStringLiteral("UPDATE %1 SET Vynechat = :paramVynechat WHERE ID = :paramID")
                      .arg(m_tabulka),
                  {{QStringLiteral("paramID"), id}, {QStringLiteral("paramVynechat"), !bylo}});
    return !bylo;
}

bool Rozpis::nahradZeVzoru(const QString& adresarVzoru, const QString& tabulkaVzoru,
                           QString* duvod) {
    // A bad name or a missing table is refused with one general reason before anything is
    // attached.
    if (!PlatnyNazevTabulky(tabulkaVzoru) || !Databaze::maTabulku(adresarVzoru, tabulkaVzoru)) {
        if (duvod)
            *duvod = QStringLiteral("Nepodařilo se vytvořit rozpis disciplín ze vzoru!");
        return false;
    }
    QString zdroj = tabulkaVzoru;
    // A template in another directory is attached as DiscList and read by its qualified name. A
    // template in the meet's own directory is read by its plain name.
    if (adresarVzoru != m_adresar) {
        // Attaching is not allowed inside a transaction.
        Databaze::pripoj(m_adresar, SchemaVzoru, adresarVzoru);
        zdroj = SchemaVzoru + QLatin1Char('.') + tabulkaVzoru;
    }
    Transakce t(m_adresar);
    // The entry check runs inside the transaction that then deletes and copies, so nothing changes
    // on refusal.
    if (const int n = pocetPrihlasek(); n > 0) {
        if (duvod)
            *duvod = QStringLiteral("Rozpis disciplín nelze nahradit vzorem, protože do závodu "
                                    "už jsou zadány přihlášky (%1). Vzor lze použít jen pro "
                                    "závod bez přihlášek.")
                         .arg(n);
        return false;
    }
    // Every row is deleted, then the template's rows are copied with their own IDs and Vynechat
    // flags, so the template's numbering is taken as it stands.
    Dotaz::proved(m_adresar, QStringLiteral("DELETE FROM %1").arg(m_tabulka));
    Dotaz::proved(m_adresar, QStringLiteral("INSERT INTO %1 (ID, %2) SELECT ID, %2 FROM %3")
                                 .arg(m_tabulka, PoleUdalosti, zdroj));
    t.potvrd();
    return true;
}
