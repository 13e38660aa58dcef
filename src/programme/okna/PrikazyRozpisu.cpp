/*
 * Runs the three schedule menu commands, each ending in the modal TRozpisDisciplin editor opened
 * through otevriEditor. Zobrazit needs an open meet; Nový creates a template and looks it up by
 * ID; Otevřít takes the template chosen in TOtevritRD.
 */
#include "programme/okna/PrikazyRozpisu.h"

#include "okna/Okna.h"
#include "programme/Vzory.h"
#include "programme/okna/NovyVzor.h"
#include "programme/okna/TInputForm.h"
#include "programme/okna/TOtevritRD.h"
#include "programme/okna/TRozpisDisciplin.h"
#include "store/Databaze.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

namespace {

void otevriEditor(TData& data, const QString& cesta, const QString& tabulka,
                  const QString& nazevVzoru, QWidget* vlastnik) {
    Okna::chranene([&] {
        TRozpisDisciplin editor(data, cesta, tabulka, vlastnik);
        // A null name opens without a template title; any other, even an empty one, retitles the
        // editor and calls skryjVzory.
        if (!nazevVzoru.isNull()) {
            editor.setWindowTitle(QStringLiteral("Rozpis disciplín - ") + nazevVzoru);
            editor.skryjVzory();
        }
        editor.exec();
    });
}

} // namespace

void ZobrazitRozpis(TData& data, QWidget* vlastnik) {
    if (!data.zavodOtevren())
        return;
    otevriEditor(data, {}, {}, QString(), vlastnik);
}

void NovyRozpis(TData& data, QWidget* vlastnik) {
    int id = 0;
    std::optional<Vzory::Vzor> vzor;
    // A false from chranene or an id of 0 ends the command; for 0, NovyVzor has already told the
    // user why.
    if (!Okna::chranene([&] {
            id = Vzory::NovyVzor(
                data, data.cestaEmpty(), QStringLiteral("RozpisDisciplin"),
                [vlastnik](QString& jmeno) { return ZadejJmenoVzoru(vlastnik, jmeno); });
            if (id != 0)
                vzor = Vzory::NajdiVzor(data, id);
        }) ||
        id == 0)
        return;
    if (!vzor) {
        Zpravy::varovani(Vzory::Texty::Nenalezen);
        return;
    }
    otevriEditor(data, data.cestaDiscList(), vzor->fileName, vzor->nazev, vlastnik);
}

void OtevritRozpis(TData& data, QWidget* vlastnik) {
    QString nazev, tabulka;
    {
        // The list dialog lives in its own block, so it is destroyed before the editor opens.
        TOtevritRD seznam(data, vlastnik);
        if (seznam.exec() != QDialog::Accepted)
            return;
        nazev = seznam.Nazev();
        tabulka = seznam.FileName();
    }
    // A null name becomes an empty one, so otevriEditor still takes the template path.
    otevriEditor(data, data.cestaDiscList(), tabulka, nazev.isNull() ? QStringLiteral("") : nazev,
                 vlastnik);
}
