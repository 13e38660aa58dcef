#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class Dotaz;

// The data module: paths of the data directories, the open meet and the two settings.
// Paths end with a slash. Constructed on the program directory; lays out missing data.
class TData : public QObject {
    Q_OBJECT
public:
    explicit TData(const QString& programovyAdresar, QObject* parent = nullptr);
    ~TData() override;

    QString CestaProgramu;
    QString CestaDiscList;
    QString CestaObecne;
    QString CestaEmpty;
    QString CestaZavody;
    QString CestaZavodu; // empty while no meet is open
    int DesetinnaMista = 2;
    bool AutomUpravaCasu = false;
    // "SELECT * FROM Zavody ORDER BY DatumOd" with the calculated field DatumKonani; its
    // current row is the open meet.
    Dotaz* qZavody = nullptr;

    bool zavodOtevren() const { return !CestaZavodu.isEmpty(); }
    // ID of the open meet (current row of qZavody), 0 while none is open.
    int idZavodu() const;

    // "17.09.2002" for a one-day meet, "17.09. - 19.09.2002" otherwise.
    static QString DatumKonani(const QDate& od, const QDate& doDne);
};
