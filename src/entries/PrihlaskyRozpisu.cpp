/*
 * Gives a Rozpis the meet's entries as what refers to its events, so counting, deleting and
 * swapping events also reach the Prihlasky rows.
 */
#include "entries/PrihlaskyRozpisu.h"

#include "entries/RepozitarPrihlasek.h"

namespace {

// A repository per call: its statements are prepared for the one change, as Rozpis's own.
class PrihlaskyRozpisu : public OdkazyNaUdalosti {
public:
    explicit PrihlaskyRozpisu(const QString& adresar) : m_adresar(adresar) {}

    // Counts the entries in the event together with those advancing to it.
    int pocet(int id) const override { return RepozitarPrihlasek(m_adresar).pocetOdkazu(id); }
    int pocet() const override { return RepozitarPrihlasek(m_adresar).pocet(); }
    void udalostOdstranena(int id) override {
        RepozitarPrihlasek(m_adresar).posunZaOdstranenouUdalost(id);
    }
    void udalostiProhozeny(int a, int b) override {
        RepozitarPrihlasek(m_adresar).prohodUdalosti(a, b);
    }

private:
    QString m_adresar;
};

} // namespace

Rozpis RozpisSPrihlaskami(const QString& adresar, const QString& tabulka) {
    return Rozpis(adresar, tabulka, std::make_unique<PrihlaskyRozpisu>(adresar));
}
