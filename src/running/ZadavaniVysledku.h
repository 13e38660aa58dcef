#pragma once

#include "running/DisciplinaVysledku.h"
#include "running/KontrolaRozplavby.h"
#include "running/Mezicasy.h"
#include "running/NahledCasomiry.h"
#include "running/RadkyVysledku.h"
#include "running/UlozeniVysledku.h"
#include "running/Vyhodnoceni.h"

#include <QObject>
#include <QStringList>
#include <optional>

class TData;

// "Tisk" of an event whose results are not evaluated (or no longer are, after a later save)
// asks first: Yes evaluates it as "Vyhodnocení" does and prints, No prints nothing.
inline constexpr const char* OtazkaTiskuNevyhodnocene =
    "Disciplína není vyhodnocena. Vyhodnotit ji nyní?";

// The results entry of one event, apart from its window: the event handed over by the meet
// control window, its lane rows, the split plan, the points-table row for WP, the reasons of
// disqualification, and the heat-changed flag that decides whether leaving a heat checks it.
class ZadavaniVysledku : public QObject {
    Q_OBJECT
public:
    // The reasons of disqualification are the lines of diskvalifikace.dat beside the program.
    explicit ZadavaniVysledku(TData& data, QObject* parent = nullptr);

    // Takes the event: its plan of splits (see plan().chybny), its points-table row, its rows
    // on every heat. Throws ChybaDb.
    void nastavDisciplinu(const DisciplinaVysledku& d);
    const DisciplinaVysledku& disciplina() const { return m_disciplina; }
    const PlanMezicasu& plan() const { return m_plan; }
    RadkyVysledku& radky() { return *m_radky; }
    const RadkyVysledku& radky() const { return *m_radky; }
    const QStringList& duvody() const { return m_duvody; }
    int desetinnaMista() const;
    // The highest place in a heat: the meet's number of lanes.
    int pocetDrah() const;
    // The points table's base time (packed) of the event, 0 without a row.
    double zakladniCas() const { return m_bodTabulka ? m_bodTabulka->CasovyPredel : 0; }

    // Shows one heat (0 = every heat); a tab change clears the heat-changed flag.
    void nastavRozplavbu(int rozplavba);
    bool zmenaRozplavby() const { return m_zmena; }
    // Leaving the heat checks it again, also when the check has just passed ("Ulož").
    void oznacZmenu() { m_zmena = true; }

    // Stores the result of a lane of the shown heat; a stored result sets the heat-changed flag.
    VysledekUlozeni uloz(const ZadaniVysledku& z);

    // The heat check of the shown heat. Passes at once while the flag is clear; afterwards the
    // flag is set again unless the heat may be left. An Otazka outcome (equal places) leaves
    // the flag set: ask, and on Yes check again with the places confirmed.
    VysledekKontroly kontrolujRozplavbu(bool stejnePoradiPotvrzeno = false);

    // "Načti z Omegy": what the timing system's file of the shown heat would store (throws
    // ChybaDb), and storing it; a stored heat sets the heat-changed flag.
    NahledCasomiry nahledCasomiry(const RozplavbaCasomiry& soubor) const;
    VysledekUlozeni ulozCasomiru(const NahledCasomiry& n);
    // The shown heat's file in the timing's folder, its lanes read by the numbering.
    VysledekCasomiry nactiCasomiru(const QString& slozka, CislovaniDrah cislovani) const;
    // How the meet's timing numbers its lanes, and the user's word on it. Throw ChybaDb.
    CislovaniDrah cislovaniDrah() const;
    void ulozCislovaniDrah(CislovaniDrah cislovani);

    // "Vyhodnocení": places and place points of the whole event.
    VysledekVyhodnoceni vyhodnot();

    // The controls' states for the rows shown now. Throws ChybaDb.
    StavOvladaniVysledku stavOvladani() const;

private:
    TData& m_data;
    RadkyVysledku* m_radky;
    DisciplinaVysledku m_disciplina;
    PlanMezicasu m_plan;
    std::optional<RadekBodTabulky> m_bodTabulka;
    QStringList m_duvody;
    bool m_zmena = false;
};
