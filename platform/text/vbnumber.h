// The runtime's number rules: Val, Str, implicit number text, numeric text check, rounding.
#pragma once

#include <QString>
#include <optional>

namespace plat::text {

// Reads a number from the start of text the way Val does: blanks, tabs and line feeds are
// ignored everywhere ("1 2" is 12), then an optional sign, digits with one ".", an optional
// exponent (E or D), or &H / &O radix digits (up to 16 bits they are a signed 16-bit value,
// up to 32 bits a signed 32-bit value). Reading stops at the first other character; no number is 0.
double Val(QStringView text);

// Str: 15 significant digits, no trailing zeros, exponent form outside 1E-04..1E+15,
// no zero before the point, a leading blank for n >= 0 (" 123", " .5", "-.5").
QString Str(double n);

// The implicit number-to-text conversion (CStr): as Str, without the blank and with the
// zero before the point ("0.5", "-0.5").
QString NumText(double n);

// The whole text as a number, as IsNumeric/CDbl accept it: blanks around, a sign, digits with
// one ".", an exponent, or &H / &O digits. Anything else is not a number.
std::optional<double> CDbl(const QString& text);
bool IsNumeric(const QString& text);

double Int(double x);  // toward minus infinity
double Fix(double x);  // toward zero
// CInt/CLng round half to even (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double x);
int CInt(double x);  // clamped to int's range instead of the runtime's overflow error

}  // namespace plat::text
