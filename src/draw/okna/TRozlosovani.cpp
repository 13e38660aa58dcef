#include "draw/okna/TRozlosovani.h"

#include "draw/Losovani.h"
#include "draw/SouhrnLosovani.h"
#include "draw/okna/TProgressDlg.h"
#include "store/Databaze.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

TRozlosovani::TRozlosovani(TData& data, QWidget* vlastnik)
    : QObject(vlastnik), m_data(data), m_vlastnik(vlastnik) {
    setObjectName("TRozlosovani");
}

void TRozlosovani::bRozlosovatClick() {
    if (!m_data.zavodOtevren())
        return;
    TProgressDlg dialog(m_vlastnik);
    try {
        Losovani losovani(m_data);
        // The progress dialog is gone by now: the warnings of the draw, then one message
        // sums the draw up and names the events it left.
        if (Zpravy::ukaz(losovani.RozlosujZavod(dialog)))
            Zpravy::zprava(SouhrnLosovani::nacti(m_data, losovani.vynechane()).text());
    } catch (const ChybaDb& e) {
        // Not chranene: the progress dialog goes before the error box comes.
        dialog.hide();
        Zpravy::chyba(e.zprava());
    }
}
