#pragma once

class QWidget;
class TData;

// The main menu's reports of the swimmers' register.
namespace PrikazyPlavcu {
// "Výsledky plavců klubu…": the club's choice, then the results of its swimmers in the open
// meet.
void vysledkyKlubu(TData& data, QWidget* rodic);
// "Registr plavců": the active swimmers of every club.
void registr(TData& data, QWidget* rodic);
} // namespace PrikazyPlavcu
