#pragma once

#include "reports/Ciselniky.h"
#include "reports/Dokument.h"
#include "reports/Pas.h"
#include "reports/Sazec.h"

#include <QString>

class TData;

// The warning for each laid-out row whose names cannot be composed.
extern const QString ChybaJmenPlavce;

// A report of the program: it reads its statements when laid out and sets its bands into
// pages. Each report names the frame it uses: page, heading, footer.
// A column of a report row: left edge and width in millimetres from the margin.
struct SloupecSestavy {
    double x = 0;
    double sirka = 0;
    Qt::Alignment zarovnani = Qt::AlignLeft;
};

class Sestava {
public:
    explicit Sestava(TData& data);
    virtual ~Sestava();
    Sestava(const Sestava&) = delete;
    Sestava& operator=(const Sestava&) = delete;

    // The report's title; it names the print job.
    virtual QString nazev() const = 0;
    // Reads the data and lays out the pages.
    Dokument sestav();

    TData& data() const { return m_data; }

protected:
    virtual NastaveniStranky stranka() const { return {}; }
    virtual bool textovyExport() const { return false; }
    virtual double zoom() const { return 1.0; }
    // Whether pages not headed with the meet's name get its running line (Sazec): not for
    // reports that are no meet's (the register) or whose pages are cards or diplomas.
    virtual bool radekZavodu() const { return true; }
    virtual void rozvrhni(Sazec& sazec) = 0;

    // The heading: the meet's name (16 pt, bold when asked), under it the title (12 pt) and
    // the meet's venue and dates (9 pt), all centred, with a line under them when asked.
    // Without the meet's name and venue when sNazvemZavodu is false.
    Pas pasNadpisu(double sirka, const QString& titul, bool tucnyNazev = false, bool cara = false,
                   bool sNazvemZavodu = true) const;
    // The footer: TextPaticky centred and the date and time of printing at the right end.
    Pas pasPaticky(double sirka) const;
    QString nazevZavodu() const;
    // "Brno, 19.12. - 20.12.2026": the meet's venue (when given) and dates.
    QString udajeZavodu() const;

    // The column headings of a list ("Poř.", "Příjmení a jméno", ...) over its columns, with
    // a thin rule under them; a report hands it to Sazec::nastavNazvySloupcu().
    struct NazevSloupce {
        SloupecSestavy sloupec;
        QString text;
    };
    static Pas pasNazvuSloupcu(double sirka, const QList<NazevSloupce>& nazvy);

    // The swimmer text of a row and its year column: the year only for one member. For a
    // malformed relay the row prints the fallback text and the document gets the warning.
    struct Plavec {
        QString jmena;
        QString rocnik;
    };
    Plavec plavec(const QString& prijmeni, const QString& jmeno, const QString& rocnik);
    // An entry time with the meet's decimals; "bez času" where there is none, as the entry
    // editor shows it.
    QString casPrihlasky(double cas) const;
    // A result time (greater than 0) with the meet's decimals.
    QString casVysledku(double cas) const;
    // Height of a row whose text may wrap in the given width.
    static double vyskaRadku(const QString& text, const Pismo& pismo, double sirka, double minimum);

    TData& m_data;
    Ciselniky m_ciselniky;

private:
    QStringList m_upozorneni;
};
