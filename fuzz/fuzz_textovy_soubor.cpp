// Text files of the old program: UTF-8, else Windows-1250; valid UTF-8 is never reinterpreted.
#include "Vstup.h"
#include "store/TextoveSoubory.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bajty = Bajty(data, size);
    bool ok = false;
    const QString text =
        CtiTextovySoubor(SouborSBajty(bajty, QStringLiteral("diskvalifikace.dat")), &ok);
    OVER(ok);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString jakoUtf8 = utf8.decode(bajty);
    if (!utf8.hasError() && !bajty.startsWith("\xEF\xBB\xBF"))
        OVER(text == jakoUtf8);
    return 0;
}
