// The runtime's narrow conversion of the ASCII forms: full-width letters, digits and signs typed
// with the input method on, as the half-width characters they stand for.
#pragma once

#include <QChar>
#include <QString>

namespace plat::text {

// Full-width letters, digits and signs (U+FF01 to U+FF5E) as their ASCII forms and the
// ideographic space as a blank; every other character is left as it is.
QChar NarrowAscii(QChar c);
QString NarrowAscii(const QString& s);
// A key's character code as a key press gives it, narrowed the same way.
int NarrowAsciiKey(int keyAscii);

}  // namespace plat::text
