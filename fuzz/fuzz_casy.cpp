// Typed and stored times: reading, the box's check, its interpretation, formatting and
// conversion, for any text and for any stored double.
#include "Vstup.h"
#include "running/Casomira.h"
#include "store/Casy.h"
#include "store/VykladCasu.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = Text(data, size);
    bool ok = false;
    const double v = CtiCas(text, &ok);
    OVER(ok || v == 0);
    for (int n = 0; n <= 3; ++n) {
        QString zobrazeni;
        if (KontrolujCas(text, n, &zobrazeni)) {
            // What the box accepts is what it shows, and typed again it passes again.
            bool znovu = false;
            const double ulozeny = CtiCas(zobrazeni, &znovu);
            OVER(znovu);
            OVER(ulozeny < BezCasu);
            OVER(KontrolujCas(TypovaciTvar(ulozeny), n));
            // The check and the reading agree on what the text means (up to the rounding to
            // n decimals): a clock typed as shown is not read as other digits.
            OVER(std::fabs(NaSekundy(ulozeny) - NaSekundy(v)) <= 0.5 * std::pow(10.0, -n) + 1e-9);
        }
        VykladCasu(text, n);
        FormatujCas(n, v);
        CasPrihlaskyVSeznamu(n, v);
    }
    VykladCasu(text, -1);
    double cislo = 0;
    CtiCislo(text, &cislo);
    CtiCasCasomiry(text, &cislo);

    // A stored value from a damaged database may be any double.
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        for (int n = -1; n <= 3; ++n)
            FormatujCas(n, x);
        NaSekundy(x);
        ZeSekund(x);
        KlicCasu(x);
        NaTisicinySekundy(x);
        TypovaciTvar(x);
        VerohodnostCasu(x, v);
    }
    return 0;
}
