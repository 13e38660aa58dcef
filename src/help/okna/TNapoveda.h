#pragma once

#include "help/Napoveda.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Nápověda": the help's chapters in a browser, the contents as a tree of chapters and their
// sections, and the search across every chapter with its list of hits.
//
// There is one help window. It belongs to the window it was opened from, so that a modal
// dialog's help can be read and scrolled while the dialog waits; when that window closes the
// help moves to the window behind it and stays open.
class TNapoveda : public QWidget {
    Q_OBJECT
public:
    explicit TNapoveda(QWidget* parent = nullptr);

    // The help window at the anchor, created on first use, moved to the window `odkud`
    // belongs to, shown and brought up. An unknown anchor shows the first chapter.
    static TNapoveda* otevri(QWidget* odkud, const QString& kotva);
    // The help window when one exists, else null.
    static TNapoveda* existujici();

    // Shows the chapter or section with the anchor; false, with nothing changed, for an
    // anchor no chapter has.
    bool ukaz(const QString& kotva);
    // The anchor shown last (a chapter's or a section's) and the anchor of its chapter.
    QString kotva() const { return m_kotva; }
    QString kapitola() const;

    // Searches every chapter and lists the hits; their number. Does not move.
    int hledej(const QString& text);
    const QList<Napoveda::Nalez>& nalezy() const { return m_nalezy; }
    // Shows the hit (its chapter, the text selected and in sight); false for no such hit.
    bool prejdiNaNalez(int index);
    // The next hit after the one shown (the first after the last); false without hits.
    bool dalsiNalez();

    QSize sizeHint() const override { return {940, 660}; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavOkno();
    void naplnObsah();
    void zdrojZmenen(const QUrl& zdroj);
    void oznacVObsahu(const QString& kotva);
    void obsahZmenen(QTreeWidgetItem* polozka);
    void zvyrazniNalezy();
    void presunK(QWidget* rodic);

    QString m_kotva;
    QUrl m_zdroj; // the address shown
    QList<Napoveda::Nalez> m_nalezy;
    int m_nalez = -1;

    QToolButton* bZpet = nullptr;
    QToolButton* bVpred = nullptr;
    QToolButton* bUvod = nullptr;
    QTabWidget* tabPanel = nullptr;
    QTreeWidget* twObsah = nullptr;
    QLineEdit* eHledat = nullptr;
    QLabel* lNalezu = nullptr;
    QListWidget* lbNalezy = nullptr;
    QTextBrowser* tbText = nullptr;
};
