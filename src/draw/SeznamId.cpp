#include "draw/SeznamId.h"

void SeznamId::pridej(int cislo) {
    m_json += m_pocet++ == 0 ? '[' : ',';
    m_json += QByteArray::number(cislo);
}

void SeznamId::pridej(std::initializer_list<int> radek) {
    m_json += m_pocet++ == 0 ? '[' : ',';
    char oddelovac = '[';
    for (int cislo : radek) {
        m_json += oddelovac;
        m_json += QByteArray::number(cislo);
        oddelovac = ',';
    }
    m_json += ']';
}

QString SeznamId::text() const {
    return m_pocet == 0 ? QStringLiteral("[]") : QString::fromLatin1(m_json + ']');
}
