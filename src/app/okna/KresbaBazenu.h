#pragma once

#include <QImage>

// The main window's background: the deck with the program's name and the pool seen from
// above with its lanes numbered on the starting blocks. Drawn for the open meet's lane
// count; more lanes than fit are drawn as the most that do.
inline constexpr int NejviceKreslenychDrah = 16;
inline constexpr int KresleneDrahyBezZavodu = 6;
QImage KresbaBazenu(int drahy);
