#pragma once

#include <QString>

// Name of a round type (0..15). Code 0 and unknown codes give "Standard" only when asked.
QString NazevKola(int kod, bool pojmenovatStandard);
