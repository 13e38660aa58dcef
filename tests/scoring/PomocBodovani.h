#pragma once

#include <QStringList>

class TData;

namespace PomocBodovani {

// The meet's table as "place:category/subcategory" texts.
QStringList tabulka(TData& d);

// A meet whose table has places 1..n with the points 10*p and p.
void zavodSMisty(TData& d, int n);

} // namespace PomocBodovani
