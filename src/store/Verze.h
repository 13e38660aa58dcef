#pragma once

#include <QString>

QString VerzeProgramu();
// The footer line of every printed page and exported file.
QString TextPaticky();
