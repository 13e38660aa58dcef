#pragma once

#include "running/PostupDoKola.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TData;

// "Vyšší kola": who of the evaluated event advances into the chosen event of the next round
// and who waits as a reserve; a tie at the last advancing place is resolved here by the user
// (the winners of a swim-off, or those chosen, are ticked).
class TVyssiKola : public QDialog {
    Q_OBJECT
public:
    // kola: the events of the next round (PostupDoKola::DalsiKola), not empty.
    TVyssiKola(TData& data, int rozpDiscId, const QString& textDiscipliny,
               const QList<PostupDoKola::DalsiKolo>& kola, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {620, 480}; }

public slots:
    void cbDalsiKoloChange();
    void bProvestClick();

private:
    void obnovPopisy();
    QList<int> vybraniZeShody() const;
    const PostupDoKola::DalsiKolo& kolo() const;

    TData& m_data;
    int m_rozpDiscId = 0;
    QList<PostupDoKola::DalsiKolo> m_kola;
    PostupDoKola::Navrh m_navrh;
    QHash<int, QString> m_kluby;
    bool m_plneni = false;

    QComboBox* cbDalsiKolo = nullptr;
    QLabel* lStav = nullptr;
    QTableWidget* dbgPostup = nullptr;
    QPushButton* bProvest = nullptr;
    QPushButton* bStorno = nullptr;
};
