#pragma once

#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A fresh program directory for one test. Its path holds blanks, an apostrophe and Czech
// letters, as a user's folder may.
class DocasnyProgram {
public:
    DocasnyProgram();
    ~DocasnyProgram();
    // Ends with a slash.
    QString cesta() const { return m_cesta; }
    // The data module on this directory, created on first use (lays out the data).
    TData& data();
    // Drops the data module and every connection (a "restart").
    void ukonci();

private:
    QTemporaryDir m_tmp;
    QString m_cesta;
    std::unique_ptr<TData> m_data;
};

// Records every message and file dialog while it lives and gives prepared answers:
// questions take the next of `odpovedi` (then `vychoziOdpoved`), file dialogs the next of
// `soubory` (then an empty name: cancelled); folder dialogs likewise.
class ZachytZpravy {
public:
    ZachytZpravy();
    ~ZachytZpravy();
    QList<Zpravy::Pozadavek> zaznamy;
    QList<bool> odpovedi;
    bool vychoziOdpoved = true;
    QStringList soubory;

    QStringList texty() const;
    QString posledni() const;
    void vymaz() { zaznamy.clear(); }

private:
    Zpravy::Prezenter m_predchozi;
};

// Fixes the program clock while it lives.
class PevneHodiny {
public:
    explicit PevneHodiny(const QDateTime& cas);
    ~PevneHodiny();
};

// For main(): test mode for QStandardPaths (never the user's settings) and a presenter that
// reports unexpected messages as warnings and answers No.
void PripravTestovaciProstredi();

#ifdef ZELVON_TEST_OKNA
#include <QApplication>
#define ZELVON_APLIKACE QApplication
#else
#include <QGuiApplication>
#define ZELVON_APLIKACE QGuiApplication
#endif

#define ZELVON_TEST_MAIN(TestTrida)                                                                \
    int main(int argc, char** argv) {                                                              \
        ZELVON_APLIKACE app(argc, argv);                                                           \
        PripravTestovaciProstredi();                                                               \
        TestTrida t;                                                                               \
        return QTest::qExec(&t, argc, argv);                                                       \
    }
