#pragma once

#include "okna/TEditor.h"

class Dotaz;
class TData;

// "Kluby": the club list of the common register. Adding and editing go through the club
// detail dialog TKlubyDetail; removing marks the club removed.
class TKluby : public TSeznam {
    Q_OBJECT
public:
    explicit TKluby(TData& data, QWidget* parent = nullptr);

protected:
    void Pridat() override;
    void Opravit() override;

private:
    TData& m_data;
    Dotaz* qKluby = nullptr;
};
