#pragma once

#include "zavod/OtevrenyZavod.h"

#include <QObject>
#include <QString>

class Dotaz;

// The data module: paths of the data directories, the open meet and the automatic time
// adjustment switch. Paths end with a slash. Constructed on the program directory; lays out
// missing data. Only opening, closing and re-reading the meet change what it holds.
class TData : public QObject {
    Q_OBJECT
public:
    explicit TData(const QString& programovyAdresar, QObject* parent = nullptr);
    ~TData() override;

    const QString& cestaProgramu() const { return m_cestaProgramu; }
    const QString& cestaDiscList() const { return m_cestaDiscList; }
    const QString& cestaObecne() const { return m_cestaObecne; }
    const QString& cestaEmpty() const { return m_cestaEmpty; }
    const QString& cestaZavody() const { return m_cestaZavody; }

    // The open meet; an empty value (ID 0, no directory, 2 decimal places) while none is.
    const OtevrenyZavod& zavod() const { return m_zavod; }
    bool zavodOtevren() const { return m_zavod.otevren(); }
    int idZavodu() const { return m_zavod.id; }
    // The open meet's directory, empty while no meet is open.
    const QString& cestaZavodu() const { return m_zavod.adresar; }
    // Decimal places of times: the open meet's, 2 while no meet is open.
    int desetinnaMista() const { return m_zavod.desetinnaMista; }

    // Whether results entry adjusts times automatically (the main menu's check).
    bool automUpravaCasu() const { return m_automUpravaCasu; }
    // This copy of the program alone uses the data directory (it holds its lock): opening a
    // meet may then remove what a killed transaction left behind.
    void nastavVyhradniPristup(bool ano) { m_vyhradniPristup = ano; }
    void nastavAutomUpravuCasu(bool zapnuto) { m_automUpravaCasu = zapnuto; }

    // The meets register, "SELECT * FROM Zavody ORDER BY DatumOd, ID" with the calculated
    // field DatumKonani: the list the open-meet dialog shows. Its current row is only that
    // dialog's choice, never the open meet.
    Dotaz& qZavody() const { return *m_qZavody; }

    // The meet with this ID becomes the open one, read from its row, and the switch takes
    // the given state. False, and nothing changes, when the row is not found. Throws ChybaDb.
    bool otevriZavod(int id, bool automUpravaCasu = false);
    // Reads the open meet's row again (after its parameters changed). False, and the value
    // stays as it was, when the row is gone. Throws ChybaDb.
    bool obnovZavod();
    // No meet open; the meet's connection is released.
    void zavriZavod();

private:
    bool m_vyhradniPristup = false;
    QString m_cestaProgramu;
    QString m_cestaDiscList;
    QString m_cestaObecne;
    QString m_cestaEmpty;
    QString m_cestaZavody;
    OtevrenyZavod m_zavod;
    bool m_automUpravaCasu = false;
    Dotaz* m_qZavody = nullptr;
};
