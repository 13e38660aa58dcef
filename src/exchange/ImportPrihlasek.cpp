/*
 * Drives importing entries from a Lenex file in steps. nacti() reads the file and loads the import
 * target, and every later choice (events, clubs, short names, late entries, sessions, swimmer
 * updates) is stored in m_volby and rebuilds the whole preview through PriradPrihlasky. uloz()
 * stores the current preview and then reloads the target and clears the choices that would repeat
 * the import. The meet days take effect only when the target is next loaded, so nastavDnyZavodu
 * must come before nacti().
 */
#include "exchange/ImportPrihlasek.h"

#include "exchange/ObsahLenexu.h"
#include "exchange/ParserLenexu.h"
#include "store/Databaze.h"

ImportPrihlasek::ImportPrihlasek(const QString& adresarObecne, const QString& adresarZavodu)
    : m_obecne(adresarObecne), m_zavod(adresarZavodu) {}

bool ImportPrihlasek::nacti(const QString& cesta) {
    m_cesta = cesta;
    // Choices made for a previous file are dropped, since their keys belong to that file.
    m_volby = {};
    m_nahled = {};
    const CteniLenexu cteni = NactiLenex(cesta);
    if (!cteni.ok()) {
        m_chyba = cteni.chyba;
        // On failure the file's content is cleared as well, so a later prirad() cannot mix the old
        // file with the new error.
        m_soubor = {};
        m_polozka.clear();
        m_preskocene.clear();
        return false;
    }
    m_chyba.clear();
    m_soubor = cteni.soubor;
    m_polozka = cteni.polozka;
    m_preskocene = cteni.preskocene;
    m_cil = NactiCilImportu(m_obecne, m_zavod);
    m_cil.prvniDen = m_prvniDen;
    m_cil.posledniDen = m_posledniDen;
    prirad();
    return true;
}

void ImportPrihlasek::prirad() {
    m_nahled = PriradPrihlasky(m_soubor, m_cil, m_volby);
    if (!m_preskocene.isEmpty()) {
        // Entries named with their folders inside the archive, as an unpacker lists them.
        const auto jmeno = [](const QString& j) { return QStringLiteral("„%1“").arg(j); };
        QStringList jmena;
        for (const QString& j : m_preskocene)
            jmena.append(jmeno(j));
        m_nahled.varovani.prepend(
            QStringLiteral("Archiv %1 obsahuje více souborů Lenex: načten byl %2, přeskočen%3 "
                           "%4.")
                .arg(JmenoVeZprave(m_cesta), jmeno(m_polozka),
                     jmena.size() == 1 ? QString() : QStringLiteral("y"),
                     jmena.join(QStringLiteral(", "))));
    }
}

void ImportPrihlasek::zvol(const QString& klicVolby, int udalostId) {
    m_volby.udalosti.insert(klicVolby, udalostId);
    prirad();
}

void ImportPrihlasek::nastavPozdniPrihlasky(bool ukladat) {
    m_volby.pozdniPrihlasky = ukladat;
    prirad();
}

void ImportPrihlasek::priradKlub(const QString& klicKlubu, int klubId) {
    // An ID of 0 or less removes the choice, leaving the club to the automatic assignment.
    if (klubId > 0)
        m_volby.kluby.klubRegistru.insert(klicKlubu, klubId);
    else
        m_volby.kluby.klubRegistru.remove(klicKlubu);
    prirad();
}

QString ImportPrihlasek::nastavZkratku(const QString& klicKlubu, const QString& zkratka) {
    // Against the register and the other clubs the import creates.
    QList<KlubCile> obsazene = m_cil.kluby;
    // The club's own current short name is left out, so keeping it unchanged is not reported as
    // taken.
    for (const KlubImportu& k : m_nahled.kluby)
        if (k.prirazeni.klic != klicKlubu && k.prirazeni.zpusob == KlubPrirazeni::Zpusob::Novy)
            obsazene.append({0, k.prirazeni.zkratka, k.prirazeni.nazev});
    const QString chyba = ChybaZkratky(zkratka, obsazene);
    if (!chyba.isEmpty())
        return chyba;
    m_volby.kluby.zkratky.insert(klicKlubu, zkratka);
    prirad();
    return {};
}

void ImportPrihlasek::nastavDnyZavodu(const QDate& od, const QDate& doDne) {
    m_prvniDen = od;
    // A missing last day makes the meet a single day.
    m_posledniDen = doDne.isValid() ? doDne : od;
}

void ImportPrihlasek::nastavPrevzetiCasti(bool prevzit) {
    m_volby.prevzitCasti = prevzit;
    prirad();
}

void ImportPrihlasek::aktualizujPlavce(const QString& klicSportovce, bool aktualizovat) {
    if (aktualizovat)
        m_volby.aktualizovatPlavce.insert(klicSportovce);
    else
        m_volby.aktualizovatPlavce.remove(klicSportovce);
    prirad();
}

VysledekImportu ImportPrihlasek::uloz() {
    const VysledekImportu v = UlozImport(m_nahled, m_obecne, m_zavod);
    if (v.ulozeno) {
        // A second store of the same preview would only repeat the entries.
        try {
            // If reloading fails, the preview is emptied so that storing it again cannot repeat
            // the entries.
            m_cil = NactiCilImportu(m_obecne, m_zavod);
            m_cil.prvniDen = m_prvniDen;
            m_cil.posledniDen = m_posledniDen;
            m_volby.prevzitCasti = false;
            m_volby.kluby = {};
            m_volby.aktualizovatPlavce.clear();
            prirad();
        } catch (const ChybaDb&) {
            m_nahled = {};
        }
    }
    return v;
}
