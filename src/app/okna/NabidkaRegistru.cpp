#include "app/okna/NabidkaRegistru.h"

#include "okna/Okna.h"
#include "register/StandardniRegistr.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

namespace {
const QString Okno = QStringLiteral("TMainForm");
const QString Klic = QStringLiteral("NabidkaRegistru");
} // namespace

void NabidniStandardniRegistr(TData& data) {
    if (Okna::hodnota(Okno, Klic, false).toBool())
        return;
    Okna::chranene(QStringLiteral("Při ukládání nového záznamu se objevila chyba"), [&] {
        const auto souhlas = [](const QString& otazka) { return Zpravy::otazka(otazka); };
        if (StandardniRegistr::Nabidni(data.cestaObecne(), souhlas) !=
            StandardniRegistr::Vysledek::Neprazdny)
            Okna::nastavHodnotu(Okno, Klic, true);
    });
}
