#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a core operation tells the window that started it: done, cancelled or failed, and
// the Czech messages to show, in order, each with its box. The logic never talks to the user
// itself; the window passes the outcome to Zpravy::ukaz.
class [[nodiscard]] VysledekOperace {
public:
    enum class Stav { Hotovo, Zruseno, Selhalo };
    // The box a message is shown in: a plain message, a warning titled "Upozornění", or the
    // standard error box.
    enum class Podani { Zprava, Varovani, Chyba };
    struct Hlaseni {
        Podani podani;
        QString text;
        bool operator==(const Hlaseni&) const = default;
    };

    // Done, nothing to say.
    VysledekOperace() = default;
    static VysledekOperace uspech() { return {}; }
    // Cancelled: nothing more was done, nothing to say.
    static VysledekOperace zruseni() { return VysledekOperace(Stav::Zruseno); }
    // Failed with one message.
    static VysledekOperace zprava(const QString& text) { return selhani(Podani::Zprava, text); }
    static VysledekOperace varovani(const QString& text) { return selhani(Podani::Varovani, text); }
    static VysledekOperace chyba(const QString& text) { return selhani(Podani::Chyba, text); }
    // Failed; the messages, if any, are added with pridej().
    static VysledekOperace selhani() { return VysledekOperace(Stav::Selhalo); }

    // A message to show after those already held; the state stays.
    VysledekOperace& pridej(Podani podani, const QString& text) {
        m_hlaseni.append({podani, text});
        return *this;
    }
    // The messages of a step of this operation, after those already held; its failure (not
    // its cancelling) makes this operation's failure.
    VysledekOperace& pripoj(const VysledekOperace& krok) {
        m_hlaseni.append(krok.m_hlaseni);
        if (krok.selhalo())
            m_stav = Stav::Selhalo;
        return *this;
    }
    void nastavStav(Stav stav) { m_stav = stav; }

    Stav stav() const { return m_stav; }
    bool hotovo() const { return m_stav == Stav::Hotovo; }
    bool zruseno() const { return m_stav == Stav::Zruseno; }
    bool selhalo() const { return m_stav == Stav::Selhalo; }
    const QList<Hlaseni>& hlaseni() const { return m_hlaseni; }
    QStringList texty() const {
        QStringList t;
        for (const Hlaseni& h : m_hlaseni)
            t.append(h.text);
        return t;
    }

private:
    explicit VysledekOperace(Stav stav) : m_stav(stav) {}
    static VysledekOperace selhani(Podani podani, const QString& text) {
        VysledekOperace v(Stav::Selhalo);
        v.pridej(podani, text);
        return v;
    }

    Stav m_stav = Stav::Hotovo;
    QList<Hlaseni> m_hlaseni;
};
