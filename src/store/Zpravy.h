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

// What a file dialog is for. Each kind starts in the folder last used for it: a report
// saved goes beside the previous one, a Lenex file beside the previous Lenex file.
enum class DruhSouboru {
    Zadny,
    Sestava,  // a report saved as PDF or text
    Lenex,    // Lenex files imported and exported
    Web,      // the folder of the results pages
    Casomira, // the folder of the timing system's heat files
};

struct Pozadavek {
    Druh druh;
    QString text;    // message, or a file dialog's title
    QString adresar; // file dialogs: start directory (a save: with the proposed name)
    QString filtr;   // file dialogs: name filter
    QString nadpis;  // caption of a message box, when not its usual one
    DruhSouboru souboru = DruhSouboru::Zadny; // file dialogs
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

// File dialogs; empty when cancelled. Each starts in the folder of its kind
// (pocatecniSlozka) and, once the user has chosen, remembers the chosen file's folder for
// that kind. A save proposes `jmeno` (a file name without folder).
QString souborKOtevreni(DruhSouboru druh, const QString& titulek, const QString& filtr);
QString souborKUlozeni(DruhSouboru druh, const QString& titulek, const QString& jmeno,
                       const QString& filtr);
QString slozka(DruhSouboru druh, const QString& titulek);
// The folder last used for the kind while it exists; before that (or once it is gone) the
// user's Documents folder, or the home folder where there is none. Never the program's data
// folder, the current directory of the running program.
QString pocatecniSlozka(DruhSouboru druh);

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
