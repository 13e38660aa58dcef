/*
 * Routes every message, question and file dialog through one replaceable presenter function, which
 * by default writes to the warning output and answers No. Windows install their own with
 * nastavPrezenter, and each helper builds a Pozadavek and reads the answer. File dialogs start in
 * the folder last chosen for their kind, kept in the Slozky settings group. Database errors become
 * warning texts, or a retry question when the database is locked.
 */
#include "store/Zpravy.h"

#include "store/ChybaSouboruDb.h"
#include "store/Databaze.h"
#include "store/Nastaveni.h"
#include "store/VysledekOperace.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Zpravy {

namespace {

// Without windows (tools, logic tests) a message goes to the error output and a question
// is answered No, so that nothing is removed unasked.
Odpoved bezOken(const Pozadavek& p) {
    qWarning().noquote() << "Zelvon:" << p.text;
    return {};
}

Prezenter& prezenter() {
    // A function-local static, so it is set up on first use.
    static Prezenter p = bezOken;
    return p;
}

Odpoved zobraz(Druh druh, const QString& text) {
    return prezenter()(Pozadavek{druh, text, {}, {}, {}});
}

const QString SkupinaSlozek = QStringLiteral("Slozky");

QString klicSlozky(DruhSouboru druh) {
    switch (druh) {
    case DruhSouboru::Sestava:
        return QStringLiteral("Sestava");
    case DruhSouboru::Lenex:
        return QStringLiteral("Lenex");
    case DruhSouboru::Web:
        return QStringLiteral("Web");
    case DruhSouboru::Casomira:
        return QStringLiteral("Casomira");
    case DruhSouboru::Zadny:
        break;
    }
    return {};
}

// Shows the dialog from the kind's folder; remembers the folder of the answer.
QString souborovyDialog(Druh druh, DruhSouboru souboru, const QString& titulek,
                        const QString& jmeno, const QString& filtr) {
    const QString start = pocatecniSlozka(souboru);
    // With a suggested name, the dialog starts on that file inside the start folder.
    const QString adresar = jmeno.isEmpty() ? start : QDir(start).filePath(jmeno);
    const QString vybrany =
        prezenter()(Pozadavek{druh, titulek, adresar, filtr, {}, souboru}).soubor;
    if (!vybrany.isEmpty() && souboru != DruhSouboru::Zadny) {
        const QFileInfo info(vybrany);
        // A folder dialog stores the chosen folder itself, a file dialog the folder of the file.
        // Kind Zadny is never remembered.
        Nastaveni::nastavHodnotu(SkupinaSlozek, klicSlozky(souboru),
                                 druh == Druh::Slozka ? info.absoluteFilePath()
                                                      : info.absolutePath());
    }
    return vybrany;
}

} // namespace

Prezenter nastavPrezenter(Prezenter p) {
    Prezenter stary = prezenter();
    // An empty function brings back bezOken, so the presenter is never empty. The old one is
    // returned so that the caller can put it back.
    prezenter() = p ? std::move(p) : Prezenter(bezOken);
    return stary;
}

void zprava(const QString& text) {
    zobraz(Druh::Zprava, text);
}
void varovani(const QString& text) {
    zobraz(Druh::Varovani, text);
}
bool otazka(const QString& text) {
    return zobraz(Druh::Otazka, text).ano;
}
bool otazka(const QString& text, const QString& nadpis) {
    // Same as the plain question, but with nadpis as the title.
    return prezenter()(Pozadavek{Druh::Otazka, text, {}, {}, nadpis}).ano;
}
void chyba(const QString& text) {
    zobraz(Druh::Chyba, text);
}

// Falls back from the remembered folder, if it still exists, to Documents, then to the home
// folder.
QString pocatecniSlozka(DruhSouboru druh) {
    if (druh != DruhSouboru::Zadny) {
        const QString posledni = Nastaveni::hodnota(SkupinaSlozek, klicSlozky(druh)).toString();
        if (!posledni.isEmpty() && QFileInfo(posledni).isDir())
            return posledni;
    }
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumenty.isEmpty() && QFileInfo(dokumenty).isDir())
        return dokumenty;
    return QDir::homePath();
}

QString souborKOtevreni(DruhSouboru druh, const QString& titulek, const QString& filtr) {
    return souborovyDialog(Druh::Otevrit, druh, titulek, {}, filtr);
}

QString souborKUlozeni(DruhSouboru druh, const QString& titulek, const QString& jmeno,
                       const QString& filtr) {
    return souborovyDialog(Druh::Ulozit, druh, titulek, jmeno, filtr);
}

QString slozka(DruhSouboru druh, const QString& titulek) {
    return souborovyDialog(Druh::Slozka, druh, titulek, {}, {});
}

QString textChyby(const QString& veta, const QString& zpravaEnginu, const QString& zaver) {
    // Example: "A", "B", "C" gives "A (B). \nC".
    return veta + QStringLiteral(" (") + zpravaEnginu + QStringLiteral("). \n") + zaver;
}

void chybaDb(const QString& veta, const ChybaDb& e) {
    varovani(textChyby(veta, e.zprava()));
}

// Messages are shown in the order held. Only Hotovo returns true, so cancelled and failed both
// return false.
bool ukaz(const VysledekOperace& v) {
    for (const VysledekOperace::Hlaseni& h : v.hlaseni()) {
        switch (h.podani) {
        case VysledekOperace::Podani::Zprava:
            zprava(h.text);
            break;
        case VysledekOperace::Podani::Varovani:
            varovani(h.text);
            break;
        case VysledekOperace::Podani::Chyba:
            chyba(h.text);
            break;
        }
    }
    return v.hotovo();
}

bool opakovat(const ChybaDb& e) {
    // Only a lock is worth retrying; any other error is shown as an error and returns false.
    if (!Databaze::jeZamcena(e)) {
        chyba(e.zprava());
        return false;
    }
    return otazka(e.zprava() + QStringLiteral("\n\nZavřete druhý program a zkuste to znovu. "
                                              "Zkusit znovu?"));
}

} // namespace Zpravy
