/*
 * Runs the swimmer register's menu reports, each built and then handed to NahledSestavy for its
 * preview.
 */
#include "reports/okna/PrikazyPlavcu.h"

#include "register/okna/TVyberKlubu.h"
#include "reports/TQRRegistrPlavcu.h"
#include "reports/TQRVysledkyPlavce.h"
#include "reports/okna/PrikazySestav.h"
#include "zavod/TData.h"

namespace PrikazyPlavcu {

void vysledkyKlubu(TData& data, QWidget* rodic) {
    if (!data.zavodOtevren())
        return;
    int klub = 0;
    {
        TVyberKlubu vyber(data, rodic);
        if (vyber.exec() != QDialog::Accepted)
            return;
        klub = vyber.ID();
    }
    TQRVysledkyPlavce sestava = TQRVysledkyPlavce::klubu(data, klub);
    NahledSestavy(data, sestava, rodic);
}

void registr(TData& data, QWidget* rodic) {
    TQRRegistrPlavcu sestava(data, 0, false);
    NahledSestavy(data, sestava, rodic);
}

} // namespace PrikazyPlavcu
