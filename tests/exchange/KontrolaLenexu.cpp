/*
 * Checks a Lenex XML document and returns a list of readable error messages, which is empty when
 * nothing was found. ChybyLenexu parses the bytes, then Kontrola walks every element recursively,
 * matching each one to a Pravidlo by its own tag and its parent's tag and testing that rule's
 * attributes with Plati. ChybyLenexu then runs document-wide checks on the same Kontrola, so all
 * messages land in one list in the order they were found. Ids are collected into hashes and sets
 * first, and the loops that check references run only after those tables are full.
 */
#include "KontrolaLenexu.h"

#include <QDate>
#include <QDomDocument>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Each kind is tested by Plati: Text must hold non-whitespace, Cislo is an optionally signed
// integer, Datum is a real calendar day in YYYY-MM-DD form, Denni is HH:MM from 00:00 to 23:59,
// Cas is HH:MM:SS.hh or NT, Narod is three capital letters, and Vycet is one of a fixed list.
enum class Typ { Text, Cislo, Datum, Denni, Cas, Narod, Vycet };

struct Atribut {
    const char* jmeno;
    Typ typ;
    // When true, a missing attribute is reported; when false, it is checked only if present.
    bool povinny;
    // Read only for Vycet, and matched exactly and case-sensitively; a Vycet attribute left with
    // this empty default would reject every value.
    QStringList hodnoty = {}; // Vycet
};

// A rule applies only when an element's tag equals prvek and its direct parent's tag equals rodic;
// grandparents are never looked at, so placement is checked one level at a time.
struct Pravidlo {
    const char* prvek;
    // Empty for the root rule: prvek passes a null QString when the parent is the document node,
    // and a null QString compares equal to an empty one.
    const char* rodic; // the parent element
    // Only the attributes listed here are checked; any other attribute on the element is accepted
    // silently.
    QList<Atribut> atributy;
};

// Value lists shared by several Vycet attributes below.
const QStringList Kola = {"TIM", "PRE", "SEM", "QUA", "FIN",
                          "SOP", "SOS", "SOQ", "FHT", "TIMETRIAL"};
const QStringList Zpusoby = {"FREE", "BACK", "BREAST", "FLY", "MEDLEY", "IMRELAY", "UNKNOWN"};
const QStringList Bazeny = {"LCM",   "SCM",   "SCY",   "SCM16", "SCM20", "SCM33",
                            "SCY20", "SCY27", "SCY33", "SCY36", "OPEN"};
const QStringList Casomiry = {"AUTOMATIC", "SEMIAUTOMATIC", "MANUAL3", "MANUAL2", "MANUAL1"};

