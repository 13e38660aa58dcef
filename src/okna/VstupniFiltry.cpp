/*
 * Attaches character filters to edit boxes. Each filter reacts to textEdited, rebuilds the text
 * from the characters it keeps and moves the caret back by the number of dropped characters that
 * stood before it.
 */
#include "okna/VstupniFiltry.h"

#include <QLineEdit>
#include <functional>

namespace {

void filtruj(QLineEdit* box, const std::function<bool(QChar)>& ponechat) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box, ponechat](const QString& text) {
        const int kurzor = box->cursorPosition();
        QString novy;
        int novyKurzor = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (!ponechat(text.at(i)))
                continue;
            novy.append(text.at(i));
            // Example: in "1a23" with the caret at 3, the "a" before the caret is dropped, so the
            // caret ends at 2 in "123".
            if (i < kurzor)
                ++novyKurzor;
        }
        // When nothing was dropped, setText is skipped, so the box keeps its undo history.
        if (novy == text)
            return;
        box->setText(novy);
        box->setCursorPosition(novyKurzor);
    });
}

} // namespace

namespace VstupniFiltry {

void JenCislice(QLineEdit* box, int maxDelka) {
    if (maxDelka > 0)
        box->setMaxLength(maxDelka);
    filtruj(box, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void BezMezer(QLineEdit* box) {
    filtruj(box, [](QChar c) { return c != u' '; });
}

} // namespace VstupniFiltry
