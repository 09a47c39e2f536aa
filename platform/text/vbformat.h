// Format: a number or a date by a pattern, as the runtime's Format function does.
#pragma once

#include <QString>

namespace plat::text {

// A pattern with a date or time token formats the value as a date (see FormatDate); otherwise
// it is a number pattern of "0" (a digit, or a leading zero), "#" (a digit only where there is
// one), one "." and literal characters: Format(12, "00000#") is "000012", Format(1234567,
// "00000#") "1234567". Numbers round half away from zero at the last placeholder. An empty
// pattern gives the number's plain text.
QString Format(double value, const QString& pattern);

// A numeric text (IsNumeric: blanks around allowed) is formatted as its number, a date text by a
// date pattern as its date; any other text comes back unchanged.
QString Format(const QString& text, const QString& pattern);

}  // namespace plat::text
