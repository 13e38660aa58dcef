#pragma once

#include "store/Databaze.h"

class QSqlError;

// A failure of a database file itself rather than of one statement: another program holds a
// lock on it, it is not a database of this program or is damaged, it cannot be written, or
// it cannot be opened or read. Its text says so in Czech and names the file; the engine's
// own text follows in parentheses.
class ChybaSouboruDb : public ChybaDb {
public:
    enum class Druh { Zamcena, NeniDatabaze, JenProCteni, Nedostupna };
    ChybaSouboruDb(const QString& zprava, Druh druh) : ChybaDb(zprava), m_druh(druh) {}
    Druh druh() const { return m_druh; }

private:
    Druh m_druh;
};

namespace Databaze {

// Throws the engine's failure `e` on the database file `soubor`: ChybaSouboruDb for a failure
// of the file, otherwise ChybaDb with the engine's text, which the windows put into their own
// sentences.
[[noreturn]] void vyhodChybu(const QString& soubor, const QSqlError& e);

// Whether the failure is a lock held by another program, which may be released.
bool jeZamcena(const ChybaDb& e);

} // namespace Databaze

namespace Zpravy {

// An engine failure that ended an operation the user may repeat: a database locked by another
// program is a question whether to try again (true: yes); any other failure is shown as an
// error (false). Part of the message module (Zpravy.cpp).
bool opakovat(const ChybaDb& e);

} // namespace Zpravy
