#pragma once

#include <QList>
#include <QString>

class TData;

// "Vyšší kola": the best of an evaluated round move into the event of the next round of the
// same discipline and category, seeded there by the times they swam.
//
// Who advanced where is kept in the entries themselves: an advancing entry of the evaluated
// event holds the next event's ID in VyssiKolo; its copy in the next event is "Z" (what that
// event's draw seeds), a reserve's copy "N". The evaluated entries stay "Z": the results entry,
// the heat check and the results and start lists take "Z" only, and the heats' results must
// keep showing those who advanced.
namespace PostupDoKola {

// An event that can take the next round.
struct DalsiKolo {
    int id = 0;
    int typDiscipliny = 0;
    int mist = 0;       // places: PocetZav1..3, or the meet's lanes when they are all 0
    int nahradniku = 0; // PocetNahr1..3
};

// The events of the next round after the event: the next main round of the same discipline and
// category (a numbered round, the semifinal, or both finals, A before B), then any repechage
// that comes before it. Events left out are not offered. Throws ChybaDb.
QList<DalsiKolo> DalsiKola(TData& data, int rozpDiscId);

// A ranked swimmer of the evaluated event.
struct Plavec {
    int id = 0; // the entry in the evaluated event
    int klubId = 0;
    QString prijmeni, jmeno, rocnik;
    double cas = 0; // the result time, packed
    int poradi = 0; // place in the event
};

// What advancing into one event of the next round gives.
struct Navrh {
    QString chyba;       // not empty: advancing is refused, with the text to show
    int cil = 0;         // the event of the next round
    int pocet = 0;       // places to fill there
    QList<Plavec> jisti; // sure to advance, by place
    QList<Plavec> shoda; // tied at the last advancing place; empty without a tie
    int mistVeShode = 0; // how many of the tied advance
    QList<Plavec> dalsi; // the next places after the advancing ones, reserves first

    bool jeShoda() const { return !shoda.isEmpty(); }
};

// Ranks the evaluated event's results for the next event cil: DQ, withdrawn and swimmers
// without a result or with no place never advance, nor do those already advanced into another
// event. Places are the next event's places less those that swimmers of other rounds already
// hold there. Refused (chyba) when the event is not evaluated, the next event already has
// results or is drawn, or a final B is asked for before its final A. Throws ChybaDb.
Navrh Navrhni(TData& data, int rozpDiscId, const DalsiKolo& cil);

struct Rozhodnuti {
    QString chyba; // the choice among the tied is not right
    QList<Plavec> postupujici;
    QList<Plavec> nahradnici;
};

// The advancing swimmers and reserves once the tie is resolved by the entry IDs of the tied
// swimmers chosen to advance (exactly mistVeShode of them; none without a tie). Those of the
// tie not chosen are the first reserves.
Rozhodnuti Rozhodni(const Navrh& navrh, int nahradniku, const QList<int>& vybraniZeShody);

struct VysledekPostupu {
    bool uspech = true;
    QString zprava; // on failure, the text to show
    // Done: the round entered (TypDiscipliny of cil), how many advanced and how many reserves.
    int typKola = 0;
    int postupujicich = 0;
    int nahradniku = 0;
};

// What an advancement did: "Do finále A postupuje 8 plavců, 2 náhradníci" (the verb agreeing
// with the swimmers: "postupují 2 plavci").
QString TextPostupu(const VysledekPostupu& v);

// Writes the advancement in one transaction: first undoes what an earlier advancement from this
// event into cil created, then marks the advancing entries with VyssiKolo cil and enters
// them and the reserves into cil with their result times as entry times. Checks again that cil
// has no results and is not drawn.
VysledekPostupu Proved(TData& data, int rozpDiscId, int cil, const Rozhodnuti& rozhodnuti);

inline constexpr const char* ZpravaNeniDalsiKolo =
    "V rozpisu není žádná disciplína dalšího kola této disciplíny a kategorie!";
inline constexpr const char* ZpravaNeniVyhodnoceno =
    "Disciplína ještě není vyhodnocena. Nejprve ji vyhodnoťte v okně výsledků!";
inline constexpr const char* ZpravaBezVysledku =
    "V disciplíně nejsou zadány žádné výsledky, nikdo nemůže postoupit!";
inline constexpr const char* ZpravaCilMaVysledky =
    "V disciplíně dalšího kola jsou již zadány výsledky, postup do ní už nelze změnit!";
inline constexpr const char* ZpravaCilRozlosovan =
    "Disciplína dalšího kola je již rozlosována. Zrušte nejprve její rozlosování a postup "
    "proveďte znovu.";
inline constexpr const char* ZpravaNejdriveFinaleA =
    "Nejprve proveďte postup do finále A, do finále B postupují další v pořadí.";
inline constexpr const char* ZpravaVyberShody =
    "Ze shodného umístění na posledním postupovém místě vyberte přesně %1 plavce.";
inline constexpr const char* ZpravaChybyPostupu =
    "Při zápisu postupu do dalšího kola se objevila chyba (";
inline constexpr const char* ZaverChybyPostupu =
    "). Pokud se bude problém opakovat, kontaktujte autory programu!";

} // namespace PostupDoKola
