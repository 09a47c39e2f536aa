// The runtime's narrow conversion of the ASCII forms: full-width letters, digits and signs typed
// with the input method on, as the half-width characters they stand for.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace plat::text {

// Full-width letters, digits and signs (U+FF01 to U+FF5E) as their ASCII forms and the
// ideographic space as a blank; every other character is left as it is. Inline: searches narrow
// every character of many cells.
inline QChar NarrowAscii(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x3000) return c;
    if (u >= 0xFF01 && u <= 0xFF5E) return QChar(char16_t(u - 0xFF01 + 0x21));
    if (u == 0x3000) return QChar(u' ');
    return c;
}
QString NarrowAscii(const QString& s);
// Whether the text holds a character NarrowAscii changes.
inline bool HoldsWideAscii(QStringView s)
{
    for (const QChar c : s)
        if (NarrowAscii(c) != c) return true;
    return false;
}
// Whether text, read narrowed, contains part (a text already narrowed), letter case counting.
inline bool NarrowedContains(QStringView text, QStringView part)
{
    if (!HoldsWideAscii(text)) return text.contains(part);
    return NarrowAscii(text.toString()).contains(part);
}
// A key's character code as a key press gives it, narrowed the same way.
int NarrowAsciiKey(int keyAscii);

}  // namespace plat::text
