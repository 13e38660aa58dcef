#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct VysledkyZavodu;

// The meet's results as static web pages: an index (the meet, its events with links, when
// the pages were made) and one page per event (its results when swum, else its start list
// or entries), with one style sheet. Plain HTML and CSS in Czech, nothing loaded from
// elsewhere and no scripts, so a folder shared on the pool's network serves them as they are.

struct StrankaWebu {
    QString soubor; // "index.html", "disciplina-4.html", "styl.css"
    QByteArray obsah;
};

// "disciplina-4.html"
QString SouborDiscipliny(int udalostId);

QList<StrankaWebu> StrankyWebu(const VysledkyZavodu& vysledky, const QDateTime& vytvoreno);

// Writes the pages into the folder, each replaced only when written whole. Gives the Czech
// message naming the file on failure, an empty text on success.
QString UlozWeb(const QString& slozka, const QList<StrankaWebu>& stranky);
