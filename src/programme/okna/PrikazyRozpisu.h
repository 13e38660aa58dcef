#pragma once

class QWidget;
class TData;

// The commands of the main menu "Rozpis disciplín". Each window is shown modally and
// destroyed at the end of its command.

// "Zobrazit": the open meet's schedule.
void ZobrazitRozpis(TData& data, QWidget* vlastnik);
// "Nový": a new empty template, then its schedule.
void NovyRozpis(TData& data, QWidget* vlastnik);
// "Otevřít": a template chosen from the list, then its schedule.
void OtevritRozpis(TData& data, QWidget* vlastnik);
