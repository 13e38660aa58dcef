#pragma once

#include "reports/okna/VyberZeSeznamu.h"

class QCheckBox;
class TData;

// "Výběr kategorií": the categories of the open meet's events, by name; the selection gets
// the checked categories' keys, ascending. "Každou kategorii zvlášť" asks for one section
// per category.
class TVyberKategorii : public VyberZeSeznamu {
    Q_OBJECT
public:
    TVyberKategorii(TData& data, SeznamVyberu& vyber, QWidget* parent = nullptr);
    bool kazdaZvlast() const;

private:
    QCheckBox* m_cbZvlast = nullptr;
};
