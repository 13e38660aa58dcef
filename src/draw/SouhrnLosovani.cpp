#include "draw/SouhrnLosovani.h"

#include "store/Dotaz.h"

SouhrnLosovani SouhrnLosovani::nacti(const QString& adresarZavodu) {
    Dotaz q(adresarZavodu,
            "SELECT"
            " (SELECT COUNT(DISTINCT RozpDiscID) FROM Prihlasky"
            "  WHERE VyslRozlos = 'Z' OR VyslRozlos = 'N'),"
            " (SELECT COUNT(*) FROM Prihlasky WHERE VyslRozlos = 'Z'),"
            " (SELECT COUNT(*) FROM Prihlasky WHERE VyslRozlos = 'N'),"
            " (SELECT COUNT(*) FROM (SELECT DISTINCT RozpDiscID, Rozplavba FROM Prihlasky"
            "  WHERE VyslRozlos = 'Z' AND Rozplavba > 0))");
    q.otevri();
    SouhrnLosovani s;
    if (q.prazdny())
        return s;
    s.discipliny = q.hodnota(0, 0).toInt();
    s.zavodnici = q.hodnota(0, 1).toInt();
    s.nahradnici = q.hodnota(0, 2).toInt();
    s.rozplavby = q.hodnota(0, 3).toInt();
    return s;
}

QString SouhrnLosovani::text() const {
    return QStringLiteral("Rozlosování je dokončeno. Rozlosované disciplíny: %1, závodníci: %2, "
                          "náhradníci: %3, rozplavby: %4.")
        .arg(discipliny)
        .arg(zavodnici)
        .arg(nahradnici)
        .arg(rozplavby);
}
