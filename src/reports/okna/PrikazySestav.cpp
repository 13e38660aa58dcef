/*
 * Runs the main menu's report commands. Each command first gathers the user's choice through a
 * modal dialog: events, categories, a club or the diploma settings. An empty choice counts as a
 * cancel. Otherwise the report's type and arguments go to ukaz, which builds the report inside
 * Okna::chranene and shows it through NahledSestavy. Both ukaz and NahledSestavy put the current
 * directory back to the program's directory afterwards.
 */
#include "reports/okna/PrikazySestav.h"

#include "okna/Okna.h"
#include "register/okna/TVyberKlubu.h"
#include "reports/Sestava.h"
#include "reports/TQRBodyDruzRoc.h"
#include "reports/TQRBodyDruzRocKat.h"
#include "reports/TQRBodyDruzstva.h"
#include "reports/TQRBodyDruzstvaKat.h"
#include "reports/TQRCelkovePoradi.h"
#include "reports/TQRDiplomy.h"
#include "reports/TQRDiscPrihl.h"
#include "reports/TQRKlubyPrihl.h"
#include "reports/TQRKlubyPrijati.h"
#include "reports/TQRKlubyVse.h"
#include "reports/TQRKonecRozl.h"
#include "reports/TQRMedaile.h"
#include "reports/TQRNejVykony.h"
#include "reports/TQRNejVykonyKat.h"
#include "reports/TQRPredbRozl.h"
#include "reports/TQRRozpisDisc.h"
#include "reports/TQRStartListky.h"
#include "reports/TQRStatistika.h"
#include "reports/TQRVseVykonyKat.h"
#include "reports/TQRVsechnyVykony.h"
#include "reports/TQRVysledky.h"
#include "reports/TQRVysledkyKlubu.h"
#include "reports/TQRVysledkyRoc.h"
#include "reports/okna/TDiplomy.h"
#include "reports/okna/TNahled.h"
#include "reports/okna/TVyberDisciplin.h"
#include "reports/okna/TVyberKategorii.h"
#include "store/Databaze.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QDir>
#include <QLabel>

void NahledSestavy(TData& data, Sestava& sestava, QWidget* rodic) {
    // Layout, warnings and preview all run inside Okna::chranene. The directory is restored after
    // it whether or not the lambda completed.
    Okna::chranene([&] {
        const Dokument dokument = sestava.sestav();
        // Each warning collected by the layout is shown before the preview opens.
        for (const QString& upozorneni : dokument.upozorneni)
            Zpravy::varovani(upozorneni);
        TNahled nahled(dokument, rodic);
        nahled.exec();
    });
    QDir::setCurrent(data.cestaProgramu());
}

SeznamVyberu VyberDisciplin(TData& data, DruhDisciplin druh, const QString& vyzva, QWidget* rodic) {
    SeznamVyberu vyber;
    // The dialog fills vyber through its reference. A rejected dialog and a failed chranene both
    // empty it, so callers need only test isEmpty.
    if (!Okna::chranene([&] {
            TVyberDisciplin dialog(data, vyber, druh, rodic);
            dialog.lPopis->setText(vyzva);
            if (dialog.exec() != QDialog::Accepted)
                vyber.clear();
        }))
        vyber.clear();
    return vyber;
}

SeznamVyberu VyberKategorii(TData& data, const QString& vyzva, bool* kazdaZvlast, QWidget* rodic) {
    SeznamVyberu vyber;
    if (!Okna::chranene([&] {
            TVyberKategorii dialog(data, vyber, rodic);
            dialog.lPopis->setText(vyzva);
            if (dialog.exec() != QDialog::Accepted)
                vyber.clear();
            // A null kazdaZvlast skips the check. The check is read after exec even when the
            // dialog was rejected.
            if (kazdaZvlast)
                *kazdaZvlast = dialog.kazdaZvlast();
        }))
        vyber.clear();
    return vyber;
}

