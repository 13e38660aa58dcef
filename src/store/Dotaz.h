#pragma once

#include <QDate>
#include <QHash>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

class Dotaz;

// One fetched row while its calculated and lookup fields are being filled.
class RadekDotazu {
public:
    RadekDotazu(const Dotaz& dotaz, QVariantList& hodnoty) : m_dotaz(dotaz), m_hodnoty(hodnoty) {}
    QVariant hodnota(const QString& pole) const;
    int cislo(const QString& pole) const { return hodnota(pole).toInt(); }
    double desetinne(const QString& pole) const { return hodnota(pole).toDouble(); }
    QString text(const QString& pole) const { return hodnota(pole).toString(); }
    void nastav(const QString& pole, const QVariant& hodnota);

private:
    const Dotaz& m_dotaz;
    QVariantList& m_hodnoty;
};

// A statement on one data directory with named parameters (":paramID"; a name used twice
// takes one value), and the in-memory row set of a SELECT with a current row.
//
// Values: integer (int), float (double), text (QString), date (QDate, stored as
// "yyyy-MM-dd"), logical (bool, stored as 0/1). Every engine failure throws ChybaDb.
class Dotaz : public QObject {
    Q_OBJECT
public:
    explicit Dotaz(QObject* parent = nullptr);
    Dotaz(const QString& adresar, const QString& sql, QObject* parent = nullptr);

    void nastavAdresar(const QString& adresar);
    QString adresar() const { return m_adresar; }
    void nastavSql(const QString& sql);
    QString sql() const { return m_sql; }
    // Another directory reached by the statement as `schema.Tabulka`.
    void pripoj(const QString& schema, const QString& adresar);

    // Name with or without the leading colon. Kept across runs until changed.
    void nastavParametr(const QString& jmeno, const QVariant& hodnota);
    Dotaz& operator()(const QString& jmeno, const QVariant& hodnota) {
        nastavParametr(jmeno, hodnota);
        return *this;
    }

    // INSERT, UPDATE or DELETE: the number of affected rows.
    int proved();

    // SELECT: fetches every row and moves to the first one.
    void otevri();
    void zavri();
    // Close and open again, keeping parameters and filter; the current row is the first.
    void znovu();
    bool jeOtevren() const { return m_otevren; }

    // Calculated or lookup fields, filled per fetched row by the owning window.
    void pridejPocitanePole(const QString& jmeno);
    void nastavVypocet(std::function<void(RadekDotazu&)> vypocet);

    // Keeping one changed row current without reading the others again (the saved row of a
    // long list): `sqlRadku` gives the statement's fields of the row :ID, `predchazi` whether
    // one row comes before another in the statement's order.
    using Poradi = std::function<bool(const QVariantList& a, const QVariantList& b)>;
    void nastavObnovuRadku(const QString& sqlRadku, Poradi predchazi);
    // Whether obnovRadek may be used: set, open, and the statement still the one it was set for.
    bool obnovujeRadky() const;
    // Reads the row with the ID again and moves it where the order puts it, or drops it when
    // it is gone; the current row becomes that row. Throws ChybaDb (the rows stay as they were).
    void obnovRadek(int id);

    // Navigation over the (filtered) rows; row numbers count from 0.
    int pocet() const { return int(m_viditelne.size()); }
    bool prazdny() const { return m_viditelne.empty(); }
    int radek() const { return m_pozice; }
    bool prvni();
    bool posledni();
    bool dalsi();     // false and konec() true past the last row
    bool predchozi(); // false and zacatek() true before the first row
    bool naRadek(int radek);
    bool konec() const { return m_konec; }
    bool zacatek() const { return m_zacatek; }
    // First row whose field equals the value; bezVelikosti compares texts ignoring case.
    bool najdi(const QString& pole, const QVariant& hodnota, bool bezVelikosti = false);
    // Shows only rows whose field equals the value.
    void nastavFiltr(const QString& pole, const QVariant& hodnota);
    void zrusFiltr();
    bool maFiltr() const { return m_maFiltr; }

    // Fields of the current row (an invalid QVariant when there is none).
    QStringList pole() const { return m_pole; }
    int indexPole(const QString& pole) const;
    QVariant hodnota(const QString& pole) const;
    int cislo(const QString& pole) const { return hodnota(pole).toInt(); }
    double desetinne(const QString& pole) const { return hodnota(pole).toDouble(); }
    QString text(const QString& pole) const { return hodnota(pole).toString(); }
    QDate datum(const QString& pole) const;
    bool logicka(const QString& pole) const { return hodnota(pole).toInt() != 0; }
    // Field of any visible row, for grid models.
    QVariant hodnota(int radek, int sloupec) const;
    QVariant hodnota(int radek, const QString& pole) const;

    // One-shot statements.
    static int proved(const QString& adresar, const QString& sql,
                      const QVariantMap& parametry = {});
    // First column of the first row, or an invalid QVariant when there is no row.
    static QVariant hodnota(const QString& adresar, const QString& sql,
                            const QVariantMap& parametry = {});

signals:
    // Before and after the row set is replaced (open, close, filter).
    void predZmenou();
    void zmeneno();
    // The current row moved.
    void posunuto(int radek);

private:
    void priprav();
    void spust();
    void nastavPozici(int radek);
    int fyzickyRadek() const;
    void vyfiltruj();
    void prefiltruj();

    QString m_adresar;
    QString m_sql;
    QString m_sqlPozicni;
    QStringList m_poradiParametru;
    QVariantMap m_parametry;
    QList<QPair<QString, QString>> m_pripojene;
    QSqlQuery m_dotaz;
    bool m_pripraven = false;
    int m_generace = -1;

    QStringList m_pole;
    QHash<QString, int> m_indexy;
    QStringList m_pocitana;
    std::function<void(RadekDotazu&)> m_vypocet;
    QString m_sqlRadku;
    QString m_sqlObnovy; // the statement the row order was given for
    Poradi m_predchazi;
    std::vector<QVariantList> m_radky;
    std::vector<int> m_viditelne;
    bool m_otevren = false;
    int m_pozice = -1;
    bool m_konec = true;
    bool m_zacatek = true;
    bool m_maFiltr = false;
    QString m_filtrPole;
    QVariant m_filtrHodnota;
};

// Turns ":name" placeholders outside string literals into "?" and lists the names in order.
QString PrevedParametry(const QString& sql, QStringList* jmena);
