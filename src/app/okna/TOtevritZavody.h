#pragma once

#include "okna/TVyber.h"

class TData;

// The list of all meets (the data module's register): one is chosen to be opened, its ID
// given by vybraneId() when the dialog ends with OK, or deleted with its directory.
class TOtevritZavody : public TVyber {
    Q_OBJECT
public:
    explicit TOtevritZavody(TData& data, QWidget* parent = nullptr);

    // ID of the chosen meet; 0 until one is chosen.
    int vybraneId() const { return m_vybraneId; }

    void accept() override;

protected:
    bool odstranVybrany() override;

private:
    TData& m_data;
    int m_vybraneId = 0;
};
