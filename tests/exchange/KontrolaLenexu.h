#pragma once

#include <QByteArray>
#include <QStringList>

// A strict reading of a Lenex 3.0 file as ranking sites take it, independent of the
// program's own reader and writer: every element under its parent, the attributes that
// must be there, their types and values, and the references between elements (events,
// heats, results, athletes of the same club). The rules are a table written from the format
// reference (shared/data/lenex/REFERENCE.md): its required attributes and the minimum it lists
// for results exports. Gives one line per fault, none for a valid file.
QStringList ChybyLenexu(const QByteArray& xml);
