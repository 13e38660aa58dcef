#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Documents and web addresses opened with the system's default handler. Tests replace the
// handler so that nothing is launched.
namespace Otevirani {

using Otviratko = std::function<bool(const QUrl&)>;
// Replaces the handler; returns the previous one. An empty handler restores the system's.
Otviratko nastavOtviratko(Otviratko otviratko);
bool otevri(const QUrl& adresa);

// A web address typed as text ("www.zelvon.example" or with its scheme); false on failure.
bool otevriOdkaz(const QString& text);

} // namespace Otevirani
