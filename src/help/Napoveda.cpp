/*
 * Builds the help's contents and search index once, on first use, from the chapter files in the
 * resources, and answers lookups by anchor and by window name from them. nactiObsah reads each
 * chapter through html and lays it out in a QTextDocument. It takes titles and anchors from the h1
 * and h2 tags of the HTML and section positions from the laid-out document's anchors. It keeps the
 * document's characters twice: as they are, for excerpts, and folded by proHledani, for matching.
 * hledej matches the folded query against the folded texts, so a hit's position is valid in both
 * and in a text cursor over that document.
 */
#include "help/Napoveda.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <algorithm>

namespace Napoveda {

namespace {

// The resource directory as QFile opens it; Kapitola::adresa names the same place with the qrc:
// scheme for the browser.
const QString Adresar = QStringLiteral(":/napoveda/");

// The chapters in the order of the contents.
const char* const SouboryKapitol[] = {"uvod.html",     "priprava.html", "prihlasky.html",
                                      "losovani.html", "rizeni.html",   "sestavy.html",
                                      "vymena.html",   "data.html"};

// The section F1 opens for each window, by the window's objectName.
const QList<OknoNapovedy> KotvyOken = {
    {QStringLiteral("TMainForm"), QStringLiteral("hlavni-okno")},
    {QStringLiteral("TAbout"), QStringLiteral("umisteni-dat")},
    {QStringLiteral("TParametry"), QStringLiteral("novy-zavod")},
    {QStringLiteral("TOtevritZavody"), QStringLiteral("otevreni")},
    {QStringLiteral("TKluby"), QStringLiteral("kluby")},
    {QStringLiteral("TKlubyDetail"), QStringLiteral("kluby")},
    {QStringLiteral("TVyberKlubu"), QStringLiteral("kluby")},
    {QStringLiteral("TDisciplinyForm"), QStringLiteral("discipliny")},
    {QStringLiteral("TVyberDiscipliny"), QStringLiteral("discipliny")},
    {QStringLiteral("TKategorie"), QStringLiteral("kategorie")},
    {QStringLiteral("TVyberKategorie"), QStringLiteral("kategorie")},
    {QStringLiteral("TPlavci"), QStringLiteral("plavci")},
    {QStringLiteral("TRozpisDisciplin"), QStringLiteral("rozpis")},
    {QStringLiteral("TCastiZavodu"), QStringLiteral("casti-zavodu")},
    {QStringLiteral("TOtevritRD"), QStringLiteral("vzory")},
    {QStringLiteral("TInputForm"), QStringLiteral("vzory")},
    {QStringLiteral("TBodovani"), QStringLiteral("body-za-umisteni")},
    {QStringLiteral("TPrihlasky"), QStringLiteral("zadavani-prihlasek")},
    {QStringLiteral("TOdhlasky"), QStringLiteral("odhlasky")},
    {QStringLiteral("TOdhlaseni"), QStringLiteral("odhlasky")},
    {QStringLiteral("TDiscPrihlasky"), QStringLiteral("prihlasky-discipliny")},
    {QStringLiteral("TImportLenex"), QStringLiteral("import-lenex")},
    {QStringLiteral("TProgressDlg"), QStringLiteral("losovani-zavodu")},
    {QStringLiteral("TRizeniZavodu"), QStringLiteral("okno-rizeni")},
    {QStringLiteral("TZadavaniVysledku"), QStringLiteral("zadavani-vysledku")},
    {QStringLiteral("TDalsiMezicasy"), QStringLiteral("mezicasy")},
    {QStringLiteral("TVyssiKola"), QStringLiteral("vyssi-kola")},
    {QStringLiteral("TNahled"), QStringLiteral("nahled")},
    {QStringLiteral("TVyberDisciplin"), QStringLiteral("vyber-sestavy")},
    {QStringLiteral("TVyberKategorii"), QStringLiteral("vyber-sestavy")},
    {QStringLiteral("TDiplomy"), QStringLiteral("diplomy")},
    {QStringLiteral("TNapoveda"), QStringLiteral("pouziti-napovedy")},
};

// The three lists run in parallel: index k of texty and slozene belongs to kapitoly[k], and hledej
// relies on that.
struct Obsah {
    QList<Kapitola> kapitoly;
    QStringList texty;   // each chapter's document, character by character
    QStringList slozene; // the same as the search compares it
};

QString textNadpisu(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

Obsah nactiObsah() {
    // A heading counts only when id is its only attribute and comes right after the tag name; \1
    // makes the closing tag the same level as the opening one, and the lazy (.*?) stops at the
    // first such closing tag.
    static const QRegularExpression nadpis(
        QStringLiteral("<h([12])\\s+id=\"([^\"]+)\"\\s*>(.*?)</h\\1>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    Obsah o;
    for (const char* soubor : SouboryKapitol) {
        const QString text = html(QString::fromLatin1(soubor));
        QTextDocument dokument;
        dokument.setHtml(text);
        const QList<KotvaDokumentu> kotvy = kotvyDokumentu(dokument);
        // The section's position in the laid-out document, found by its anchor; 0 when the
        // document has no anchor of that name.
        const auto pozice = [&kotvy](const QString& kotva) {
            for (const KotvaDokumentu& k : kotvy)
                if (k.nazev == kotva)
                    return k.pozice;
            return 0;
        };
        Kapitola k;
        k.soubor = QString::fromLatin1(soubor);
        for (auto i = nadpis.globalMatch(text); i.hasNext();) {
            const QRegularExpressionMatch m = i.next();
            if (m.captured(1) == QLatin1String("1")) {
                // Only the first h1 names the chapter; a later one is skipped.
                if (k.kotva.isEmpty()) {
                    k.kotva = m.captured(2);
                    k.nazev = textNadpisu(m.captured(3));
                }
            } else {
                // Sections are appended in the order their headings stand in the file, and hledej
                // relies on that order when it looks for the last section before a hit.
                k.oddily.append({m.captured(2), textNadpisu(m.captured(3)), pozice(m.captured(2))});
            }
        }
        QString znaky;
        znaky.reserve(dokument.characterCount());
        // Copying characterAt one by one keeps every index equal to a text cursor position, block
        // and frame marks included.
        for (int i = 0; i < dokument.characterCount(); ++i)
            znaky.append(dokument.characterAt(i));
        o.kapitoly.append(k);
        o.slozene.append(proHledani(znaky));
        o.texty.append(znaky);
    }
    return o;
}

const Obsah& obsah() {
    // A function-local static, so the chapters are read only at the first call.
    static const Obsah o = nactiObsah();
    return o;
}

// One character as the search compares it.
QChar proHledani(QChar c) {
    switch (c.unicode()) {
    case QChar::ParagraphSeparator:
    case QChar::LineSeparator:
    case QChar::Nbsp:
    case QChar::ObjectReplacementCharacter:
    case 0xfdd0: // start and end of a table cell or frame in a text document
    case 0xfdd1:
    case u'\n':
    case u'\r':
    case u'\t':
        return u' ';
    default:
        break;
    }
    // "ř" is "r" and a caron: the letter stays, the mark goes.
    while (c.decompositionTag() == QChar::Canonical)
        c = c.decomposition().at(0);
    return c.toLower();
}

// The words around a hit: up to about forty characters each side, cut at blanks.
QString ukazka(const QString& text, const QString& slozeny, int pozice, int delka) {
    // Example: a hit at 100 of length 5 first takes 60 to 145. The start then moves past the first
    // blank from 60 on if that blank lies before the hit, and the end moves back to the last blank
    // up to 145 if it lies after the hit. Blanks are looked up in the folded text, where line
    // breaks and table marks count too.
    constexpr int Okoli = 40;
    int od = std::max(0, pozice - Okoli);
    int az = std::min(int(text.size()), pozice + delka + Okoli);
    if (od > 0) {
        const int mezera = int(slozeny.indexOf(u' ', od));
        if (mezera >= 0 && mezera < pozice)
            od = mezera + 1;
    }
    if (az < text.size()) {
        const int mezera = int(slozeny.lastIndexOf(u' ', az));
        if (mezera > pozice + delka)
            az = mezera;
    }
    QString vyrez = text.mid(od, az - od);
    // Every character the search treats as a blank becomes a plain space, so simplified() can then
    // join runs of them into one.
    for (QChar& c : vyrez)
        if (proHledani(c) == u' ')
            c = u' ';
    vyrez = vyrez.simplified();
    if (od > 0)
        vyrez.prepend(QStringLiteral("…"));
    if (az < text.size())
        vyrez.append(QStringLiteral("…"));
    return vyrez;
}

} // namespace

QUrl Kapitola::adresa(const QString& kotva) const {
    QUrl url(QStringLiteral("qrc:/napoveda/") + soubor);
    if (!kotva.isEmpty())
        url.setFragment(kotva);
    return url;
}

const QList<Kapitola>& kapitoly() {
    return obsah().kapitoly;
}

int kapitolaKotvy(const QString& kotva) {
    // An empty anchor is refused at once, so it cannot match a chapter whose file gave no h1
    // anchor.
    if (kotva.isEmpty())
        return -1;
    const QList<Kapitola>& k = kapitoly();
    for (int i = 0; i < k.size(); ++i) {
        if (k[i].kotva == kotva)
            return i;
        for (const Oddil& o : k[i].oddily)
            if (o.kotva == kotva)
                return i;
    }
    return -1;
}

QUrl adresa(const QString& kotva) {
    const int i = kapitolaKotvy(kotva);
    return i < 0 ? QUrl() : kapitoly()[i].adresa(kotva);
}

QString html(const QString& soubor) {
    // A failed open gives an empty string, which nactiObsah lays out as an empty chapter with no
    // title and no sections.
    QFile f(Adresar + soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QList<KotvaDokumentu> kotvyDokumentu(const QTextDocument& dokument) {
    QList<KotvaDokumentu> kotvy;
    QStringList videne;
    // A name seen before keeps only its first position.
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        for (auto i = b.begin(); !i.atEnd(); ++i) {
            const QTextFragment f = i.fragment();
            if (!f.isValid())
                continue;
            for (const QString& nazev : f.charFormat().anchorNames()) {
                if (nazev.isEmpty() || videne.contains(nazev))
                    continue;
                videne.append(nazev);
                kotvy.append({nazev, f.position()});
            }
        }
    }
    return kotvy;
}

QString kotvaOkna(const QString& jmenoOkna) {
    for (const OknoNapovedy& o : KotvyOken)
        if (o.okno == jmenoOkna)
            return o.kotva;
    return {};
}

const QList<OknoNapovedy>& oknaNapovedy() {
    return KotvyOken;
}

QString proHledani(const QString& text) {
    QString vysledek;
    vysledek.reserve(text.size());
    for (QChar c : text)
        vysledek.append(proHledani(c));
    return vysledek;
}

QList<Nalez> hledej(const QString& text) {
    // Example: " Přihláška   DO " folds and splits into "prihlaska" and "do"; the join counts the
    // words with single blanks, so "a" alone (1) finds nothing while "ab" (2) searches.
    const QStringList slova = proHledani(text).split(u' ', Qt::SkipEmptyParts);
    if (slova.join(u' ').size() < 2)
        return {};
    QStringList casti;
    // Escaping makes characters such as "." or "(" in the query match literally; " +" lets one or
    // more blanks stand between the words, including line breaks folded to blanks.
    for (const QString& slovo : slova)
        casti.append(QRegularExpression::escape(slovo));
    const QRegularExpression vzor(casti.join(QStringLiteral(" +")));

    const Obsah& o = obsah();
    QList<Nalez> nalezy;
    for (int k = 0; k < o.kapitoly.size(); ++k) {
        const Kapitola& kapitola = o.kapitoly[k];
        for (auto i = vzor.globalMatch(o.slozene[k]); i.hasNext();) {
            const QRegularExpressionMatch m = i.next();
            Nalez n;
            n.kapitola = k;
            n.pozice = int(m.capturedStart());
            n.delka = int(m.capturedLength());
            n.kotvaOddilu = kapitola.kotva;
            n.nazevOddilu = kapitola.nazev;
            // The hit belongs to the last section starting at or before it; before the first
            // section it keeps the chapter's own anchor and title set above.
            for (const Oddil& oddil : kapitola.oddily) {
                if (oddil.pozice > n.pozice)
                    break;
                n.kotvaOddilu = oddil.kotva;
                n.nazevOddilu = oddil.nazev;
            }
            // The excerpt is cut from the unfolded text, so it shows the help's own accents and
            // case.
            n.ukazka = ukazka(o.texty[k], o.slozene[k], n.pozice, n.delka);
            nalezy.append(n);
        }
    }
    return nalezy;
}

} // namespace Napoveda
