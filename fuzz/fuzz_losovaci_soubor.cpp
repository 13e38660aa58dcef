// Club draw files: whatever the file holds, the order read is a permutation of 1..e or
// nothing.
#include "Vstup.h"
#include "draw/LosovaciSoubor.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int e = data[0] % 64;
    const QString soubor = SouborSBajty(Bajty(data + 1, size - 1), QStringLiteral("los1.dat"));
    QString chyba;
    const std::optional<QStringList> radky = LosovaciSoubor::radky(soubor, &chyba);
    if (!radky)
        return 0;
    const std::optional<QList<int>> poradi = LosovaciSoubor::poradi(*radky, e);
    if (poradi) {
        OVER(poradi->size() == e);
        QSet<int> videno;
        for (const int c : *poradi) {
            OVER(c >= 1 && c <= e);
            OVER(!videno.contains(c));
            videno.insert(c);
        }
    }
    return 0;
}
