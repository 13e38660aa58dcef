#pragma once

// Settings of the installation shown by the program: who made it and how to reach them.
// Empty contact texts are not shown.
namespace Instalace {

inline constexpr const char* Autori = "Tým projektu Zelvon";
inline constexpr const char* Email = "info@zelvon.example";
inline constexpr const char* Telefon = "";
inline constexpr const char* WwwAdresa = "www.zelvon.example";

// Pictures built into the program (data/obrazky).
inline constexpr const char* ObrazekOProgramu = ":/obrazky/oprogramu.png";

} // namespace Instalace
