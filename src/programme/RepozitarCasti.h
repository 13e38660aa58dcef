#pragma once

#include "programme/CastZavodu.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

// What the schedule holds of an event for its start time.
struct CasovaniUdalosti {
    int id = 0;
    int cast = 0;      // as stored: 0 is the last session
    int prestavka = 0; // a break after the event, in seconds
    QDateTime odplavano;

    bool operator==(const CasovaniUdalosti&) const = default;
};

// The one owner of a meet's sessions (CastiZavodu), its intervals (IntervalyZavodu), its
// standard swim times (StandardniCasy) and the schedule's columns of sessions, breaks and
// actual times (CastZavodu, Prestavka, Odplavano of RozpisDisciplin). Works on the meet
// directory's connection inside the caller's transaction (it opens none). Throws ChybaDb.
class RepozitarCasti {
public:
    explicit RepozitarCasti(const QString& adresarZavodu);

    // The sessions by number. A meet without any has one: number 1 on its first day, with
    // no times.
    [[nodiscard]] QList<CastZavodu> casti(const QDate& prvniDen) const;
    // Whether any session is stored (a meet without one shows the default of casti()).
    [[nodiscard]] bool maUlozeneCasti() const;
    // Replaces the sessions (at least one, numbers unique). The events keep their sessions;
    // those of a session that goes move to the nearest earlier one left (or the first), and
    // those added since the last change (stored 0) stay in the session that was last.
    void ulozCasti(const QList<CastZavodu>& casti, const QDate& prvniDen);

    [[nodiscard]] IntervalyZavodu intervaly() const;
    void ulozIntervaly(const IntervalyZavodu& intervaly);

    // The meet's standard times by distance; the defaults while none is stored.
    [[nodiscard]] QList<StandardniCas> standardniCasy() const;
    void ulozStandardniCasy(const QList<StandardniCas>& casy);

    // Every event of the schedule in programme order.
    [[nodiscard]] QList<CasovaniUdalosti> udalosti() const;
    // Puts the event into the session; whether it was there.
    bool prirad(int udalostId, int cast);
    // The break after the event, in seconds; whether it was there.
    bool nastavPrestavku(int udalostId, int sekundy);
    // The event's results were saved or evaluated at that time.
    void zaznamenejOdplavani(int udalostId, const QDateTime& kdy);

private:
    QString m_adresar;
};
