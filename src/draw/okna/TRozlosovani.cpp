#include "draw/okna/TRozlosovani.h"

#include "draw/Losovani.h"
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
        losovani.RozlosujZavod(dialog);
    } catch (const ChybaDb& e) {
        dialog.hide();
        Zpravy::chyba(e.zprava());
    }
}
