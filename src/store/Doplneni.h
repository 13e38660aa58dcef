#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A choice that typing completes to: its ID, the text shown for it, and further keys a user
// may type instead (an abbreviation, a name).
struct Volba {
    int id = 0;
    QString text;
    QStringList klice;
};

// What the typed text completes to: the choice's index and the key that begins with the
// text (the shown text or a further key); volba is -1 when nothing does.
struct Doplneni {
    int volba = -1;
    QString klic;
};

// The first choice whose shown text begins with the typed text, letter case ignored, else the
// first one with a further key that does. Nothing for an empty text.
Doplneni NajdiDoplneni(const QList<Volba>& volby, const QString& napsano);
