#include "exchange/PoskozenyText.h"

namespace {

// Windows-1250 / ISO 8859-2 letters of Czech and Slovak as Latin-1 shows them: Ě ě Ů ů Č č
// Ř ř Ň ň Ď ď Ľ ľ Ĺ ĺ Ŕ ŕ (1250), and Š š Ž ž Ť ť Ľ ľ of 8859-2.
const QString Podezrele = QStringLiteral("ÌìÙùÈèØøÒòÏï¼¾ÅåÀà©¹®«»¥µ");

// Bytes 0x80..0x9F as Windows-1252 shows them.
const QString Windows1252 = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");

bool Utf8JakoLatin1(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const ushort a = text.at(i).unicode();
        const ushort b = text.at(i + 1).unicode();
        // A UTF-8 lead byte (Ã, Ä, Å, Æ, ...) followed by a continuation byte shown as
        // Latin-1 or as its Windows-1252 look-alike.
        if (a >= 0xC2 && a <= 0xDF && ((b >= 0x80 && b <= 0xBF) || Windows1252.contains(QChar(b))))
            return true;
    }
    return false;
}

} // namespace

bool VypadaPoskozene(const QString& text, bool ceskyNeboSlovensky) {
    if (Utf8JakoLatin1(text))
        return true;
    if (!ceskyNeboSlovensky)
        return false;
    for (const QChar c : text)
        if (Podezrele.contains(c))
            return true;
    return false;
}
