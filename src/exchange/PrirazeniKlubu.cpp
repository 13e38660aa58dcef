/*
 * Matches the clubs of a Lenex file to the register's clubs and proposes abbreviations for the
 * ones it lacks. Names and abbreviations are compared by keys from ProPorovnani. PrirazovacKlubu
 * indexes the register by the keys of its abbreviations and names and by id. prirad tries these in
 * turn: the club's code and short name against abbreviations, then its name and short name against
 * names, then the user's choice of a register club. Failing all of them, it makes a new club with
 * a free abbreviation. New clubs are remembered by name key, so a club listed twice gets one
 * result, and their abbreviations are reserved against later proposals. ChybaZkratky checks an
 * abbreviation the user typed.
 */
#include "exchange/PrirazeniKlubu.h"

#include "exchange/LenexData.h"

#include <QRegularExpression>

namespace {

// Removes every run of whitespace, inner ones too: "TJ Praha" becomes "TJPraha".
QString BezMezer(const QString& text) {
    static const QRegularExpression mezery(QStringLiteral("\\s+"));
    QString t = text;
    return t.remove(mezery);
}

// A federation's club code worth keeping: generators write "0" or "0000" for none.
bool JeKod(const QString& kod) {
    // An empty code, blanks or only zeros ("0", "0000") is no code; "0123" is one.
    static const QRegularExpression nuly(QStringLiteral("^0*$"));
    return !nuly.match(kod.trimmed()).hasMatch();
}

} // namespace

// NFKD splits letters from their accents, the accents are dropped, then case is folded and blanks
// collapsed: " Dvořák  Brno" gives "dvorak brno".
QString ProPorovnani(const QString& text) {
    const QString rozlozeny = text.normalized(QString::NormalizationForm_KD);
    QString vysledek;
    vysledek.reserve(rozlozeny.size());
    for (const QChar c : rozlozeny) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        vysledek.append(c);
    }
    return vysledek.toCaseFolded().simplified();
}

// Characters other than letters and digits are removed from each word. When the joined words fit
// the length or there is only one word, the start of the joined text is used; otherwise the
// initials of all but the last word, uppercased, are followed by the last word whole, all cut to
// DelkaZkratkyKlubu: "Plavecký klub Brno" gives "PKBrno" before the cut.
QString NavrhZkratky(const QString& nazev) {
    static const QRegularExpression jinyZnak(QStringLiteral("[^\\p{L}\\p{N}]"));
    QStringList slova = nazev.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& s : slova)
        s.remove(jinyZnak);
    slova.removeAll(QString());
    const QString cely = slova.join(QString());
    if (cely.size() <= DelkaZkratkyKlubu || slova.size() < 2)
        return cely.left(DelkaZkratkyKlubu);
    QString zkratka;
    for (qsizetype i = 0; i + 1 < slova.size(); ++i)
        zkratka.append(slova[i].at(0).toUpper());
    zkratka.append(slova.last());
    return zkratka.left(DelkaZkratkyKlubu);
}

QString ZkratkaNovehoKlubu(const LenexKlub& klub) {
    // The short name first, then a real code, each without blanks and used only when it fits;
    // otherwise a proposal built from the name, or from the short name when there is no name.
    for (const QString& zkratka : {klub.zkratka, JeKod(klub.kod) ? klub.kod : QString()}) {
        const QString z = BezMezer(zkratka);
        if (!z.isEmpty() && z.size() <= DelkaZkratkyKlubu)
            return z;
    }
    return NavrhZkratky(klub.nazev.isEmpty() ? klub.zkratka : klub.nazev);
}

// Checked in order: empty, blanks, length, already taken. An entry with id > 0 is a register club;
// any other entry in obsazene is a new club of this import.
QString ChybaZkratky(const QString& zkratka, const QList<KlubCile>& obsazene) {
    if (zkratka.trimmed().isEmpty())
        return QStringLiteral("Není zadána zkratka klubu, která je nutná pro založení záznamu.");
    if (zkratka != BezMezer(zkratka))
        return QStringLiteral("Zkratka klubu „%1“ nesmí obsahovat mezery.").arg(zkratka);
    if (zkratka.size() > DelkaZkratkyKlubu)
        return QStringLiteral("Zkratka klubu „%1“ je delší než %2 znaků.")
            .arg(zkratka)
            .arg(DelkaZkratkyKlubu);
    for (const KlubCile& k : obsazene) {
        // Case does not count, and the register's abbreviation is trimmed; the typed one has
        // already been checked to have no blanks.
        if (k.zkratka.trimmed().toUpper() != zkratka.toUpper())
            continue;
        if (k.id > 0)
            return QStringLiteral("Zkratku „%1“ už v registru má klub „%2“. Zadejte jinou "
                                  "zkratku, nebo nový klub přiřaďte k tomuto klubu.")
                .arg(zkratka, k.nazev);
        return QStringLiteral("Zkratku „%1“ už má jiný nový klub tohoto importu („%2“). Zadejte "
                              "jinou zkratku.")
            .arg(zkratka, k.nazev);
    }
    return {};
}

