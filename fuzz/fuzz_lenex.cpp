// Lenex files: the XML reader, and the archive reader for input that looks like a zip.
#include "Vstup.h"
#include "exchange/ParserLenexu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bajty = Bajty(data, size);
    const CteniLenexu xml = CtiLenex(bajty, QStringLiteral("prihlasky.lef"));
    OVER(xml.ok() || !xml.chyba.isEmpty());
    if (bajty.startsWith("PK"))
        NactiLenex(SouborSBajty(bajty, QStringLiteral("prihlasky.lxf")));
    return 0;
}
