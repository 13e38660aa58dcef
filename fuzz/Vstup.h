#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The fuzzer's bytes as the readers get them.
inline QByteArray Bajty(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}
inline QString Text(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A broken promise of a reader is a finding like a crash.
#define OVER(podminka)                                                                             \
    do {                                                                                           \
        if (!(podminka))                                                                           \
            std::abort();                                                                          \
    } while (false)

// A file of the bytes in a temporary directory that lives as long as the process; the readers
// that take a path get it.
QString SouborSBajty(const QByteArray& obsah, const QString& jmeno);
