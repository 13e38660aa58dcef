#pragma once

#include <QString>

class TData;

// Whenever the register of the data folder in use has neither disciplines nor categories,
// offers to fill it with the standard register (StandardniRegistr), unless the user declined
// it for this folder: a No is remembered per folder (by its canonical path) in the user's
// settings, so another empty data folder (zelvon --data ...) is offered again. A register
// that has anything is never touched. Engine errors are shown.
void NabidniStandardniRegistr(TData& data);

// Whether the user declined the standard register for the data folder.
bool RegistrOdmitnut(const QString& adresarDat);
