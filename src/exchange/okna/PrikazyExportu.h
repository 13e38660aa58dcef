#pragma once

class QWidget;
class TData;

// The export commands of the reports menu: the open meet as a Lenex file (.lxf or .lef)
// chosen in the save dialog.
namespace PrikazyExportu {
void vysledkyLenex(TData& data, QWidget* rodic);
void startovniListinaLenex(TData& data, QWidget* rodic);
} // namespace PrikazyExportu
