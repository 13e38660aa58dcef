#pragma once

#include <QCollator>
#include <QLocale>

// Numbers, dates and order of the program are Czech whatever the machine says.
namespace Cesky {
const QLocale& locale();
// Czech collation: "ch" after "h", "č" after "c"; letter case is secondary.
const QCollator& razeni();
int porovnej(const QString& a, const QString& b);
// "17.09.2002"
QString datum(const QDate& d);
// The form a word takes after a whole number n written in digits: jeden for 1, dva for 2 to 4,
// pet for the others (0, 5 and more, also 21 or 22).
const char* tvar(int n, const char* jeden, const char* dva, const char* pet);
// The number and the noun in that form: "1 výsledek", "2 výsledky", "5 výsledků".
QString pocet(int n, const char* jeden, const char* dva, const char* pet);
} // namespace Cesky
