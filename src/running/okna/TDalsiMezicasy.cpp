/*
 * Dialog for the split times after the third. postav rebuilds one label and one time box per
 * further split of the plan and lays them out with RozvrhniDalsiMezicasy. napln loads stored
 * splits, and texty or text read the boxes back. exec puts back the texts the boxes held before
 * whenever the dialog is not accepted. Box i stands for plan index i + 3 and is named with i + 4.
 */
#include "running/okna/TDalsiMezicasy.h"

#include "okna/CasovyBox.h"
#include "okna/Okna.h"
#include "store/Casy.h"
#include "store/Zpravy.h"

#include <QLabel>
#include <QPushButton>

TDalsiMezicasy::TDalsiMezicasy(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TDalsiMezicasy"));
    setWindowTitle(QStringLiteral("Další mezičasy"));
    bUlozit = new QPushButton(QStringLiteral("&Uložit"), this);
    bUlozit->setObjectName(QStringLiteral("bUlozit"));
    bZrusit = new QPushButton(QStringLiteral("&Zrušit"), this);
    bZrusit->setObjectName(QStringLiteral("bZrusit"));
    connect(bUlozit, &QPushButton::clicked, this, &TDalsiMezicasy::bUlozitClick);
    connect(bZrusit, &QPushButton::clicked, this, &QDialog::reject);
    TCasovyBox::bezKontroly(bZrusit);
    // An empty plan with 2 decimal places gives the buttons their geometry and the dialog its size
    // before the first real postav.
    postav(PlanMezicasu{}, 2);
}

void TDalsiMezicasy::postav(const PlanMezicasu& plan, int desetinnaMista) {
    m_mista = desetinnaMista;
    // The old boxes and labels are deleted and the lists emptied before new ones are made, so no
    // deleted widget stays in the lists.
    qDeleteAll(m_boxy);
    qDeleteAll(m_popisky);
    m_boxy.clear();
    m_popisky.clear();
    const int n = plan.dalsich();
    const MrizkaDalsichMezicasu m = RozvrhniDalsiMezicasy(n);
    QWidget* predchozi = nullptr;
    for (int i = 0; i < n; ++i) {
        auto* box = new TCasovyBox(this);
        // Box 0 is named eMezicas4 and labelled by plan.popis(3).
        box->setObjectName(QStringLiteral("eMezicas%1").arg(i + 4));
        box->nastavDesetinnaMista(desetinnaMista);
        box->nastavCas(0);
        box->setGeometry(m.editor(i));
        auto* popisek = new QLabel(plan.popis(i + 3), this);
        popisek->setObjectName(QStringLiteral("lMezicas%1").arg(i + 4));
        popisek->setGeometry(m.popisek(i));
        popisek->setBuddy(box);
        // Tab order runs box to box, then Uložit, then Zrušit; without boxes the order is left as
        // it was.
        if (predchozi)
            setTabOrder(predchozi, box);
        predchozi = box;
        m_boxy.append(box);
        m_popisky.append(popisek);
    }
    if (predchozi) {
        setTabOrder(predchozi, bUlozit);
        setTabOrder(bUlozit, bZrusit);
    }
    bUlozit->setGeometry(m.tlacitkoUlozit());
    bZrusit->setGeometry(m.tlacitkoZrusit());
    setFixedSize(m.sirka, m.vyska);
    Okna::posouvejEnterem(this);
}

void TDalsiMezicasy::napln(const QStringList& ulozene) {
    for (int i = 0; i < m_boxy.size(); ++i)
        m_boxy[i]->nastavCas(CtiCas(TextMezicasu(ulozene, i + 3, m_mista)));
}

QStringList TDalsiMezicasy::texty() const {
    QStringList t;
    for (const TCasovyBox* box : m_boxy)
        t.append(box->text());
    return t;
}

TCasovyBox* TDalsiMezicasy::chybnyBox() const {
    for (TCasovyBox* box : m_boxy)
        if (!box->zkontrolujZadani())
            return box;
    return nullptr;
}

int TDalsiMezicasy::exec() {
    // The texts are taken before the dialog shows. On anything but Accepted, each box gets its old
    // text back; an index past the list reads an empty string.
    const QStringList predtim = texty();
    if (!m_boxy.isEmpty())
        m_boxy.first()->setFocus(Qt::TabFocusReason);
    const int vysledek = QDialog::exec();
    if (vysledek != QDialog::Accepted)
        for (int i = 0; i < m_boxy.size(); ++i)
            m_boxy[i]->nastavCas(CtiCas(predtim.value(i)));
    return vysledek;
}

void TDalsiMezicasy::bUlozitClick() {
    // The dialog stays open: a warning shows and focus goes to the first box whose text is not a
    // time.
    if (TCasovyBox* box = chybnyBox()) {
        Zpravy::varovani(QString::fromUtf8(ZpravaChybnyMezicas));
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}
