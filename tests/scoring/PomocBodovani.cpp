#include "PomocBodovani.h"

#include "Fixture.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace PomocBodovani {

// The meet's table as "place:category/subcategory" texts.
QStringList tabulka(TData& d) {
    Dotaz q(d.cestaZavodu(), "SELECT * FROM UmisteniBody ORDER BY Umisteni");
    q.otevri();
    QStringList radky;
    for (bool dalsi = !q.prazdny(); dalsi; dalsi = q.dalsi())
        radky.append(QStringLiteral("%1:%2/%3")
                         .arg(q.cislo("Umisteni"))
                         .arg(q.cislo("BodyKategorie"))
                         .arg(q.cislo("BodySubkategorie")));
    return radky;
}

// A meet whose table has places 1..n with the points 10*p and p.
void zavodSMisty(TData& d, int n) {
    Fixture::zalozZavod(d);
    Dotaz::proved(d.cestaZavodu(), "DELETE FROM UmisteniBody");
    for (int p = 1; p <= n; ++p)
        Dotaz::proved(d.cestaZavodu(), "INSERT INTO UmisteniBody VALUES (:u, :k, :s)",
                      {{"u", p}, {"k", 10 * p}, {"s", p}});
}

} // namespace PomocBodovani
