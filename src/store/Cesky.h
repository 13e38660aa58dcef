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
} // namespace Cesky
