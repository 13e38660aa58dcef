#include "store/Zpravy.h"

#include "store/ChybaSouboruDb.h"
#include "store/Databaze.h"
#include "store/VysledekOperace.h"

#include <QDebug>

namespace Zpravy {

namespace {

// Without windows (tools, logic tests) a message goes to the error output and a question
// is answered No, so that nothing is removed unasked.
Odpoved bezOken(const Pozadavek& p) {
    qWarning().noquote() << "Zelvon:" << p.text;
    return {};
}

Prezenter& prezenter() {
    static Prezenter p = bezOken;
    return p;
}

Odpoved zobraz(Druh druh, const QString& text, const QString& adresar = {},
               const QString& filtr = {}) {
    return prezenter()(Pozadavek{druh, text, adresar, filtr, {}});
}

} // namespace

Prezenter nastavPrezenter(Prezenter p) {
    Prezenter stary = prezenter();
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
    return prezenter()(Pozadavek{Druh::Otazka, text, {}, {}, nadpis}).ano;
}
void chyba(const QString& text) {
    zobraz(Druh::Chyba, text);
}

QString souborKOtevreni(const QString& titulek, const QString& adresar, const QString& filtr) {
    return zobraz(Druh::Otevrit, titulek, adresar, filtr).soubor;
}

QString souborKUlozeni(const QString& titulek, const QString& adresar, const QString& filtr) {
    return zobraz(Druh::Ulozit, titulek, adresar, filtr).soubor;
}

QString slozka(const QString& titulek, const QString& adresar) {
    return zobraz(Druh::Slozka, titulek, adresar, {}).soubor;
}

QString textChyby(const QString& veta, const QString& zpravaEnginu, const QString& zaver) {
    return veta + QStringLiteral(" (") + zpravaEnginu + QStringLiteral("). \n") + zaver;
}

void chybaDb(const QString& veta, const ChybaDb& e) {
    varovani(textChyby(veta, e.zprava()));
}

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
    if (!Databaze::jeZamcena(e)) {
        chyba(e.zprava());
        return false;
    }
    return otazka(e.zprava() + QStringLiteral("\n\nZavřete druhý program a zkuste to znovu. "
                                              "Zkusit znovu?"));
}

} // namespace Zpravy
