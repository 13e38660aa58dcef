#pragma once
#include "store/pch_core.h"

#include <QtWidgets>
