/*
 * Turns a Lenex athlete into a register swimmer and matches it against the register's swimmers.
 * PlavecZeSouboru builds the file's swimmer, and PriradSportovce looks for it first by licence,
 * then by club, year and names. For a found swimmer, RozdilySportovce lists what the file would
 * change and AktualizovanyPlavec applies exactly those fields when the user asks. The last two
 * test the same conditions field by field, so a change to one needs the same change in the other,
 * or the preview would promise updates the store does not make.
 */
#include "exchange/PrirazeniSportovcu.h"

#include "exchange/LenexData.h"

#include <QRegularExpression>

namespace {

// Exactly three capital ASCII letters. The caller upper-cases first, so "cze" passes as "CZE"
// while "CZ" or "CZE1" fail.
bool JeNarod(const QString& kod) {
    static const QRegularExpression tri(QStringLiteral("^[A-Z]{3}$"));
    return tri.match(kod).hasMatch();
}

// Names compare with letter case and blanks aside; accents count ("Černý" is not "Cerny").
QString Jmeno(const QString& text) {
    // simplified trims and collapses inner runs of blanks to one space, so "  Jan   Petr " and
    // "jan petr" give the same key.
    return text.simplified().toCaseFolded();
}

// A missing date on either side never blocks a match; only two valid dates that differ do.
bool StejneDatum(const Plavec& a, const Plavec& b) {
    return !a.datumNarozeni.isValid() || !b.datumNarozeni.isValid() ||
           a.datumNarozeni == b.datumNarozeni;
}

} // namespace

Plavec PlavecZeSouboru(const LenexSportovec& a, int klubId, const QString& narodKlubu) {
    Plavec p;
    p.klubId = klubId;
    p.prijmeni = a.prijmeni.trimmed();
    p.jmeno = a.jmeno.trimmed();
    p.rocnik = a.rokNarozeni;
    // Example: 2010-05-03 with year 2010 is kept; 2010-01-01 keeps only the year; 2010-05-03 with
    // year 2011 disagrees and is dropped, leaving the year alone.
    if (a.datumNarozeni.isValid() && a.datumNarozeni.year() == a.rokNarozeni &&
        !(a.datumNarozeni.month() == 1 && a.datumNarozeni.day() == 1))
        p.datumNarozeni = a.datumNarozeni;
    p.pohlavi = PohlaviZKodu(a.pohlavi);
    p.regCislo = a.licence.trimmed();
    const QString narod = a.narod.trimmed().toUpper();
    const QString klubu = narodKlubu.trimmed().toUpper();
    // The athlete's nation first, then the club's, then "CZE" when neither is three letters.
    p.narodnost = JeNarod(narod) ? narod : JeNarod(klubu) ? klubu : QStringLiteral("CZE");
    return p;
}

QStringList RozdilySportovce(const Plavec& zeSouboru, const Plavec& vRegistru) {
    QStringList rozdily;
    if (zeSouboru.klubId != vRegistru.klubId)
        rozdily.append(QStringLiteral("klub"));
    // A file without a full date never reports a date difference, even when the register holds
    // one.
    if (zeSouboru.datumNarozeni.isValid() && zeSouboru.datumNarozeni != vRegistru.datumNarozeni)
        rozdily.append(QStringLiteral("datum narození"));
    if (zeSouboru.pohlavi != Pohlavi::Neurceno && zeSouboru.pohlavi != vRegistru.pohlavi)
        rozdily.append(QStringLiteral("pohlaví"));
    // Only a licence the register lacks counts; a different licence is not listed here, since
    // PriradSportovce would not have matched it by name.
    if (!zeSouboru.regCislo.isEmpty() && vRegistru.regCislo.isEmpty())
        rozdily.append(QStringLiteral("registrační číslo"));
    if (!zeSouboru.narodnost.isEmpty() && zeSouboru.narodnost != vRegistru.narodnost)
        rozdily.append(QStringLiteral("národnost"));
    return rozdily;
}

Plavec AktualizovanyPlavec(const Plavec& vRegistru, const Plavec& zeSouboru) {
    Plavec p = vRegistru;
    p.klubId = zeSouboru.klubId;
    if (zeSouboru.datumNarozeni.isValid()) {
        p.datumNarozeni = zeSouboru.datumNarozeni;
        p.rocnik = zeSouboru.datumNarozeni.year();
    }
    if (zeSouboru.pohlavi != Pohlavi::Neurceno)
        p.pohlavi = zeSouboru.pohlavi;
    if (p.regCislo.isEmpty())
        p.regCislo = zeSouboru.regCislo;
    if (!zeSouboru.narodnost.isEmpty())
        p.narodnost = zeSouboru.narodnost;
    return p;
}

SportovecImportu PriradSportovce(const Plavec& zeSouboru, const QList<Plavec>& registr) {
    SportovecImportu s;
    s.zeSouboru = zeSouboru;
    const Plavec* nalezeny = nullptr;
    // The file's licence is trimmed already by PlavecZeSouboru; the register's is trimmed here.
    // The first holder wins, whatever its club.
    if (!zeSouboru.regCislo.isEmpty())
        for (const Plavec& p : registr)
            if (p.regCislo.trimmed() == zeSouboru.regCislo) {
                nalezeny = &p;
                break;
            }
    // A club to be created (klubId 0) or an unknown year (0) never matches by name, so such an
    // athlete stays Novy unless its licence found it.
    if (!nalezeny && zeSouboru.klubId > 0 && zeSouboru.rocnik > 0) {
        const QString prijmeni = Jmeno(zeSouboru.prijmeni);
        const QString jmeno = Jmeno(zeSouboru.jmeno);
        for (const Plavec& p : registr) {
            if (p.klubId != zeSouboru.klubId || p.rocnik != zeSouboru.rocnik ||
                Jmeno(p.prijmeni) != prijmeni || Jmeno(p.jmeno) != jmeno ||
                !StejneDatum(p, zeSouboru))
                continue;
            // The licence search above already failed, so two non-empty licences mean two
            // different swimmers.
            if (!p.regCislo.isEmpty() && !zeSouboru.regCislo.isEmpty())
                continue; // both licensed, differently: two swimmers
            nalezeny = &p;
            break;
        }
    }
    // Nothing found: shoda stays Novy and vRegistru default.
    if (!nalezeny)
        return s;
    s.vRegistru = *nalezeny;
    s.rozdily = RozdilySportovce(zeSouboru, *nalezeny);
    s.shoda = s.rozdily.isEmpty() ? ShodaSportovce::Stejny : ShodaSportovce::Rozdilny;
    return s;
}