namespace PrikazySestav {

namespace {
template <class T, class... Argumenty>
void ukaz(TData& data, QWidget* rodic, Argumenty&&... argumenty) {
    // If building T fails, NahledSestavy never reaches its own directory reset, so the reset is
    // done here instead.
    if (!Okna::chranene([&] {
            // The extra arguments follow data in T's constructor call.
            T sestava(data, std::forward<Argumenty>(argumenty)...);
            NahledSestavy(data, sestava, rodic);
        }))
        QDir::setCurrent(data.cestaProgramu());
}
} // namespace

void adresarKlubu(TData& data, QWidget* rodic) {
    ukaz<TQRKlubyVse>(data, rodic);
}
void zucastneneKluby(TData& data, QWidget* rodic) {
    ukaz<TQRKlubyPrihl>(data, rodic);
}
void prijatiPodleKlubu(TData& data, QWidget* rodic) {
    ukaz<TQRKlubyPrijati>(data, rodic);
}
void statistikaPodleKlubu(TData& data, QWidget* rodic) {
    ukaz<TQRStatistika>(data, rodic);
}
void prihlaskyPodleDisciplin(TData& data, QWidget* rodic) {
    ukaz<TQRDiscPrihl>(data, rodic);
}
void predbeznaStartovniListina(TData& data, QWidget* rodic) {
    ukaz<TQRPredbRozl>(data, rodic);
}
void rozpisDisciplin(TData& data, QWidget* rodic) {
    ukaz<TQRRozpisDisc>(data, rodic);
}

void konecnaStartovniListina(TData& data, QWidget* rodic) {
    const SeznamVyberu vyber = VyberDisciplin(
        data, DruhDisciplin::Rozlosovane,
        QStringLiteral("Vyberte disciplíny pro konečnou startovní listinu :"), rodic);
    if (!vyber.isEmpty())
        ukaz<TQRKonecRozl>(data, rodic, vyber);
}

void startovniListky(TData& data, QWidget* rodic) {
    const SeznamVyberu vyber = VyberDisciplin(
        data, DruhDisciplin::Rozlosovane,
        QStringLiteral("Vyberte disciplíny, pro které chcete startovní lístky :"), rodic);
    if (!vyber.isEmpty())
        ukaz<TQRStartListky>(data, rodic, vyber);
    // The directory is reset here even when the choice was cancelled and no report was shown.
    QDir::setCurrent(data.cestaProgramu());
}

void startovniListky(TData& data, const SeznamVyberu& udalosti, QWidget* rodic) {
    ukaz<TQRStartListky>(data, rodic, udalosti);
}

namespace {
const QString VyzvaDisciplinVysledku =
    QStringLiteral("Vyberte disciplíny, pro které chcete zobrazit výsledky :");
const QString VyzvaKategoriiVysledku =
    QStringLiteral("Vyberte kategorie, pro které chcete zobrazit výsledky :");

// The category choice, then the report of all chosen categories together or, with
// "Každou kategorii zvlášť", its variant with one section per category.
template <class Spolecne, class Zvlast, class... Argumenty>
void podleKategorii(TData& data, QWidget* rodic, Argumenty... argumenty) {
    bool zvlast = false;
    const SeznamVyberu vyber = VyberKategorii(data, VyzvaKategoriiVysledku, &zvlast, rodic);
    if (vyber.isEmpty())
        return;
    // Fixed arguments come before the chosen categories. For example, druzstvaPodleFinaBodu with
    // the box checked builds TQRBodyDruzstvaKat(data, PoleBodu::WP, vyber).
    if (zvlast)
        ukaz<Zvlast>(data, rodic, argumenty..., vyber);
    else
        ukaz<Spolecne>(data, rodic, argumenty..., vyber);
}
} // namespace

void vysledkyCelkove(TData& data, QWidget* rodic) {
    const SeznamVyberu vyber =
        VyberDisciplin(data, DruhDisciplin::Odplavane, VyzvaDisciplinVysledku, rodic);
    if (!vyber.isEmpty())
        ukaz<TQRVysledky>(data, rodic, vyber);
}

void vysledkyPodleRocniku(TData& data, QWidget* rodic) {
    const SeznamVyberu vyber =
        VyberDisciplin(data, DruhDisciplin::Odplavane, VyzvaDisciplinVysledku, rodic);
    if (!vyber.isEmpty())
        ukaz<TQRVysledkyRoc>(data, rodic, vyber);
}

void celkovePoradi(TData& data, QWidget* rodic) {
    // One section per race: "Každou kategorii zvlášť" changes nothing here.
    const SeznamVyberu vyber = VyberKategorii(data, VyzvaKategoriiVysledku, nullptr, rodic);
    if (!vyber.isEmpty())
        ukaz<TQRCelkovePoradi>(data, rodic, vyber);
}

void vysledkyUdalosti(TData& data, int udalost, QWidget* rodic) {
    // The single event is wrapped in a list so the same TQRVysledky report serves it.
    ukaz<TQRVysledky>(data, rodic, SeznamVyberu{udalost});
}

void nejlepsiVykony(TData& data, QWidget* rodic) {
    podleKategorii<TQRNejVykony, TQRNejVykonyKat>(data, rodic);
}

void vsechnyVykony(TData& data, QWidget* rodic) {
    podleKategorii<TQRVsechnyVykony, TQRVseVykonyKat>(data, rodic);
}

void druzstvaPodleUmisteni(TData& data, QWidget* rodic) {
    podleKategorii<TQRBodyDruzstva, TQRBodyDruzstvaKat>(data, rodic, PoleBodu::Body1);
}

void druzstvaPodleRocniku(TData& data, QWidget* rodic) {
    podleKategorii<TQRBodyDruzRoc, TQRBodyDruzRocKat>(data, rodic);
}

void druzstvaPodleFinaBodu(TData& data, QWidget* rodic) {
    podleKategorii<TQRBodyDruzstva, TQRBodyDruzstvaKat>(data, rodic, PoleBodu::WP);
}

void medailovePoradi(TData& data, QWidget* rodic) {
    bool zvlast = false;
    const SeznamVyberu vyber = VyberKategorii(data, VyzvaKategoriiVysledku, &zvlast, rodic);
    // Here the "each separately" check goes to the report as an argument instead of choosing
    // between two report types.
    if (!vyber.isEmpty())
        ukaz<TQRMedaile>(data, rodic, vyber, zvlast);
}

void vysledkyKlubu(TData& data, bool podlePlavcu, QWidget* rodic) {
    if (!data.zavodOtevren())
        return;
    int klub = 0;
    // klub stays 0 when the dialog is cancelled. Either a failed chranene or a zero ID ends the
    // command without a report.
    if (!Okna::chranene([&] {
            TVyberKlubu vyber(data, rodic);
            if (vyber.exec() == QDialog::Accepted)
                klub = vyber.ID();
        }) ||
        klub == 0)
        return;
    // The bool picks the grouping: by swimmer or by event.
    ukaz<TQRVysledkyKlubu>(data, rodic, klub,
                           podlePlavcu ? TQRVysledkyKlubu::Seskupeni::PodlePlavcu
                                       : TQRVysledkyKlubu::Seskupeni::PodleDisciplin);
}

void diplomy(TData& data, QWidget* rodic) {
    if (!data.zavodOtevren())
        return;
    const SeznamVyberu vyber = VyberDisciplin(
        data, DruhDisciplin::Odplavane,
        QStringLiteral("Vyberte disciplíny, pro které chcete vytisknout diplomy :"), rodic);
    if (vyber.isEmpty())
        return;
    const QString okno = QStringLiteral("TDiplomy");
    // Settings are stored under the dialog's name with one key per meet; meet 7, for example, uses
    // "Zavod7". The value under "Posledni" is the fallback when the meet has none of its own.
    const QString klic = QStringLiteral("Zavod%1").arg(data.zavod().id);
    const QString posledni = QStringLiteral("Posledni");
    NastaveniDiplomu nastaveni = NastaveniDiplomu::zTextu(
        Okna::hodnota(okno, klic, Okna::hodnota(okno, posledni)).toString());
    // prijato stays false unless the dialog is accepted, so a cancel and a failed chranene both
    // return without saving anything.
    bool prijato = false;
    if (!Okna::chranene([&] {
            TDiplomy dialog(nastaveni, rodic);
            prijato = dialog.exec() == QDialog::Accepted;
            if (prijato)
                nastaveni = dialog.nastaveni();
        }) ||
        !prijato)
        return;
    // Accepted settings are saved both for this meet and as the last used before the diplomas are
    // laid out.
    Okna::nastavHodnotu(okno, klic, nastaveni.doTextu());
    Okna::nastavHodnotu(okno, posledni, nastaveni.doTextu());
    ukaz<TQRDiplomy>(data, rodic, vyber, nastaveni);
}

} // namespace PrikazySestav
