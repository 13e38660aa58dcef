#pragma once

#include <QObject>

class TData;
class QWidget;

// The draw module of the main menu's "&Rozlosování": never shown; runs the whole-meet draw
// with its progress dialog.
class TRozlosovani : public QObject {
    Q_OBJECT
public:
    explicit TRozlosovani(TData& data, QWidget* vlastnik = nullptr);

    // The whole-meet draw; engine errors end it in the standard error box.
    void bRozlosovatClick();

private:
    TData& m_data;
    QWidget* m_vlastnik;
};
