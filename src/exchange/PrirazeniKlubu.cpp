#include "exchange/PrirazeniKlubu.h"

#include "exchange/LenexData.h"

#include <QRegularExpression>

namespace {
constexpr int DelkaZkratky = 10;
}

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

QString NavrhZkratky(const QString& nazev) {
    static const QRegularExpression jinyZnak(QStringLiteral("[^\\p{L}\\p{N}]"));
    QStringList slova = nazev.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& s : slova)
        s.remove(jinyZnak);
    slova.removeAll(QString());
    const QString cely = slova.join(QString());
    if (cely.size() <= DelkaZkratky || slova.size() < 2)
        return cely.left(DelkaZkratky);
    QString zkratka;
    for (qsizetype i = 0; i + 1 < slova.size(); ++i)
        zkratka.append(slova[i].at(0).toUpper());
    zkratka.append(slova.last());
    return zkratka.left(DelkaZkratky);
}

PrirazovacKlubu::PrirazovacKlubu(const QList<KlubCile>& kluby) : m_kluby(kluby) {
    for (int i = 0; i < m_kluby.size(); ++i) {
        const KlubCile& k = m_kluby[i];
        m_podleZkratky.insert(ProPorovnani(k.zkratka), i);
        m_podleNazvu.insert(ProPorovnani(k.nazev), i);
        m_obsazene.insert(k.zkratka.trimmed().toUpper());
    }
}

QString PrirazovacKlubu::volnaZkratka(const QString& navrh) const {
    const QString zaklad = navrh.isEmpty() ? QStringLiteral("Klub") : navrh;
    if (!m_obsazene.contains(zaklad.toUpper()))
        return zaklad;
    for (int n = 2;; ++n) {
        const QString cislo = QString::number(n);
        const QString zkratka = zaklad.left(DelkaZkratky - cislo.size()) + cislo;
        if (!m_obsazene.contains(zkratka.toUpper()))
            return zkratka;
    }
}

KlubPrirazeni PrirazovacKlubu::prirad(const LenexKlub& klub) {
    const auto nalezeny = [this](int i, KlubPrirazeni::Zpusob zpusob) {
        return KlubPrirazeni{zpusob, m_kluby[i].id, m_kluby[i].zkratka, m_kluby[i].nazev};
    };
    for (const QString& zkratka : {klub.kod, klub.zkratka}) {
        const QString klic = ProPorovnani(zkratka);
        if (!klic.isEmpty() && m_podleZkratky.contains(klic))
            return nalezeny(m_podleZkratky.value(klic), KlubPrirazeni::Zpusob::Zkratkou);
    }
    for (const QString& nazev : {klub.nazev, klub.zkratka}) {
        const QString klic = ProPorovnani(nazev);
        if (!klic.isEmpty() && m_podleNazvu.contains(klic))
            return nalezeny(m_podleNazvu.value(klic), KlubPrirazeni::Zpusob::Nazvem);
    }

    const QString nazev = klub.nazev.isEmpty() ? klub.zkratka : klub.nazev;
    const QString klic = ProPorovnani(nazev);
    if (m_nove.contains(klic))
        return m_nove.value(klic);
    KlubPrirazeni novy;
    novy.zpusob = KlubPrirazeni::Zpusob::Novy;
    novy.nazev = nazev;
    novy.zkratka = volnaZkratka(NavrhZkratky(klub.zkratka.isEmpty() ? nazev : klub.zkratka));
    m_obsazene.insert(novy.zkratka.toUpper());
    m_nove.insert(klic, novy);
    return novy;
}
