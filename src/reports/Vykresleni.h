#pragma once

#include "reports/Dokument.h"

#include <QString>

class QPainter;

// Draws a page on any paint device: the painter's device gives the resolution, the page's
// top-left paper corner is the painter's origin.
void VykresliStranu(QPainter& painter, const Strana& strana);
// Writes every page into a PDF file. False when the file cannot be written.
bool UlozPdf(const Dokument& dokument, const QString& soubor);
// Plain text of the pages: texts placed in character columns line by line, horizontal lines
// as dashes, an empty line between pages.
QString TextDokumentu(const Dokument& dokument);
// Writes the plain text as UTF-8. False when the file cannot be written.
bool UlozText(const Dokument& dokument, const QString& soubor);
