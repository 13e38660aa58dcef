/*
 * Converts a swimmer's gender to and from its stored letter and Czech word, reads a typed birth as
 * a date or a year, normalises a Plavec for storage and checks it field by field. CtiNarozeni
 * feeds the editor's birth box. UpravenyPlavec then sets rocnik from the date. ZkontrolujPlavce
 * expects that normalised record and returns only the first failure, together with the box to
 * focus.
 */
#include "register/Plavec.h"

#include "register/Rocniky.h"
#include "store/Cesky.h"
#include "zavod/Zavody.h"

#include <QRegularExpression>

namespace {
// The oldest year of birth accepted is this many years back.
constexpr int NejvyssiVek = 120;
} // namespace

QString KodPohlavi(Pohlavi pohlavi) {
    switch (pohlavi) {
    case Pohlavi::Muz:
        return QStringLiteral("M");
    case Pohlavi::Zena:
        return QStringLiteral("F");
    case Pohlavi::Neurceno:
        break;
    }
    // Neurceno gives an empty but non-null text, which PohlaviZKodu reads back as Neurceno.
    return QStringLiteral("");
}

Pohlavi PohlaviZKodu(const QString& kod) {
    // Surrounding blanks and lower case are tolerated, so " m" reads as Muz.
    const QString k = kod.trimmed().toUpper();
    if (k == QLatin1String("M"))
        return Pohlavi::Muz;
    if (k == QLatin1String("F"))
        return Pohlavi::Zena;
    return Pohlavi::Neurceno;
}

QString TextPohlavi(Pohlavi pohlavi) {
    switch (pohlavi) {
    case Pohlavi::Muz:
        return QStringLiteral("muž");
    case Pohlavi::Zena:
        return QStringLiteral("žena");
    case Pohlavi::Neurceno:
        break;
    }
    return {};
}

Narozeni CtiNarozeni(const QString& text, int aktualniRok) {
    const QString t = text.trimmed();
    static const QRegularExpression rok(QStringLiteral("^\\d{1,4}$"));
    static const QRegularExpression cesky(
        QStringLiteral("^(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\s*\\.\\s*(\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    Narozeni n;
    if (rok.match(t).hasMatch()) {
        // One or two digits go through DoplnRok: in 2026 "2" gives 2002 and "85" gives 1985.
        // Longer inputs such as "0002" or "850" stay as typed and fail the 1000 check below.
        n.rok = t.size() <= 2 ? Rocniky::DoplnRok(t.toInt(), aktualniRok) : t.toInt();
        n.platne = n.rok >= 1000;
        return n;
    }
    QRegularExpressionMatch m = cesky.match(t);
    if (m.hasMatch()) {
        // The groups are day, month and year. QDate refuses impossible days such as 31.2.2002, so
        // such an input ends up not valid.
        n.datum = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    } else if ((m = iso.match(t)).hasMatch()) {
        n.datum = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    n.platne = n.datum.isValid();
    // On failure the date is cleared and the year set to 0, so callers get platne false, a null
    // date and rok 0.
    if (!n.platne)
        n.datum = QDate();
    n.rok = n.platne ? n.datum.year() : 0;
    return n;
}

QString TextNarozeni(const QDate& datum, int rocnik) {
    if (datum.isValid())
        return Cesky::datum(datum);
    return rocnik > 0 ? QString::number(rocnik) : QString();
}

Plavec UpravenyPlavec(Plavec p) {
    p.prijmeni = p.prijmeni.trimmed();
    p.jmeno = p.jmeno.trimmed();
    p.regCislo = p.regCislo.trimmed();
    p.poznamka = p.poznamka.trimmed();
    p.narodnost = p.narodnost.trimmed().toUpper();
    // A known date overrides any typed year. An invalid date becomes a null one, so the year alone
    // is kept.
    if (p.datumNarozeni.isValid())
        p.rocnik = p.datumNarozeni.year();
    else
        p.datumNarozeni = QDate();
    return p;
}

QString TextyPlavce::RokMimoRozsah(int aktualniRok) {
    return QStringLiteral("Rok narození musí ležet mezi %1 a %2.")
        .arg(aktualniRok - NejvyssiVek)
        .arg(aktualniRok);
}

// The checks return at the first failure, so the message and the focused box belong to the
// earliest failing box in editor order.
ChybaPlavce ZkontrolujPlavce(const Plavec& p, const QDate& dnes) {
    if (p.klubId <= 0)
        return {TextyPlavce::ChybiKlub, PolePlavce::Klub};
    if (p.prijmeni.trimmed().isEmpty())
        return {TextyPlavce::ChybiPrijmeni, PolePlavce::Prijmeni};
    if (p.jmeno.trimmed().isEmpty())
        return {TextyPlavce::ChybiJmeno, PolePlavce::Jmeno};
    if (p.rocnik <= 0)
        return {TextyPlavce::ChybaNarozeni, PolePlavce::Narozeni};
    // With today in 2026, only years 1906 to 2026 pass.
    if (p.rocnik < dnes.year() - NejvyssiVek || p.rocnik > dnes.year())
        return {TextyPlavce::RokMimoRozsah(dnes.year()), PolePlavce::Narozeni};
    if (p.datumNarozeni.isValid()) {
        if (p.datumNarozeni > dnes)
            return {TextyPlavce::NarozeniVBudoucnu, PolePlavce::Narozeni};
        if (p.datumNarozeni.year() != p.rocnik)
            return {TextyPlavce::NesouhlasiRok, PolePlavce::Narozeni};
    }
    if (p.pohlavi == Pohlavi::Neurceno)
        return {TextyPlavce::ChybiPohlavi, PolePlavce::Pohlavi};
    // An empty result from KodStatu counts as a refused nation.
    if (KodStatu(p.narodnost).isEmpty())
        return {TextyPlavce::ChybaNarodnosti, PolePlavce::Narodnost};
    return {};
}
