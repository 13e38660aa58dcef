#pragma once

class QLineEdit;

// Edit boxes that drop characters of the wrong kind as they are typed or pasted, keeping
// the caret after the characters it followed.
namespace VstupniFiltry {

// Decimal digits only, at most `maxDelka` of them (0: no limit).
void JenCislice(QLineEdit* box, int maxDelka = 0);
// Any character but a blank.
void BezMezer(QLineEdit* box);

} // namespace VstupniFiltry
