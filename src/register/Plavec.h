#pragma once

#include <QDate>
#include <QString>

// A swimmer's gender. The table keeps it as one letter (Plavci.Pohlavi): "M", "F", or
// nothing while it is not known (a swimmer made from entries of a mixed category).
enum class Pohlavi { Neurceno, Muz, Zena };

// "M", "F"; an empty text for Neurceno.
QString KodPohlavi(Pohlavi pohlavi);
// The gender of a stored letter ("M", "F", letter case ignored); anything else is Neurceno.
Pohlavi PohlaviZKodu(const QString& kod);
// "muž", "žena"; an empty text for Neurceno.
QString TextPohlavi(Pohlavi pohlavi);

// One swimmer of the register (a row of Plavci). A swimmer belongs to one club at a time; the
// entries of past meets keep the club they were made for.
struct Plavec {
    int id = 0;
    int klubId = 0;
    QString prijmeni;
    QString jmeno;
    // The full date of birth; a null date where only the year is known.
    QDate datumNarozeni;
    // The year of birth, always given; the date's year when the date is known.
    int rocnik = 0;
    Pohlavi pohlavi = Pohlavi::Neurceno;
    QString regCislo;                          // registration number (licence); empty if none
    QString narodnost = QStringLiteral("CZE"); // three capital letters
    QString poznamka;
    bool neaktivni = false; // no longer swims for the club; kept for the past meets

    bool operator==(const Plavec&) const = default;
};

// What the user typed as the birth: a date ("17.09.2002", "17.9.2002", "2002-09-17") or a
// year alone ("2002"; two digits are completed as for the categories, Rocniky::DoplnRok).
struct Narozeni {
    bool platne = false;
    QDate datum; // null for a year alone
    int rok = 0;
};
Narozeni CtiNarozeni(const QString& text, int aktualniRok);
// "17.09.2002", or the year alone, or nothing when the year is not known either.
QString TextNarozeni(const QDate& datum, int rocnik);
inline QString TextNarozeni(const Plavec& p) {
    return TextNarozeni(p.datumNarozeni, p.rocnik);
}

// The swimmer as stored: names, registration number and note trimmed, the nation in capital
// letters, the year taken from the date when there is one.
Plavec UpravenyPlavec(Plavec p);

// The box that gets the focus after a refusal.
enum class PolePlavce { Zadne, Klub, Prijmeni, Jmeno, Narozeni, Pohlavi, RegCislo, Narodnost };

struct ChybaPlavce {
    QString zprava; // empty: the swimmer passes
    PolePlavce pole = PolePlavce::Zadne;
    bool plati() const { return zprava.isEmpty(); }
};

// The checks of a swimmer (as UpravenyPlavec leaves it) in the order of the editor's boxes:
// a club, a surname, a first name, a year of birth within the last 120 years and a date of
// birth not after today (the date's year the year), the gender, a nation of three letters
// A-Z. The uniqueness of the registration number needs the table: UlozeniPlavce checks it.
ChybaPlavce ZkontrolujPlavce(const Plavec& p, const QDate& dnes);

// Texts of the checks, shared with the window's tests.
namespace TextyPlavce {
inline const QString ChybiKlub = QStringLiteral("Vyberte klub, za který plavec plave.");
inline const QString ChybiPrijmeni = QStringLiteral("Zadejte příjmení plavce.");
inline const QString ChybiJmeno = QStringLiteral("Zadejte jméno plavce.");
inline const QString ChybaNarozeni =
    QStringLiteral("Zadejte datum narození (například 17.09.2002), nebo aspoň rok narození.");
// "Rok narození musí ležet mezi 1906 a 2026."
QString RokMimoRozsah(int aktualniRok);
inline const QString NarozeniVBudoucnu =
    QStringLiteral("Datum narození nesmí být pozdější než dnešní den.");
inline const QString NesouhlasiRok = QStringLiteral("Datum narození nesouhlasí s rokem narození.");
inline const QString ChybiPohlavi = QStringLiteral("Zadejte pohlaví plavce: muž, nebo žena.");
inline const QString ChybaNarodnosti =
    QStringLiteral("Národnost se zadává kódem ze tří písmen, například CZE.");
} // namespace TextyPlavce
