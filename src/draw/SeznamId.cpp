/*
 * Builds JSON arrays and objects of numbers piece by piece; the opening bracket comes with the
 * first item, and the closing one is added only in text().
 */
#include "draw/SeznamId.h"

void SeznamId::pridej(int cislo) {
    m_json += m_pocet++ == 0 ? '[' : ',';
    m_json += QByteArray::number(cislo);
}

QString SeznamId::text() const {
    return m_pocet == 0 ? QStringLiteral("[]") : QString::fromLatin1(m_json + ']');
}

void MapaId::pridej(int id, int hodnota) {
    // JSON object keys must be strings, hence the quotes around the ID.
    m_json += m_pocet++ == 0 ? "{\"" : ",\"";
    m_json += QByteArray::number(id);
    m_json += "\":";
    m_json += QByteArray::number(hodnota);
}

QString MapaId::text() const {
    return m_pocet == 0 ? QStringLiteral("{}") : QString::fromLatin1(m_json + '}');
}
