#pragma once

#include <QString>
#include <functional>

class ChybaDb;
class VysledekOperace;

// The one way to talk to the user. The windows library installs message boxes and file
// dialogs; tests install a hook that records the texts and gives the answers.
namespace Zpravy {

enum class Druh {
    Zprava,   // plain message
    Varovani, // titled "Upozornění", warning icon
    Otazka,   // Yes/No, question icon
    Chyba,    // the standard error box
    Otevrit,  // file to open
    Ulozit,   // file to save
    Slozka,   // folder to choose
};

struct Pozadavek {
    Druh druh;
    QString text;    // message, or a file dialog's title
    QString adresar; // file dialogs: start directory
    QString filtr;   // file dialogs: name filter
    QString nadpis;  // caption of a message box, when not its usual one
};

struct Odpoved {
    bool ano = false; // questions
    QString soubor;   // file dialogs; empty = cancelled
};

using Prezenter = std::function<Odpoved(const Pozadavek&)>;
// Replaces the presenter; returns the previous one.
Prezenter nastavPrezenter(Prezenter prezenter);

void zprava(const QString& text);
void varovani(const QString& text);
bool otazka(const QString& text);
// A question under its own caption ("Potvrzení").
bool otazka(const QString& text, const QString& nadpis);
void chyba(const QString& text);
QString souborKOtevreni(const QString& titulek, const QString& adresar, const QString& filtr);
QString souborKUlozeni(const QString& titulek, const QString& adresar, const QString& filtr);
// A folder; empty when cancelled.
QString slozka(const QString& titulek, const QString& adresar);

// The sentence, the engine's message in parentheses and the closing sentence, as a warning:
// "<veta> (<engine>). \nPokud se bude problém opakovat, kontaktujte autory programu!"
QString textChyby(const QString& veta, const QString& zpravaEnginu,
                  const QString& zaver = QStringLiteral(
                      "Pokud se bude problém opakovat, kontaktujte autory programu!"));
void chybaDb(const QString& veta, const ChybaDb& e);

// Shows an outcome's messages in order, each in its box; returns whether the operation was
// done.
bool ukaz(const VysledekOperace& vysledek);

} // namespace Zpravy
