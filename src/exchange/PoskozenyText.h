#pragma once

#include <QString>

// Whether a name looks damaged by a wrong code page: Czech text written in Windows-1250 or
// ISO 8859-2 and read as Latin-1 ("MÌLNICKÝCH" for MĚLNICKÝCH), or UTF-8 read as Latin-1
// ("DvoÅ™Ã¡k"). The letters that betray the first (Ì, Ù, ø, ...) are ordinary in other
// languages, so they count only for a Czech or Slovak name; the second counts always.
bool VypadaPoskozene(const QString& text, bool ceskyNeboSlovensky);
