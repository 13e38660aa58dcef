#pragma once

#include "reports/NabidkaVyberu.h"
#include "reports/PodminkaVyberu.h"

#include <QString>

class QWidget;
class Sestava;
class TData;

// Lays out the report, shows its preview modally and afterwards makes the program's
// directory the current one again (the preview's file dialogs may have changed it).
void NahledSestavy(TData& data, Sestava& sestava, QWidget* rodic);

// The event choice with the prompt; empty when cancelled or nothing was chosen.
SeznamVyberu VyberDisciplin(TData& data, DruhDisciplin druh, const QString& vyzva, QWidget* rodic);
// The category choice with the prompt; *kazdaZvlast gets the dialog's check.
SeznamVyberu VyberKategorii(TData& data, const QString& vyzva, bool* kazdaZvlast, QWidget* rodic);

// The report commands of the main menu.
namespace PrikazySestav {
void adresarKlubu(TData& data, QWidget* rodic);
void zucastneneKluby(TData& data, QWidget* rodic);
void prijatiPodleKlubu(TData& data, QWidget* rodic);
void statistikaPodleKlubu(TData& data, QWidget* rodic);
void prihlaskyPodleDisciplin(TData& data, QWidget* rodic);
void predbeznaStartovniListina(TData& data, QWidget* rodic);
void konecnaStartovniListina(TData& data, QWidget* rodic);
void startovniListky(TData& data, QWidget* rodic);
// The start cards of given events (the meet control window's button).
void startovniListky(TData& data, const SeznamVyberu& udalosti, QWidget* rodic);
void rozpisDisciplin(TData& data, QWidget* rodic);
void vysledkyCelkove(TData& data, QWidget* rodic);
void vysledkyPodleRocniku(TData& data, QWidget* rodic);
// The final ranking of the races swum in rounds of the chosen categories.
void celkovePoradi(TData& data, QWidget* rodic);
// The results list of one event, without a choice (the results entry window's "Tisk").
void vysledkyUdalosti(TData& data, int udalost, QWidget* rodic);
void nejlepsiVykony(TData& data, QWidget* rodic);
void vsechnyVykony(TData& data, QWidget* rodic);
void druzstvaPodleUmisteni(TData& data, QWidget* rodic);
void druzstvaPodleRocniku(TData& data, QWidget* rodic);
void druzstvaPodleFinaBodu(TData& data, QWidget* rodic);
// The category choice, then the clubs' medals over the chosen categories or, with
// "Každou kategorii zvlášť", one table per category.
void medailovePoradi(TData& data, QWidget* rodic);
// The club's choice, then every result of its swimmers by swimmer or by event.
void vysledkyKlubu(TData& data, bool podlePlavcu, QWidget* rodic);
// The events' choice, then the diplomas' settings (remembered for the meet, the last used
// for a meet without its own), then the diplomas.
void diplomy(TData& data, QWidget* rodic);
} // namespace PrikazySestav
