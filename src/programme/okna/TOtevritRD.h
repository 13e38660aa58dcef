#pragma once

#include "okna/TVyber.h"

class TData;

// "Otevřít rozpis disciplín": the list of schedule templates by name, with removal. On OK
// read Nazev() and FileName() of the chosen template.
class TOtevritRD : public TVyber {
    Q_OBJECT
public:
    explicit TOtevritRD(TData& data, QWidget* parent = nullptr);

    // The editor's "Ze vzorů" chooses without removing.
    void skryjOdstranit();

    QString Nazev() const;
    QString FileName() const;

protected:
    bool odstranVybrany() override;

private:
    TData& m_data;
    Dotaz* qRDList = nullptr;
};
