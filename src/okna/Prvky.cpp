/*
 * Helpers that create, name and parent common controls so windows build them alike.
 */
#include "okna/Prvky.h"

#include "okna/VstupniFiltry.h"

#include <QLineEdit>
#include <QPushButton>

namespace Okna {

QPushButton* tlacitko(QWidget* rodic, const QString& jmeno, const QString& text, bool autoDefault) {
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(jmeno);
    if (!autoDefault)
        b->setAutoDefault(false);
    return b;
}

QLineEdit* ciselnyBox(QWidget* rodic, const QString& jmeno, int delka, const QString& text,
                      Qt::Alignment zarovnani) {
    auto* e = new QLineEdit(text, rodic);
    e->setObjectName(jmeno);
    VstupniFiltry::JenCislice(e, delka);
    // An empty alignment leaves the box's default alignment unchanged.
    if (zarovnani)
        e->setAlignment(zarovnani);
    return e;
}

} // namespace Okna
