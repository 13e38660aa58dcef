#pragma once

#include "register/Plavec.h"

#include <QObject>
#include <QString>

class Dotaz;

// The list of the swimmers' window (Plavci): the swimmers of one club or of every club, the
// inactive ones when asked, by surname, first name and year in Czech order.
class SeznamPlavcu : public QObject {
    Q_OBJECT
public:
    explicit SeznamPlavcu(const QString& adresarObecne, QObject* parent = nullptr);

    // The list: ID, KlubID, Zkratka (the club's), Prijmeni, Jmeno, DatumNarozeni, Rocnik,
    // Pohlavi, RegCislo, Narodnost, Poznamka, Neaktivni, and the calculated Narozeni
    // ("17.09.2002" or the year), PohlaviText ("muž", "žena") and NeaktivniText ("ano").
    Dotaz* qPlavci() const { return m_qPlavci; }
    // The club whose swimmers are listed, 0 for every club; read at the next opening.
    void nastavKlub(int klubId);
    int klub() const { return m_klub; }
    // Whether inactive swimmers are listed; read at the next opening.
    void nastavNeaktivni(bool zobrazit);

private:
    Dotaz* m_qPlavci;
    int m_klub = 0;
};
