#pragma once

#include <QList>
#include <QString>
#include <functional>

// The register a new user may start from: the standard pool disciplines with their split
// plans and the common Czech age categories of swimming, offered once on a register that
// has neither disciplines nor categories.
namespace StandardniRegistr {

struct Kategorie {
    QString nazev;
    int typ = 0; // Kategorie.Typ
    int rocnik = 0;
    QString bodTabulka; // "M" or "Z"
};

struct Disciplina {
    int delka = 0;   // whole distance (400 for 4x100)
    int stylId = 0;  // 1 VZ, 2 Z, 3 P, 4 M, 5 PZ
    int stafeta = 0; // swimmers of a relay, 0 for an individual race
    QString mezicasy;
    int pocetMezicasu = 0;
    QString delkaText() const; // "400", "4x100"
};

// The categories for the season of the year (ages are reached in the calendar year):
// children up to 9, younger pupils 10-11, older pupils 12-13, juniors 14-16, adults 17 and
// older, masters 25 and older; each for girls or women ("Z") and boys or men ("M").
QList<Kategorie> kategorie(int rok);
// Freestyle 50 to 1500 m, backstroke, breaststroke and butterfly 50 to 200 m, medley 100 to
// 400 m, relays 4x50 and 4x100 m freestyle and medley and 4x200 m freestyle. Splits every
// 50 m, from 800 m on every 100 m.
QList<Disciplina> discipliny();

// Whether the register has no discipline and no category, removed ones included. Throws
// ChybaDb.
bool JePrazdny(const QString& adresarObecne);
// Writes the disciplines and the categories of the year in one transaction. Throws ChybaDb.
void Napln(const QString& adresarObecne, int rok);

enum class Vysledek { Neprazdny, Odmitnuto, Naplneno };
inline const QString Otazka = QStringLiteral(
    "Registr disciplín a kategorií je prázdný. Chcete jej naplnit obvyklými disciplínami "
    "bazénového plavání (s mezičasy) a českými věkovými kategoriemi pro sezónu %1?");
// Puts the question (Otazka for the year) to the user; true for Yes. The window decides how.
using Souhlas = std::function<bool(const QString& otazka)>;
// The offer: on an empty register the question; Yes fills it for the clock's year. A register
// that has anything is not touched and nothing is asked. Throws ChybaDb.
Vysledek Nabidni(const QString& adresarObecne, const Souhlas& souhlas);

} // namespace StandardniRegistr
