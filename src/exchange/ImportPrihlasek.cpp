#include "exchange/ImportPrihlasek.h"

#include "exchange/ParserLenexu.h"
#include "store/Databaze.h"

ImportPrihlasek::ImportPrihlasek(const QString& adresarObecne, const QString& adresarZavodu)
    : m_obecne(adresarObecne), m_zavod(adresarZavodu) {}

bool ImportPrihlasek::nacti(const QString& cesta) {
    m_cesta = cesta;
    m_zvolene.clear();
    m_nahled = {};
    const CteniLenexu cteni = NactiLenex(cesta);
    if (!cteni.ok()) {
        m_chyba = cteni.chyba;
        m_soubor = {};
        return false;
    }
    m_chyba.clear();
    m_soubor = cteni.soubor;
    m_cil = NactiCilImportu(m_obecne, m_zavod);
    m_nahled = PriradPrihlasky(m_soubor, m_cil, m_zvolene);
    return true;
}

void ImportPrihlasek::zvol(const QString& klicVolby, int udalostId) {
    m_zvolene.insert(klicVolby, udalostId);
    m_nahled = PriradPrihlasky(m_soubor, m_cil, m_zvolene);
}

VysledekImportu ImportPrihlasek::uloz() {
    const VysledekImportu v = UlozImport(m_nahled, m_obecne, m_zavod);
    if (v.ulozeno) {
        // A second store of the same preview would only repeat the entries.
        try {
            m_cil = NactiCilImportu(m_obecne, m_zavod);
            m_nahled = PriradPrihlasky(m_soubor, m_cil, m_zvolene);
        } catch (const ChybaDb&) {
            m_nahled = {};
        }
    }
    return v;
}