PrirazovacKlubu::PrirazovacKlubu(const QList<KlubCile>& kluby, const VolbyKlubu& volby)
    : m_kluby(kluby), m_volby(volby) {
    for (int i = 0; i < m_kluby.size(); ++i) {
        const KlubCile& k = m_kluby[i];
        m_podleZkratky.insert(ProPorovnani(k.zkratka), i);
        m_podleNazvu.insert(ProPorovnani(k.nazev), i);
        m_podleId.insert(k.id, i);
        // Abbreviations are reserved in upper case, matching how volnaZkratka looks them up.
        m_obsazene.insert(k.zkratka.trimmed().toUpper());
    }
    // What the user typed is kept out of the proposals for the other new clubs.
    for (const QString& z : m_volby.zkratky)
        m_obsazene.insert(z.toUpper());
}

// An empty proposal becomes "Klub". A taken one gets 2, 3, ... appended, with its end cut so that
// proposal and number still fit the length: taken "ABC" gives "ABC2", then "ABC3".
QString PrirazovacKlubu::volnaZkratka(const QString& navrh) const {
    const QString zaklad = navrh.isEmpty() ? QStringLiteral("Klub") : navrh;
    if (!m_obsazene.contains(zaklad.toUpper()))
        return zaklad;
    for (int n = 2;; ++n) {
        const QString cislo = QString::number(n);
        const QString zkratka = zaklad.left(DelkaZkratkyKlubu - cislo.size()) + cislo;
        if (!m_obsazene.contains(zkratka.toUpper()))
            return zkratka;
    }
}

KlubPrirazeni PrirazovacKlubu::prirad(const LenexKlub& klub) {
    const auto nalezeny = [this](int i, KlubPrirazeni::Zpusob zpusob) {
        return KlubPrirazeni{zpusob, m_kluby[i].id, m_kluby[i].zkratka, m_kluby[i].nazev, {}};
    };
    // The code is tried only when it is a real code. Empty keys are skipped, so a club with no
    // name or abbreviation never matches a register club whose key is empty.
    for (const QString& zkratka : {JeKod(klub.kod) ? klub.kod : QString(), klub.zkratka}) {
        const QString klic = ProPorovnani(zkratka);
        if (!klic.isEmpty() && m_podleZkratky.contains(klic))
            return nalezeny(m_podleZkratky.value(klic), KlubPrirazeni::Zpusob::Zkratkou);
    }
    for (const QString& nazev : {klub.nazev, klub.zkratka}) {
        const QString klic = ProPorovnani(nazev);
        if (!klic.isEmpty() && m_podleNazvu.contains(klic))
            return nalezeny(m_podleNazvu.value(klic), KlubPrirazeni::Zpusob::Nazvem);
    }

    // The key of a new club comes from its name, or from its short name when there is no name; the
    // same club appearing again returns the stored result.
    const QString nazev = klub.nazev.isEmpty() ? klub.zkratka : klub.nazev;
    const QString klic = ProPorovnani(nazev);
    if (m_nove.contains(klic))
        return m_nove.value(klic);
    KlubPrirazeni novy;
    const int zvoleny = m_volby.klubRegistru.value(klic);
    // The user's choice counts only for an id that is in the register; otherwise the club is
    // created anew.
    if (zvoleny > 0 && m_podleId.contains(zvoleny)) {
        novy = nalezeny(m_podleId.value(zvoleny), KlubPrirazeni::Zpusob::Volbou);
    } else {
        novy.zpusob = KlubPrirazeni::Zpusob::Novy;
        novy.nazev = nazev;
        novy.zkratka = m_volby.zkratky.contains(klic) ? m_volby.zkratky.value(klic)
                                                      : volnaZkratka(ZkratkaNovehoKlubu(klub));
        // Reserved so that the next new club cannot be proposed the same abbreviation.
        m_obsazene.insert(novy.zkratka.toUpper());
    }
    // Only clubs that no abbreviation or name matched carry the key, which is what zvol-like
    // choices (klubRegistru, zkratky) address them by.
    novy.klic = klic;
    m_nove.insert(klic, novy);
    return novy;
}
