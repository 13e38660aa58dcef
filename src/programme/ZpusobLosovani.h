#pragma once

// How the competitors of an event are seeded into heats. The schedule stores it as one
// number (RozpisDisciplin.Rozlosovani): 0 standard, n >= 1 olympic over the n fastest heats,
// negative club teams; this type is that number read once.
struct ZpusobLosovani {
    enum class Druh { Standardni, Olympijske, Druzstva };

    Druh druh = Druh::Standardni;
    // The olympic method only: how many of the fastest heats are seeded in turn (1 or more).
    int olympijskychRozplaveb = 0;

    static constexpr ZpusobLosovani standardni() { return {}; }
    static constexpr ZpusobLosovani olympijske(int pocetRozplaveb) {
        return {Druh::Olympijske, pocetRozplaveb < 1 ? 1 : pocetRozplaveb};
    }
    static constexpr ZpusobLosovani druzstva() { return {Druh::Druzstva, 0}; }

    static constexpr ZpusobLosovani zUlozeneHodnoty(int hodnota) {
        return hodnota == 0 ? standardni() : hodnota > 0 ? olympijske(hodnota) : druzstva();
    }
    constexpr int ulozenaHodnota() const {
        switch (druh) {
        case Druh::Olympijske:
            return olympijskychRozplaveb;
        case Druh::Druzstva:
            return -1;
        case Druh::Standardni:
            break;
        }
        return 0;
    }

    bool operator==(const ZpusobLosovani&) const = default;
};
