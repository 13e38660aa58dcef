#pragma once

#include <QString>
#include <QStringList>

// Semicolon lists: the relay members' names and years, the distances of the splits.

// Why a list was refused.
enum class ChybaSeznamu {
    Zadna,
    PrazdnaPolozka, // ";;", a leading or a trailing semicolon
    NeniCislo,      // an item that is no whole number
    SpatnePoradi,   // numbers out of the asked order
    MimoRozsah,     // a number outside the asked range
};

// Order rule of a list of numbers. Vzestupne also wants the first number above zero.
enum class PoradiSeznamu { Vzestupne, Sestupne, Libovolne };

struct RozdelenySeznam {
    ChybaSeznamu chyba = ChybaSeznamu::Zadna;
    QStringList polozky; // trimmed; complete only without an error

    bool ok() const { return chyba == ChybaSeznamu::Zadna; }
    // The number of items; an empty text is a list of none.
    int pocet() const { return int(polozky.size()); }
};

// A list of texts.
RozdelenySeznam RozdelSeznam(const QString& text);
// A list of whole numbers from dolni to horni in the given order.
RozdelenySeznam RozdelSeznamCisel(const QString& text, qint64 dolni, qint64 horni,
                                  PoradiSeznamu poradi);

// One-line text of a swimmer or a relay team; *pocet gets the number of members, 0 when the
// lists of a team do not match, -1 for a faulty surname list.
QString TextJmen(const QString& prijmeni, const QString& jmena, const QString& rocniky,
                 int* pocet = nullptr);

// Index of the first item that begins with the text, letter case ignored, or -1.
int NajdiPolozku(const QStringList& polozky, const QString& text);
