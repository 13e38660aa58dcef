#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QTextDocument;

// The program's help: chapters of Czech HTML built into the program (data/napoveda, under
// qrc:/napoveda/), the sections of each chapter, the place each window opens the help at,
// and the search across all chapters.
//
// A chapter is one file. Its <h1 id="..."> gives the chapter's title and anchor, each
// <h2 id="..."> is a section of the contents. Anchors are unique across the chapters, so an
// anchor alone says where to go. A new chapter is its file in data/napoveda, its line in
// data/CMakeLists.txt and in SouboryKapitol (Napoveda.cpp), in the order of the contents;
// the windows it describes get their lines in KotvyOken there.
namespace Napoveda {

// Where the help opens from its menu item and for a window it does not know.
inline const QString KotvaUvodu = QStringLiteral("uvod");

struct Oddil {
    QString kotva;
    QString nazev;
    int pozice = 0; // where the section starts in its chapter's document
};

struct Kapitola {
    QString soubor; // "priprava.html"
    QString kotva;  // the anchor of its <h1>
    QString nazev;
    QList<Oddil> oddily;
    // The chapter's address, at the anchor when one is given.
    QUrl adresa(const QString& kotva = {}) const;
};

// The chapters in the order of the contents, read from the resources on first use.
const QList<Kapitola>& kapitoly();
// The chapter that holds the anchor (its own or one of its sections'), -1 when none does.
int kapitolaKotvy(const QString& kotva);
// The address of an anchor; an empty address when no chapter holds it.
QUrl adresa(const QString& kotva);
// The HTML of a file of the help ("priprava.html"); empty when there is no such file.
QString html(const QString& soubor);

// The anchors a browser can scroll to in a document laid out from the help's HTML, with the
// position each starts at.
struct KotvaDokumentu {
    QString nazev;
    int pozice = 0;
};
QList<KotvaDokumentu> kotvyDokumentu(const QTextDocument& dokument);

// The anchor the help opens at for the window with this objectName ("TPrihlasky"); empty
// for a window the help does not describe.
QString kotvaOkna(const QString& jmenoOkna);
// Every window the help describes, with its anchor.
struct OknoNapovedy {
    QString okno;
    QString kotva;
};
const QList<OknoNapovedy>& oknaNapovedy();

// A text as the search compares it: each character in lower case and without its accents,
// one character for one (so positions stay those of the text); line and paragraph breaks,
// table marks and non-breaking spaces become blanks. "Přihláška" gives "prihlaska".
QString proHledani(const QString& text);

// A place where the searched text occurs.
struct Nalez {
    int kapitola = -1;
    QString kotvaOddilu; // the section it lies in; the chapter's anchor before the first one
    QString nazevOddilu;
    int pozice = 0; // in the chapter's document, as a text cursor counts
    int delka = 0;
    QString ukazka; // the words around it
};
// Every occurrence of the text in the chapters, in the order of the contents. Letter case
// and accents do not matter, blanks between words are one blank; a text shorter than two
// characters finds nothing.
QList<Nalez> hledej(const QString& text);

} // namespace Napoveda
