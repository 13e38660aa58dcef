/*
 * Lays out diplomas, one page-high band per place from UmisteniZavodu, up to the place the
 * settings set. texty() builds the field texts, and rozvrhni sets each printed, non-empty field
 * into a box given in percent of the page, over the optional background. With no place yet, a
 * single notice is printed instead.
 */
#include "reports/TQRDiplomy.h"

#include "reports/UmisteniZavodu.h"
#include "zavod/TData.h"

#include <QtMath>

namespace {
// "Jan Novák (2010), Petr Dvořák (2011)": a relay's members from the entry's lists.
QString ClenoveStafety(const UmisteniVZavode& u) {
    // Relay members are ';'-separated lists aligned by position, and the surnames drive the loop.
    // prijmeni "X;Y", jmeno "Jan;Petr" and rocnik "2010;" give "Jan X (2010), Petr Y".
    const QStringList prijmeni = u.prijmeni.split(QLatin1Char(';'));
    const QStringList jmena = u.jmeno.split(QLatin1Char(';'));
    const QStringList rocniky = u.rocnik.split(QLatin1Char(';'));
    QStringList clenove;
    for (qsizetype i = 0; i < prijmeni.size(); ++i) {
        QString clen =
            (jmena.value(i).trimmed() + QLatin1Char(' ') + prijmeni[i].trimmed()).trimmed();
        // A member with neither a first name nor a surname is left out.
        if (clen.isEmpty())
            continue;
        if (!rocniky.value(i).trimmed().isEmpty())
            clen += QStringLiteral(" (") + rocniky.value(i).trimmed() + QLatin1Char(')');
        clenove << clen;
    }
    return clenove.join(QStringLiteral(", "));
}
} // namespace

NastaveniStranky TQRDiplomy::stranka() const {
    NastaveniStranky s;
    s.velikost = m_nastaveni.velikost;
    s.orientace = m_nastaveni.orientace;
    s.okraj = 0; // the background covers the sheet
    return s;
}

QStringList TQRDiplomy::texty(const UmisteniVZavode& u) const {
    // An entry counts as a relay when its surname field contains ';'.
    const bool stafeta = u.prijmeni.contains(QLatin1Char(';'));
    QString klub = m_ciselniky.nazevKlubu(u.klub);
    if (klub.isEmpty())
        klub = m_ciselniky.zkratkaKlubu(u.klub);
    QStringList t;
    // The texts, in order: meet name, venue and dates, event and category, place, swimmer or
    // members, year (empty for relays and missing years), club, time.
    t << nazevZavodu() << udajeZavodu()
      << (m_ciselniky.discTextUdalosti(u.udalost) + QLatin1Char(' ') +
          m_ciselniky.kategorieUdalosti(u.udalost))
             .trimmed()
      << QString::number(u.misto) + QStringLiteral(". místo")
      << (stafeta ? ClenoveStafety(u) : (u.jmeno + QLatin1Char(' ') + u.prijmeni).trimmed())
      << (stafeta || u.rocnik.isEmpty() ? QString() : QStringLiteral("ročník ") + u.rocnik) << klub
      << QStringLiteral("čas ") + casVysledku(u.cas);
    return t;
}

void TQRDiplomy::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    const double vyska = sazec.vyskaStrany();
    // Font sizes are set for A4 and follow the paper's area.
    const double meritko = qSqrt(sirka * vyska / (210.0 * 297.0));
    // okrajBoku is a percentage of the width, kept free on both sides.
    const double bok = sirka * m_nastaveni.okrajBoku / 100;
    const QList<UmisteniVZavode> umisteni =
        UmisteniZavodu(m_data.cestaZavodu(), PodminkaVyberu(QStringLiteral("RD.ID"), m_vyber),
                       m_nastaveni.doMista);
    if (umisteni.isEmpty()) {
        Pas pas(20, QStringLiteral("Mezera"));
        pas.text(10, 10, sirka - 20, 8,
                 QStringLiteral("Ve vybraných disciplínách zatím není žádné vyhodnocené místo."),
                 Pismo::velikost(11));
        sazec.pridej(pas);
        return;
    }
    for (const UmisteniVZavode& u : umisteni) {
        // A band the full page height puts each diploma on its own page.
        Pas pas(vyska, QStringLiteral("Diplom"));
        if (!m_nastaveni.pozadi.isEmpty())
            pas.obrazek(0, 0, sirka, vyska, m_nastaveni.pozadi);
        const QStringList t = texty(u);
        for (int i = 0; i < PocetPoliDiplomu; ++i) {
            const PolohaPole& p = m_nastaveni.pole[i];
            if (!p.tisknout || t[i].isEmpty())
                continue;
            // Sizes are rounded to half points and are never below 4 pt.
            Pismo pismo = Pismo::velikost(qMax(4.0, qRound(p.body * meritko * 2) / 2.0), p.tucne);
            pas.textVeRamecku(bok, vyska * p.shora / 100, sirka - 2 * bok, vyska * p.vyska / 100,
                              t[i], pismo, qMin(pismo.body, 8.0), Qt::AlignHCenter);
        }
        sazec.pridej(pas);
    }
}
