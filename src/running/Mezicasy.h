#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

// Split times of the results entry: the event's plan of split distances, the four split
// lines of the detail panel, the additional-splits dialog for the fifth split on, and the
// text stored in Prihlasky.Mezicasy ("t1; t2; 0,00; t4").

// The four lines of the panel; splits beyond them go to the additional-splits dialog.
inline constexpr int RadkuMezicasu = 4;
// An additional split that is no time, when the dialog or the lane is saved.
inline constexpr const char* ZpravaChybnyMezicas = "Chybně zadaný čas!";

inline constexpr const char* ZpravaChybyPlanuMezicasu =
    "Při nastavování mezičasů se vyskytla chyba. Zkontrolujte mezičasy v rozpisu disciplín.";

struct PlanMezicasu {
    int pocet = 0;           // the event's number of splits N
    QStringList vzdalenosti; // the distances in metres, as read
    bool chybny = false;     // the plan does not hold N valid distances: say so once

    // Label of split i (from 0): "50m :", or "????m :" when the plan has no such distance.
    QString popis(int i) const;
    // Panel lines shown: one per split up to three; the fourth only when N is exactly 4
    // (with more splits its place holds the button of the dialog).
    int zobrazenychRadku() const;
    bool maDalsi() const { return pocet > RadkuMezicasu; }
    // Editors of the additional-splits dialog: split 4 on, N - 3 of them.
    int dalsich() const { return maDalsi() ? pocet - 3 : 0; }
};

// Reads the schedule's split plan: whole numbers from 25 to 100000, not decreasing. A plan
// whose count differs from the event's number of splits is marked wrong; the window goes on
// with that number.
PlanMezicasu NactiPlanMezicasu(const QString& text, int pocet);

// The stored splits of a lane, one text each.
QStringList UlozeneMezicasy(const QString& mezicasy);
// The text of split i (from 0) of a lane: the stored text, or the zero time text.
QString TextMezicasu(const QStringList& ulozene, int i, int desetinnaMista);

// The dialog's part of the stored text: its texts up to the last one holding a time other
// than zero, joined by "; "; empty when none does. Unreadable texts count as zero.
QString TextDalsichMezicasu(const QStringList& texty);
// The stored split text of a lane. With a dialog part: the first three panel texts and the
// dialog's part. Without: the panel texts up to the last one holding a time other than zero
// (a zero before it is kept); empty when none does.
QString SlozMezicasy(const QStringList& panel, const QString& dalsi);

// Layout of the additional-splits dialog for n splits: columns of at most a few rows, one
// label and one time editor per split, the two buttons at the bottom.
struct MrizkaDalsichMezicasu {
    int sloupcu = 0;
    int radku = 0;
    int sirka = 200; // client area
    int vyska = 50;
    QRect editor(int i) const;
    QRect popisek(int i) const;
    QRect tlacitkoUlozit() const;
    QRect tlacitkoZrusit() const;
};
MrizkaDalsichMezicasu RozvrhniDalsiMezicasy(int pocetMezicasu);