// The reference's tree with its required ("R") attributes, and for results the minimum of
// its section on exports for ranking databases (MEET course and timing, SESSION daytime,
// ATHLETE nation). CLUB code and ATHLETE license are checked where given: a club or a
// swimmer without a federation number has none to give.
const QList<Pravidlo>& Pravidla() {
    // Built once, on the first call. Each (prvek, rodic) pair occurs only once, so at most one
    // rule can match an element; tags such as ENTRIES or RESULTS that may sit under two parents
    // get one rule per parent.
    static const QList<Pravidlo> p = {
        {"LENEX", "", {{"version", Typ::Text, true}}},
        {"CONSTRUCTOR",
         "LENEX",
         {{"name", Typ::Text, true},
          {"version", Typ::Text, true},
          {"registration", Typ::Text, true}}},
        {"CONTACT", "CONSTRUCTOR", {{"email", Typ::Text, true}}},
        {"MEETS", "LENEX", {}},
        {"MEET",
         "MEETS",
         {{"name", Typ::Text, true},
          {"city", Typ::Text, true},
          {"nation", Typ::Narod, true},
          {"course", Typ::Vycet, true, Bazeny},
          {"timing", Typ::Vycet, true, Casomiry},
          {"organizer", Typ::Text, false}}},
        {"AGEDATE",
         "MEET",
         {{"type", Typ::Vycet, true, {"YEAR", "DATE", "POR", "CAN.FNQ", "LUX"}},
          {"value", Typ::Datum, true}}},
        {"POOL", "MEET", {{"lanemin", Typ::Cislo, true}, {"lanemax", Typ::Cislo, true}}},
        {"SESSIONS", "MEET", {}},
        {"SESSION",
         "SESSIONS",
         {{"number", Typ::Cislo, true},
          {"date", Typ::Datum, true},
          {"daytime", Typ::Denni, true},
          {"warmupfrom", Typ::Denni, false}}},
        {"EVENTS", "SESSION", {}},
        {"EVENT",
         "EVENTS",
         {{"eventid", Typ::Cislo, true},
          {"number", Typ::Cislo, true},
          {"gender", Typ::Vycet, false, {"A", "M", "F", "X"}},
          {"round", Typ::Vycet, false, Kola},
          {"preveventid", Typ::Cislo, false},
          {"order", Typ::Cislo, false},
          {"daytime", Typ::Denni, false}}},
        {"SWIMSTYLE",
         "EVENT",
         {{"distance", Typ::Cislo, true},
          {"relaycount", Typ::Cislo, true},
          {"stroke", Typ::Vycet, true, Zpusoby}}},
        {"AGEGROUPS", "EVENT", {}},
        {"AGEGROUP",
         "AGEGROUPS",
         {{"agegroupid", Typ::Cislo, true},
          {"agemin", Typ::Cislo, true},
          {"agemax", Typ::Cislo, true}}},
        {"RANKINGS", "AGEGROUP", {}},
        {"RANKING",
         "RANKINGS",
         {{"place", Typ::Cislo, true},
          {"resultid", Typ::Cislo, true},
          {"order", Typ::Cislo, false}}},
        {"HEATS", "EVENT", {}},
        {"HEAT",
         "HEATS",
         {{"heatid", Typ::Cislo, true},
          {"number", Typ::Cislo, true},
          {"daytime", Typ::Denni, false},
          {"final", Typ::Vycet, false, {"A", "B", "C", "D"}}}},
        {"CLUBS", "MEET", {}},
        {"CLUB",
         "CLUBS",
         {{"name", Typ::Text, true},
          {"nation", Typ::Narod, true},
          {"code", Typ::Text, false},
          {"shortname", Typ::Text, false}}},
        {"ATHLETES", "CLUB", {}},
        {"ATHLETE",
         "ATHLETES",
         {{"athleteid", Typ::Cislo, true},
          {"lastname", Typ::Text, true},
          {"firstname", Typ::Text, true},
          {"gender", Typ::Vycet, true, {"M", "F"}},
          {"birthdate", Typ::Datum, true},
          {"nation", Typ::Narod, true},
          {"license", Typ::Text, false}}},
        {"RELAYS", "CLUB", {}},
        {"RELAY",
         "RELAYS",
         {{"gender", Typ::Vycet, true, {"M", "F", "X"}},
          {"number", Typ::Cislo, false},
          {"agemin", Typ::Cislo, true},
          {"agemax", Typ::Cislo, true},
          {"agetotalmin", Typ::Cislo, true},
          {"agetotalmax", Typ::Cislo, true}}},
        {"ENTRIES", "ATHLETE", {}},
        {"ENTRIES", "RELAY", {}},
        {"ENTRY",
         "ENTRIES",
         {{"eventid", Typ::Cislo, true},
          {"entrytime", Typ::Cas, false},
          {"agegroupid", Typ::Cislo, false},
          {"heatid", Typ::Cislo, false},
          {"lane", Typ::Cislo, false},
          {"status", Typ::Vycet, false, {"EXH", "RJC", "SICK", "WDR"}}}},
        {"RESULTS", "ATHLETE", {}},
        {"RESULTS", "RELAY", {}},
        {"RESULT",
         "RESULTS",
         {{"resultid", Typ::Cislo, true},
          {"eventid", Typ::Cislo, true},
          {"swimtime", Typ::Cas, true},
          {"status", Typ::Vycet, false, {"DSQ", "DNS", "DNF", "WDR", "SICK", "EXH"}},
          {"heatid", Typ::Cislo, false},
          {"lane", Typ::Cislo, false},
          {"points", Typ::Cislo, false},
          {"comment", Typ::Text, false}}},
        {"SPLITS", "RESULT", {}},
        {"SPLIT", "SPLITS", {{"distance", Typ::Cislo, true}, {"swimtime", Typ::Cas, true}}},
        {"RELAYPOSITIONS", "ENTRY", {}},
        {"RELAYPOSITIONS", "RESULT", {}},
        {"RELAYPOSITION",
         "RELAYPOSITIONS",
         {{"number", Typ::Cislo, true}, {"athleteid", Typ::Cislo, true}}},
    };
    return p;
}

