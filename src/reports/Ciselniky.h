#pragma once

#include <QHash>
#include <QString>

class TData;

// Look-ups of the reports over every row of the register, removed ones included, so that
// old meets still print what they refer to; and the open meet's events.
class Ciselniky {
public:
    explicit Ciselniky(TData& data);

    QString zkratkaKlubu(int klubId) const { return m_kluby.value(klubId).zkratka; }
    QString nazevKlubu(int klubId) const { return m_kluby.value(klubId).nazev; }
    QString nazevKategorie(int kategorieId) const { return m_kategorie.value(kategorieId).nazev; }
    QString rocnikKategorie(int kategorieId) const {
        return m_kategorie.value(kategorieId).rocnikText;
    }
    // "100 VZ": DelkaText, a blank and the stroke's abbreviation.
    QString textDiscipliny(int disciplinaId) const { return m_discipliny.value(disciplinaId); }

    // The events of the open meet.
    QString discTextUdalosti(int udalostId) const;
    QString kategorieUdalosti(int udalostId) const;
    // "4. 100 VZ Žáci": number, ". ", discipline text, a blank, category name.
    QString textUdalosti(int udalostId) const;
    // Round type (TypDiscipliny) of the event.
    int typUdalosti(int udalostId) const { return m_udalosti.value(udalostId).typDiscipliny; }
    // The event's text with its round and, when asked, the mark of results not evaluated
    // (NadpisUdalosti): what every report heads an event with.
    QString nadpisUdalosti(int udalostId, bool nevyhodnocena = false) const;

private:
    struct Klub {
        QString zkratka;
        QString nazev;
    };
    struct Kategorie {
        QString nazev;
        QString rocnikText;
    };
    struct Udalost {
        int disciplinaId = 0;
        int kategorieId = 0;
        int typDiscipliny = 0;
    };
    QHash<int, Klub> m_kluby;
    QHash<int, Kategorie> m_kategorie;
    QHash<int, QString> m_discipliny;
    QHash<int, Udalost> m_udalosti;
};
