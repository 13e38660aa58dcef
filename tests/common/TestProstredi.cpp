/*
 * Test scaffolding: a throwaway program directory with a data module built on first use, a
 * presenter that records messages and hands out prepared answers, a clock pinned for a scope, and
 * the process-wide setup for main(). Each class makes its change in the constructor and undoes it
 * in the destructor, so the object's lifetime is the change's lifetime.
 */
#include "TestProstredi.h"

#include "store/Databaze.h"
#include "store/Hodiny.h"

#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

DocasnyProgram::DocasnyProgram() {
    // Blanks, an apostrophe and Czech letters, as a user's folder may have.
    m_cesta = QDir(m_tmp.path()).filePath(QStringLiteral("Můj závod 'Č'")) + u'/';
    QDir().mkpath(m_cesta);
}

DocasnyProgram::~DocasnyProgram() {
    // m_data is dropped and the connections closed before the members go; m_tmp, declared first,
    // is destroyed last, after nothing holds the files.
    ukonci();
}

TData& DocasnyProgram::data() {
    if (!m_data)
        m_data = std::make_unique<TData>(m_cesta);
    return *m_data;
}

void DocasnyProgram::ukonci() {
    // The module goes before the connections are closed; a later data() builds a new module on the
    // same directory.
    m_data.reset();
    Databaze::odpojVse();
}

ZachytZpravy::ZachytZpravy() {
    m_predchozi = Zpravy::nastavPrezenter([this](const Zpravy::Pozadavek& p) {
        // Every request is recorded before it is answered; kinds other than questions and the
        // three file dialogs get a default-constructed answer.
        zaznamy.append(p);
        Zpravy::Odpoved o;
        if (p.druh == Zpravy::Druh::Otazka)
            o.ano = odpovedi.isEmpty() ? vychoziOdpoved : odpovedi.takeFirst();
        if (p.druh == Zpravy::Druh::Otevrit || p.druh == Zpravy::Druh::Ulozit ||
            p.druh == Zpravy::Druh::Slozka)
            o.soubor = soubory.isEmpty() ? QString() : soubory.takeFirst();
        return o;
    });
}

ZachytZpravy::~ZachytZpravy() {
    // Puts back whichever presenter was active when this object was made.
    Zpravy::nastavPrezenter(m_predchozi);
}

QStringList ZachytZpravy::texty() const {
    QStringList t;
    for (const auto& z : zaznamy)
        t.append(z.text);
    return t;
}

QString ZachytZpravy::posledni() const {
    return zaznamy.isEmpty() ? QString() : zaznamy.last().text;
}

PevneHodiny::PevneHodiny(const QDateTime& cas) {
    Hodiny::nastav(cas);
}

PevneHodiny::~PevneHodiny() {
    Hodiny::nastav(std::nullopt);
}

void PripravTestovaciProstredi() {
    QStandardPaths::setTestModeEnabled(true);
    // Window placement and settings of this test process only: a run never sees what an
    // earlier run (or a test running beside it) stored.
    static QTemporaryDir nastaveni;
    // The static directory lives until the process ends, and both formats are pointed at it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nastaveni.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nastaveni.path());
    Zpravy::nastavPrezenter([](const Zpravy::Pozadavek& p) {
        qWarning().noquote() << "Neočekávaná zpráva:" << p.text;
        return Zpravy::Odpoved{};
    });
}