bool Plati(Typ typ, const QString& h, const QStringList& hodnoty) {
    static const QRegularExpression cislo(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression datum(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$"));
    static const QRegularExpression denni(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
    // Hours take any two digits, so 99:59:59.99 is accepted, and exactly two decimal places are
    // required.
    static const QRegularExpression cas(QStringLiteral("^(\\d\\d:[0-5]\\d:[0-5]\\d\\.\\d\\d|NT)$"));
    static const QRegularExpression narod(QStringLiteral("^[A-Z]{3}$"));
    switch (typ) {
    case Typ::Text:
        return !h.trimmed().isEmpty();
    case Typ::Cislo:
        return cislo.match(h).hasMatch();
    case Typ::Datum:
        // The pattern only checks the shape; QDate also rejects days that do not exist, such as
        // day 30 of month 02.
        return datum.match(h).hasMatch() && QDate::fromString(h, Qt::ISODate).isValid();
    case Typ::Denni:
        return denni.match(h).hasMatch();
    case Typ::Cas:
        return cas.match(h).hasMatch();
    case Typ::Narod:
        return narod.match(h).hasMatch();
    case Typ::Vycet:
        return hodnoty.contains(h);
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

// Assumes the HH:MM:SS.hh layout of Cas: "01:02:03.45" gives 3600 + 120 + 3.45 = 3723.45. NT
// counts as 0 seconds.
double Sekundy(const QString& cas) {
    if (cas == QLatin1String("NT"))
        return 0;
    return cas.mid(0, 2).toInt() * 3600 + cas.mid(3, 2).toInt() * 60 + cas.mid(6).toDouble();
}

// Holds the message list that both the tree walk and ChybyLenexu's later checks append to through
// chyba.
class Kontrola {
public:
    QStringList chyby;

    void prvek(const QDomElement& e) {
        // The root's parent is the document node, not an element, so the root gets an empty parent
        // name and can only match the LENEX rule.
        const QString rodic =
            e.parentNode().isElement() ? e.parentNode().toElement().tagName() : QString();
        const Pravidlo* pravidlo = nullptr;
        for (const Pravidlo& p : Pravidla())
            if (e.tagName() == QLatin1String(p.prvek) && rodic == QLatin1String(p.rodic))
                pravidlo = &p;
        // An element with no matching rule gets one message and no attribute checks, but its
        // children are still walked and judged against their own parent's tag.
        if (!pravidlo) {
            chyba(e, QStringLiteral("prvek %1 nemá být v %2").arg(e.tagName(), rodic));
        } else {
            for (const Atribut& a : pravidlo->atributy) {
                const QString jmeno = QLatin1String(a.jmeno);
                if (!e.hasAttribute(jmeno)) {
                    if (a.povinny)
                        chyba(e, QStringLiteral("chybí povinný atribut %1").arg(jmeno));
                } else if (!Plati(a.typ, e.attribute(jmeno), a.hodnoty)) {
                    chyba(e, QStringLiteral("atribut %1 má neplatnou hodnotu „%2“")
                                 .arg(jmeno, e.attribute(jmeno)));
                }
            }
        }
        // Recursion goes as deep as the document nests.
        for (QDomElement d = e.firstChildElement(); !d.isNull(); d = d.nextSiblingElement())
            prvek(d);
    }

    void chyba(const QDomElement& e, const QString& text) {
        // Line numbers come from the text that setContent parsed.
        chyby.append(QStringLiteral("řádek %1, %2: %3").arg(e.lineNumber()).arg(e.tagName(), text));
    }
};

// Collects every descendant with that tag in document order, at any depth, so callers can limit a
// search to one event, result or club by passing it as koren.
QList<QDomElement> Vsechny(const QDomElement& koren, const QString& jmeno) {
    QList<QDomElement> seznam;
    const QDomNodeList n = koren.elementsByTagName(jmeno);
    for (int i = 0; i < n.size(); ++i)
        seznam.append(n.at(i).toElement());
    return seznam;
}

} // namespace

QStringList ChybyLenexu(const QByteArray& xml) {
    QDomDocument doc;
    QString chybaXml;
    int radek = 0;
    // On a parse error, only that message is returned and no other check runs.
    if (!doc.setContent(xml, &chybaXml, &radek))
        return {QStringLiteral("není XML: %1 na řádku %2").arg(chybaXml).arg(radek)};
    Kontrola k;
    const QDomElement koren = doc.documentElement();
    k.prvek(koren);
    // A missing version gives an empty string, so the root gets both the required-attribute
    // message and this one.
    if (!koren.attribute("version").startsWith(QLatin1String("3.")))
        k.chyba(koren, QStringLiteral("verze není 3.x"));
    // Only a CONSTRUCTOR that is a direct child of the root counts, and it must contain a CONTACT.
    if (koren.firstChildElement("CONSTRUCTOR").isNull() ||
        koren.firstChildElement("CONSTRUCTOR").firstChildElement("CONTACT").isNull())
        k.chyba(koren, QStringLiteral("chybí CONSTRUCTOR s CONTACT"));

    // Keys unique where the reference says so, and every reference to an existing element.
    QHash<QString, QDomElement> udalosti, rozplavby, vysledky;
    // Used here only to find repeats; the relay checks below build their own set for each club.
    QSet<QString> sportovci;
    QSet<QString> zasedani;
    // Keys are the raw attribute strings, so "1" and "01" count as different, and two sessions
    // that both lack a number collide on the empty key.
    for (const QDomElement& s : Vsechny(koren, "SESSION"))
        if (zasedani.contains(s.attribute("number")))
            k.chyba(s, QStringLiteral("číslo zasedání se opakuje"));
        else
            zasedani.insert(s.attribute("number"));
    for (const QDomElement& e : Vsechny(koren, "EVENT")) {
        if (udalosti.contains(e.attribute("eventid")))
            k.chyba(e, QStringLiteral("eventid se opakuje"));
        // On a repeat, the later event replaces the earlier one, so later lookups by this eventid
        // reach the last event in document order.
        udalosti.insert(e.attribute("eventid"), e);
        if (e.firstChildElement("SWIMSTYLE").isNull())
            k.chyba(e, QStringLiteral("chybí SWIMSTYLE"));
        // If SWIMSTYLE is missing, styl is null and its stroke reads as empty, so the UNKNOWN
        // check is skipped instead of giving a second message.
        const QDomElement styl = e.firstChildElement("SWIMSTYLE");
        if (styl.attribute("stroke") == QLatin1String("UNKNOWN") &&
            (!styl.hasAttribute("name") || !styl.hasAttribute("swimstyleid")))
            k.chyba(styl, QStringLiteral("UNKNOWN bez name a swimstyleid"));
        // Agegroupid and heat number only have to be unique within one event, so these sets start
        // empty for each event; heatid goes into the shared rozplavby hash and must be unique
        // across the whole meet.
        QSet<QString> skupiny, cisla;
        for (const QDomElement& g : Vsechny(e, "AGEGROUP")) {
            if (skupiny.contains(g.attribute("agegroupid")))
                k.chyba(g, QStringLiteral("agegroupid se v disciplíně opakuje"));
            skupiny.insert(g.attribute("agegroupid"));
        }
        for (const QDomElement& h : Vsechny(e, "HEAT")) {
            if (rozplavby.contains(h.attribute("heatid")))
                k.chyba(h, QStringLiteral("heatid se opakuje"));
            if (cisla.contains(h.attribute("number")))
                k.chyba(h, QStringLiteral("číslo rozplavby se v disciplíně opakuje"));
            rozplavby.insert(h.attribute("heatid"), h);
            cisla.insert(h.attribute("number"));
        }
    }
    // Runs as a separate pass after every event is stored, so preveventid may point to an event
    // that appears later in the document. An absent attribute and an explicit -1 both mean there
    // is no previous event.
    for (const QDomElement& e : Vsechny(koren, "EVENT")) {
        const QString pred = e.attribute("preveventid", "-1");
        if (pred != QLatin1String("-1") && !udalosti.contains(pred))
            k.chyba(e, QStringLiteral("preveventid %1 neexistuje").arg(pred));
    }
    for (const QDomElement& a : Vsechny(koren, "ATHLETE")) {
        if (sportovci.contains(a.attribute("athleteid")))
            k.chyba(a, QStringLiteral("athleteid se opakuje"));
        sportovci.insert(a.attribute("athleteid"));
    }
    // All results are stored before the RANKING pass, which looks up resultid in vysledky.
    for (const QDomElement& r : Vsechny(koren, "RESULT")) {
        if (vysledky.contains(r.attribute("resultid")))
            k.chyba(r, QStringLiteral("resultid se opakuje"));
        vysledky.insert(r.attribute("resultid"), r);
    }
    // Entries and results may name any stored heat, even one belonging to a different event.
    // heatid and lane must appear together or not at all.
    for (const QString& druh : {QStringLiteral("ENTRY"), QStringLiteral("RESULT")})
        for (const QDomElement& e : Vsechny(koren, druh)) {
            if (!udalosti.contains(e.attribute("eventid")))
                k.chyba(e, QStringLiteral("eventid %1 neexistuje").arg(e.attribute("eventid")));
            if (e.hasAttribute("heatid") && !rozplavby.contains(e.attribute("heatid")))
                k.chyba(e, QStringLiteral("heatid %1 neexistuje").arg(e.attribute("heatid")));
            if (e.hasAttribute("heatid") != e.hasAttribute("lane"))
                k.chyba(e, QStringLiteral("heatid bez lane nebo naopak"));
        }
    for (const QDomElement& r : Vsechny(koren, "RANKING"))
        if (!vysledky.contains(r.attribute("resultid")))
            k.chyba(r, QStringLiteral("resultid %1 neexistuje").arg(r.attribute("resultid")));
    for (const QDomElement& r : Vsechny(koren, "RESULT")) {
        // Without a time the status says why; splits rise and stay below the race.
        if (r.attribute("swimtime") == QLatin1String("NT") && !r.hasAttribute("status"))
            k.chyba(r, QStringLiteral("výsledek bez času nemá status"));
        // An unknown eventid yields a null element whose attributes read as empty, so trat becomes
        // 0 and the upper bound on split distance is not applied.
        const QDomElement styl =
            udalosti.value(r.attribute("eventid")).firstChildElement("SWIMSTYLE");
        // Full race length: distance 100 with relaycount 4 gives 400.
        const int trat = styl.attribute("distance").toInt() * styl.attribute("relaycount").toInt();
        int vzdalenost = 0;
        double cas = 0;
        for (const QDomElement& s : Vsechny(r, "SPLIT")) {
            const int v = s.attribute("distance").toInt();
            const double t = Sekundy(s.attribute("swimtime"));
            // Split distances must rise strictly, times must not fall, and every split must end
            // before the finish. With trat 200, splits at 50 and 100 pass, but a split at 200
            // fails, and so does a first split at distance 0. An NT split counts as 0 seconds, so
            // it fails after any timed split.
            if (v <= vzdalenost || t < cas || (trat > 0 && v >= trat))
                k.chyba(s, QStringLiteral("mezičas neroste nebo není před cílem"));
            vzdalenost = v;
            cas = t;
        }
    }
    // Relay positions name athletes of the relay's own club; a relay's result names its
    // swimmers whenever its entry does.
    for (const QDomElement& klub : Vsechny(koren, "CLUB")) {
        // Built separately for each club, so a relay position naming a swimmer from another club
        // is reported even if that athleteid exists elsewhere.
        QSet<QString> vlastni;
        for (const QDomElement& a : Vsechny(klub, "ATHLETE"))
            vlastni.insert(a.attribute("athleteid"));
        for (const QDomElement& p : Vsechny(klub, "RELAYPOSITION"))
            if (!vlastni.contains(p.attribute("athleteid")))
                k.chyba(
                    p,
                    QStringLiteral("athleteid %1 není plavec klubu").arg(p.attribute("athleteid")));
        for (const QDomElement& stafeta : Vsechny(klub, "RELAY")) {
            // Only the relay's first ENTRIES is searched; if it has any RELAYPOSITION, every
            // RESULT of that relay must have a RELAYPOSITIONS child.
            const bool pojmenovana =
                !Vsechny(stafeta.firstChildElement("ENTRIES"), "RELAYPOSITION").isEmpty();
            for (const QDomElement& r : Vsechny(stafeta, "RESULT"))
                if (pojmenovana && r.firstChildElement("RELAYPOSITIONS").isNull())
                    k.chyba(r, QStringLiteral("výsledek štafety bez RELAYPOSITIONS"));
        }
    }
    // Tree-walk messages come first, then the root checks, then the cross-reference checks.
    return k.chyby;
}
