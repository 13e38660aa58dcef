#pragma once

#include "zavod/OtevrenyZavod.h"

#include <QList>
#include <QString>

// Every meet of the meets register in `cestaZavody`, by first day and ID, each as the value
// opening it would give. Throws ChybaDb.
QList<OtevrenyZavod> NactiZavody(const QString& cestaZavody);
