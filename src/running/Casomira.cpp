/*
 * Reads the timing system's per-heat text files. Each file is a semicolon-separated table whose
 * header names the lane, final and split time, reaction-time and backup-watch columns.
 * NactiRozplavbuCasomiry picks the newest matching file in a folder and hands its text to
 * CtiRozplavbuCasomiry. That function checks the header, parses each row with CtiCasCasomiry and
 * ctiReakci, fills a missing final time from the backup watches, shifts lanes to the pool's
 * numbering starting at 1 and sorts them. The first fault stops reading and returns a result
 * holding the message; ok is set only on success.
 */
#include "running/Casomira.h"

#include "store/Casy.h"
#include "store/TextoveSoubory.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// Accepted names have an optional "Session<digits>-" prefix, then "Event" with 1–6 digits and an
// optional letter, then "-Heat" with 1–6 digits and ".txt", in any letter case. For example,
// "Session2-Event12b-Heat3.TXT" gives event 12, heat 3.
const QRegularExpression& vzorSouboru() {
    static const QRegularExpression r(
        QStringLiteral(R"(^(?:Session\d+-)?Event(\d{1,6})[A-Za-z]?-Heat(\d{1,6})\.txt$)"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}

QString vUvozovkach(const QString& s) {
    return QStringLiteral("„%1“").arg(s);
}

QString naRadku(const QString& soubor, int radek, const QString& proc) {
    return QStringLiteral("Soubor %1, řádek %2: %3").arg(soubor).arg(radek).arg(proc);
}

VysledekCasomiry chyba(const QString& text) {
    VysledekCasomiry v;
    v.chyba = text;
    return v;
}

// An empty cell means no reaction time and still succeeds. Otherwise the cell allows a sign, up to
// three integer digits and 1–3 decimals after a dot or comma, for example "0,65" gives 0.65.
bool ctiReakci(const QString& text, std::optional<double>* reakce) {
    static const QRegularExpression r(QStringLiteral(R"(^[+-]?\d{1,3}(?:[.,]\d{1,3})?$)"));
    if (text.isEmpty()) {
        reakce->reset();
        return true;
    }
    if (!r.match(text).hasMatch())
        return false;
    QString t = text;
    t.replace(u',', u'.');
    *reakce = t.toDouble();
    return true;
}

// Thousandths of the time that stands in for a missing pad time: one watch as it is, two
// averaged (cut to the watches' resolution), three by the middle one.
qint64 zalozniCas(QList<qint64> casy) {
    // After sorting, the middle of three times is their median. Only lists of one to three entries
    // arrive, since there are at most three BACKUP columns and the caller skips an empty list. Two
    // times that are both multiples of 10 have their mean cut to hundredths: 65430 and 65460 give
    // 65445, stored as 65440.
    std::sort(casy.begin(), casy.end());
    if (casy.size() == 1)
        return casy[0];
    if (casy.size() == 3)
        return casy[1];
    const qint64 krok = (casy[0] % 10 == 0 && casy[1] % 10 == 0) ? 10 : 1;
    const qint64 prumer = (casy[0] + casy[1]) / 2;
    return prumer - prumer % krok;
}

struct Radek {
    int cislo = 0;
    QStringList bunky;
};

} // namespace

// Accepts seconds ("65.4"), "m:ss" ("1:02,5") and "h:mm:ss", each with up to three decimals.
// "1:02,5" gives 1 min, 2 s and fraction "5", so 62500 thousandths. An empty text means 0 and
// succeeds. A rejected text returns false and also leaves 0.
bool CtiCasCasomiry(const QString& text, double* cas) {
    static const QRegularExpression sekundy(QStringLiteral(R"(^(\d{1,5})(?:[.,](\d{1,3}))?$)"));
    static const QRegularExpression cele(QStringLiteral(R"(^\d{1,3}$)"));
    const QString t = text.trimmed();
    *cas = 0;
    if (t.isEmpty())
        return true;
    const QStringList casti = t.split(u':');
    if (casti.size() > 3)
        return false;
    const QRegularExpressionMatch s = sekundy.match(casti.last());
    if (!s.hasMatch())
        return false;
    const qint64 sek = s.captured(1).toLongLong();
    const QString zlomek = s.captured(2);
    qint64 hodiny = 0;
    qint64 minuty = 0;
    if (casti.size() > 1) {
        // Behind a minute the seconds are a clock's: two digits at most, under 60.
        if (s.captured(1).size() > 2 || sek >= 60)
            return false;
        // Every part before the seconds must be one to three digits.
        for (int i = 0; i + 1 < casti.size(); ++i)
            if (!cele.match(casti[i]).hasMatch())
                return false;
        minuty = casti[casti.size() - 2].toLongLong();
        // Minutes are limited to two digits under 60 only when hours precede them, so "125:00.00"
        // is valid on its own.
        if (casti.size() == 3) {
            hodiny = casti[0].toLongLong();
            if (casti[1].size() > 2 || minuty >= 60)
                return false;
        }
    }
    // The fraction is padded to thousandths: "5" becomes 500, "12" becomes 120, and an empty
    // fraction becomes 0.
    const qint64 tisiciny = ((hodiny * 60 + minuty) * 60 + sek) * 1000 +
                            (zlomek + QStringLiteral("00")).left(3).toLongLong();
    *cas = tisiciny == 0 ? 0 : ZTisicinSekundy(tisiciny);
    return true;
}

VysledekCasomiry CtiRozplavbuCasomiry(const QString& text, const QString& nazevSouboru,
                                      int pocetDrah, CislovaniDrah cislovani) {
    QString obsah = text;
    // A leading byte order mark is dropped so the first header cell can still compare equal to
    // LANE.
    if (obsah.startsWith(QChar(0xFEFF)))
        obsah.remove(0, 1);
    // CR LF and LF alike; a lone CR would end a line too.
    obsah.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    obsah.replace(u'\r', u'\n');
    const QStringList radky = obsah.split(u'\n');

    QList<Radek> data;
    // Blank lines are skipped, but each row keeps its line number from the raw text, so messages
    // point at the real line in the file.
    for (int i = 0; i < radky.size(); ++i) {
        if (radky[i].trimmed().isEmpty())
            continue;
        Radek r;
        r.cislo = i + 1;
        for (const QString& b : radky[i].split(u';'))
            r.bunky << b.trimmed();
        data << r;
    }
    if (data.isEmpty())
        return chyba(QStringLiteral("Soubor %1 je prázdný.").arg(nazevSouboru));

    // Header.
    const Radek zahlavi = data.takeFirst();
    static const QRegularExpression vzorCasu(QStringLiteral(R"(^TIME(\d{1,6})$)"));
    static const QRegularExpression vzorReakce(QStringLiteral(R"(^RT(\d{1,2})$)"));
    static const QRegularExpression vzorZalohy(QStringLiteral(R"(^BACKUP([1-3])$)"));
    int sloupecDrahy = -1;
    // QMap keeps its keys ascending, so splits come out in distance order and the largest TIME
    // distance becomes the final time.
    QMap<int, int> sloupceCasu;   // distance -> column
    QMap<int, int> sloupceReakci; // number -> column
    QMap<int, int> sloupceZaloh;  // watch -> column
    for (int i = 0; i < zahlavi.bunky.size(); ++i) {
        const QString nazev = zahlavi.bunky[i].toUpper();
        const QString dvakrat = QStringLiteral("sloupec %1 je v záhlaví dvakrát.").arg(nazev);
        if (nazev == QStringLiteral("LANE")) {
            if (sloupecDrahy >= 0)
                return chyba(naRadku(nazevSouboru, zahlavi.cislo, dvakrat));
            sloupecDrahy = i;
        } else if (const auto mc = vzorCasu.match(nazev); mc.hasMatch()) {
            const int d = mc.captured(1).toInt();
            // TIME0 is rejected because a time column must name a distance above zero.
            if (d <= 0)
                return chyba(naRadku(nazevSouboru, zahlavi.cislo,
                                     QStringLiteral("sloupec %1 nemá délku trati.").arg(nazev)));
            if (sloupceCasu.contains(d))
                return chyba(naRadku(nazevSouboru, zahlavi.cislo, dvakrat));
            sloupceCasu.insert(d, i);
        } else if (const auto mr = vzorReakce.match(nazev); mr.hasMatch()) {
            const int n = mr.captured(1).toInt();
            if (sloupceReakci.contains(n))
                return chyba(naRadku(nazevSouboru, zahlavi.cislo, dvakrat));
            sloupceReakci.insert(n, i);
        } else if (const auto mz = vzorZalohy.match(nazev); mz.hasMatch()) {
            const int n = mz.captured(1).toInt();
            if (sloupceZaloh.contains(n))
                return chyba(naRadku(nazevSouboru, zahlavi.cislo, dvakrat));
            sloupceZaloh.insert(n, i);
        }
    }
    if (sloupecDrahy < 0)
        return chyba(
            naRadku(nazevSouboru, zahlavi.cislo, QStringLiteral("v záhlaví chybí sloupec LANE.")));
    if (sloupceCasu.isEmpty())
        return chyba(
            naRadku(nazevSouboru, zahlavi.cislo,
                    QStringLiteral("v záhlaví chybí sloupec času (TIME50, TIME100 ...).")));

    RozplavbaCasomiry rozplavba;
    // For example, TIME50, TIME100 and TIME200 give a 200 m race with splits at 50 and 100.
    rozplavba.vzdalenost = sloupceCasu.lastKey();
    rozplavba.vzdalenostiMezicasu = sloupceCasu.keys();
    rozplavba.vzdalenostiMezicasu.removeLast();

    QList<int> radkyDrah; // file line of each lane read, for the range check below
    bool odNuly = false;
    static const QRegularExpression vzorDrahy(QStringLiteral(R"(^\d{1,3}$)"));
    for (const Radek& r : data) {
        auto bunka = [&r](int sloupec) {
            return sloupec < r.bunky.size() ? r.bunky[sloupec] : QString();
        };
        // Cells beyond the header's width are allowed only when empty, such as those left by a
        // trailing semicolon.
        for (int i = zahlavi.bunky.size(); i < r.bunky.size(); ++i)
            if (!r.bunky[i].isEmpty())
                return chyba(naRadku(nazevSouboru, r.cislo,
                                     QStringLiteral("řádek má více buněk než záhlaví.")));
        const QString textDrahy = bunka(sloupecDrahy);
        // A lane must be 1–3 digits. A missing cell reads as empty through bunka and is therefore
        // rejected.
        if (!vzorDrahy.match(textDrahy).hasMatch())
            return chyba(
                naRadku(nazevSouboru, r.cislo,
                        QStringLiteral("dráha %1 není celé číslo.").arg(vUvozovkach(textDrahy))));
        DrahaCasomiry d;
        d.draha = textDrahy.toInt();
        d.drahaSouboru = d.draha;
        // A single lane 0 anywhere in the file marks it as numbered from 0, for when the meet
        // leaves the numbering unset.
        odNuly = odNuly || d.draha == 0;

        auto cas = [&](int sloupec, const QString& nazev, double* hodnota) {
            if (CtiCasCasomiry(bunka(sloupec), hodnota))
                return QString();
            return naRadku(nazevSouboru, r.cislo,
                           QStringLiteral("čas %1 ve sloupci %2 nelze přečíst.")
                               .arg(vUvozovkach(bunka(sloupec)), nazev));
        };
        // An empty time cell reads as 0. The longest distance goes to d.cas and the others are
        // appended to mezicasy in ascending distance.
        for (auto it = sloupceCasu.cbegin(); it != sloupceCasu.cend(); ++it) {
            double hodnota = 0;
            const QString e = cas(it.value(), zahlavi.bunky[it.value()].toUpper(), &hodnota);
            if (!e.isEmpty())
                return chyba(e);
            if (it.key() == rozplavba.vzdalenost)
                d.cas = hodnota;
            else
                d.mezicasy << hodnota;
        }
        QList<qint64> zalohy;
        for (const int s : sloupceZaloh) {
            double hodnota = 0;
            const QString e = cas(s, zahlavi.bunky[s].toUpper(), &hodnota);
            if (!e.isEmpty())
                return chyba(e);
            // Empty or zero backup readings are left out, so only watches that actually recorded a
            // time are combined.
            if (hodnota > 0)
                zalohy << NaTisicinySekundy(hodnota);
        }
        // Backup watches fill in only a zero final time, and zalozni records that the final time
        // was taken from them.
        if (d.cas == 0 && !zalohy.isEmpty()) {
            d.cas = ZTisicinSekundy(zalozniCas(zalohy));
            d.zalozni = true;
        }
        for (auto it = sloupceReakci.cbegin(); it != sloupceReakci.cend(); ++it) {
            std::optional<double> reakce;
            if (!ctiReakci(bunka(it.value()), &reakce))
                return chyba(naRadku(
                    nazevSouboru, r.cislo,
                    QStringLiteral("reakční čas %1 ve sloupci %2 nelze přečíst.")
                        .arg(vUvozovkach(bunka(it.value())), zahlavi.bunky[it.value()].toUpper())));
            // Each RT column adds one entry, in column-number order, with an empty optional for a
            // blank cell.
            d.reakce << reakce;
        }
        rozplavba.drahy << d;
        radkyDrah << r.cislo;
    }

    // Unless the meet says, a file holding lane 0 counts from 0; the meet's lanes are 1 to
    // pocetDrah.
    rozplavba.odhadnuto = cislovani == CislovaniDrah::Nezadano;
    rozplavba.cislovani =
        rozplavba.odhadnuto ? (odNuly ? CislovaniDrah::OdNuly : CislovaniDrah::OdJedne) : cislovani;
    // Numbering from 0 shifts every lane by one, so file lane 0 becomes pool lane 1.
    const int posun = rozplavba.cislovani == CislovaniDrah::OdNuly ? 1 : 0;
    QMap<int, int> videne; // lane -> line
    for (int i = 0; i < rozplavba.drahy.size(); ++i) {
        DrahaCasomiry& d = rozplavba.drahy[i];
        const int puvodni = d.draha;
        d.draha += posun;
        // The check runs on the shifted lane, and a pocetDrah of 0 or less drops the upper limit.
        // The message gives the range in the file's numbering, for example "0 až 7" for 8 lanes
        // counted from 0.
        if (d.draha < 1 || (pocetDrah > 0 && d.draha > pocetDrah))
            return chyba(naRadku(nazevSouboru, radkyDrah[i],
                                 QStringLiteral("dráha %1 neleží mezi drahami bazénu (%2 až %3).")
                                     .arg(puvodni)
                                     .arg(1 - posun)
                                     .arg(pocetDrah - posun)));
        // Duplicates are found after shifting, and the message gives the line where the lane first
        // appeared.
        if (videne.contains(d.draha))
            return chyba(naRadku(nazevSouboru, radkyDrah[i],
                                 QStringLiteral("dráha %1 je v souboru už na řádku %2.")
                                     .arg(puvodni)
                                     .arg(videne.value(d.draha))));
        videne.insert(d.draha, radkyDrah[i]);
    }
    // Lanes are returned ordered by pool lane, whatever the order of the rows in the file.
    std::sort(rozplavba.drahy.begin(), rozplavba.drahy.end(),
              [](const DrahaCasomiry& a, const DrahaCasomiry& b) { return a.draha < b.draha; });

    VysledekCasomiry v;
    v.ok = true;
    v.rozplavba = rozplavba;
    return v;
}

// Both numbers are compared as integers, so leading zeros still match: "Event007-Heat01.txt" is
// event 7, heat 1.
bool JeSouborRozplavby(const QString& nazev, int disciplina, int rozplavba) {
    const QRegularExpressionMatch m = vzorSouboru().match(nazev);
    return m.hasMatch() && m.captured(1).toInt() == disciplina &&
           m.captured(2).toInt() == rozplavba;
}

// The name searched for and shown in messages carries no session prefix.
QString NazevSouboruRozplavby(int disciplina, int rozplavba) {
    return QStringLiteral("Event%1-Heat%2.txt").arg(disciplina).arg(rozplavba);
}

QString TextCislovaniDrah(const RozplavbaCasomiry& r) {
    const bool odNuly = r.cislovani == CislovaniDrah::OdNuly;
    // The numbering is explained for the user, with the reason appended when it was inferred from
    // the file rather than given by the meet.
    QString text = odNuly ? QStringLiteral("od 0: dráha 0 v souboru je dráha 1 bazénu")
                          : QStringLiteral("od 1: dráhy souboru jsou dráhy bazénu");
    if (r.odhadnuto)
        text += odNuly ? QStringLiteral(" (soubor má dráhu 0)")
                       : QStringLiteral(" (soubor nemá dráhu 0)");
    return text;
}

VysledekCasomiry NactiRozplavbuCasomiry(const QString& slozka, int disciplina, int rozplavba,
                                        int pocetDrah, CislovaniDrah cislovani) {
    const QString hledany = NazevSouboruRozplavby(disciplina, rozplavba);
    const QDir dir(slozka);
    QFileInfo nalezeny;
    // An empty folder name or a folder that does not exist is treated as not finding the file.
    if (!slozka.isEmpty() && dir.exists()) {
        // Several matches (sessions, a heat swum again): the newest file counts.
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) {
            if (!JeSouborRozplavby(f.fileName(), disciplina, rozplavba))
                continue;
            // Of all matching files, the one with the latest modification time is used. On equal
            // times the file earlier by name is kept, because the comparison is strict.
            if (!nalezeny.exists() || f.lastModified() > nalezeny.lastModified())
                nalezeny = f;
        }
    }
    if (!nalezeny.exists()) {
        VysledekCasomiry v =
            chyba(QStringLiteral("Soubor %1 (případně Session...-%1) nebyl ve složce %2 "
                                 "nalezen.")
                      .arg(hledany, QDir::toNativeSeparators(slozka)));
        v.chybiSoubor = true;
        return v;
    }
    bool ok = false;
    const QString text = CtiTextovySoubor(nalezeny.filePath(), &ok);
    // A file that is found but cannot be read is reported by its name alone, without the folder.
    if (!ok)
        return chyba(QStringLiteral("Soubor %1 nelze přečíst.").arg(nalezeny.fileName()));
    VysledekCasomiry v = CtiRozplavbuCasomiry(text, nalezeny.fileName(), pocetDrah, cislovani);
    // The file name is set even when parsing failed, so the caller can show which file caused the
    // error.
    v.soubor = nalezeny.fileName();
    return v;
}
