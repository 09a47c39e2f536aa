// The runtime's string functions: lengths and slices in UTF-16 characters, search, case, trimming.
#pragma once

#include <QString>

namespace plat::text {

enum Compare { vbBinaryCompare = 0, vbTextCompare = 1 };

int Len(const QString& s);
// Slices never fail: a count <= 0 or a start past the end gives "" (the runtime would
// raise on a negative count or a start below 1; the program never relies on that error).
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
QString Mid(const QString& s, int start);  // 1-based, to the end
QString Mid(const QString& s, int start, int length);

// 1-based position of needle in hay from start, 0 when absent. Text compare ignores the
// case of ASCII and full-width Latin letters. An empty needle is found at start.
int InStr(const QString& hay, const QString& needle);
int InStr(int start, const QString& hay, const QString& needle, Compare compare = vbBinaryCompare);
// The same over texts in place, for readers that go over many cells.
int InStrView(int start, QStringView hay, QStringView needle, Compare compare = vbBinaryCompare);

// Letters a-z and full-width ａ-ｚ; every other character is left as it is.
QString UCase(const QString& s);
QString LCase(const QString& s);

// The runtime's trims remove U+0020 only.
QString Trim(const QString& s);
// Trim without a copy: a view of s without its leading and trailing blanks (U+0020), for
// readers that compare many cells.
QStringView TrimView(QStringView s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
// Both ends, U+0020 and the ideographic space U+3000, for the parts that trim typed Japanese text.
QString TrimWide(const QString& s);
QStringView TrimWideView(QStringView s);  // the same without a copy

QString Space(int count);
QString String(int count, QChar ch);

// Character codes as the Japanese runtime sees them: ASCII as is, other characters by their
// CP932 code (a double-byte code as a signed 16-bit number, as Asc returns it).
QString Chr(int code);
int Asc(const QString& s);  // 0 for "" (the runtime raises)

}  // namespace plat::text
