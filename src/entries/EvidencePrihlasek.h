#pragma once

#include "entries/KontrolaPrihlasky.h"
#include "programme/Udalost.h"
#include "store/VysledekOperace.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

class Dotaz;
class TData;

// What the entry editor does with the tables: the list of the meet's entries with its event
// texts, the events to choose from, storing an entry after its checks.
// Whether entry a comes before entry b in the list's order (club abbreviation, surname, first
// name in Czech order, then ID); rows of qPrihlasky.
bool PredchaziVSeznamu(const Dotaz& seznam, const QVariantList& a, const QVariantList& b);

class EvidencePrihlasek : public QObject {
    Q_OBJECT
public:
    explicit EvidencePrihlasek(TData& data, QObject* parent = nullptr);

    // The list: ID, Prijmeni, Jmeno, Rocnik, RozpDiscID, Cas, KlubID, Zkratka, KlubText and
    // the calculated DiscFullText, in club, surname and first-name order.
    Dotaz* qPrihlasky() const { return m_qPrihlasky; }
    // Deletes the entry :ID (not a withdrawal: the row goes).
    Dotaz* qOdstranit() const { return m_qOdstranit; }

    const QList<Udalost>& udalosti() const { return m_udalosti; }
    QStringList textyUdalosti() const;
    const Udalost* udalost(int id) const;
    // Whether the save buttons serve the event: it exists and is a first round.
    bool lzeZadavat(int udalostId) const;
    // The points table's base time (packed) of the event's discipline for the meet's pool,
    // 0 when the table has none. Throws ChybaDb.
    double zakladniCas(int udalostId);

    // The checks, then the insert (adding) or update (editing the list's current row) by the
    // editor's mode (Editace::Rezim). A refusal or an engine error writes nothing and comes
    // back with its warning to show. The caller shows it and reopens the list.
    struct Ulozeni {
        bool ulozeno = false;
        PolePrihlasky pole = PolePrihlasky::Zadne; // where the focus goes on a refusal
        VysledekOperace vysledek;
    };
    Ulozeni uloz(int rezim, const UdajePrihlasky& p);

    // Whether another entry has the swimmer in the event (names and year compared without
    // regard to letter case and surrounding blanks).
    bool jeDuplicitni(const UdajePrihlasky& p, int udalostId, int vlastniId) const;

private:
    TData& m_data;
    Dotaz* m_qPrihlasky;
    Dotaz* m_qOdstranit;
    QList<Udalost> m_udalosti;
    QHash<int, double> m_zakladniCasy;
};
