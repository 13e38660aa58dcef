#pragma once

class QWidget;
class TData;

// The export commands of the reports menu: the open meet as a Lenex file (.lxf or .lef)
// chosen in the save dialog, and as static web pages in a chosen folder.
namespace PrikazyExportu {
void vysledkyLenex(TData& data, QWidget* rodic);
void startovniListinaLenex(TData& data, QWidget* rodic);
// "Výsledky na web…": the folder chosen (kept for the open meet), whether to make the pages
// again after each evaluation, and the pages made now.
void vysledkyNaWeb(TData& data, QWidget* rodic);
// After an evaluation: the pages made again into the meet's folder when the user asked for
// it; a failure is said in a warning.
void obnovWebPoVyhodnoceni(TData& data);
} // namespace PrikazyExportu
