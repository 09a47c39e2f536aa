// The narrow conversion of the ASCII forms.
#include "platform/text/narrow.h"

#include <algorithm>

namespace plat::text {

int NarrowAsciiKey(int keyAscii) {
    if (keyAscii <= 0x7F || keyAscii > 0xFFFF) return keyAscii;
    return NarrowAscii(QChar(char16_t(keyAscii))).unicode();
}

QString NarrowAscii(const QString& s) {
    // Most texts hold no such character: they are returned as they are, without a copy.
    const auto wide = std::find_if(s.begin(), s.end(), [](QChar c) { return NarrowAscii(c) != c; });
    if (wide == s.end()) return s;
    QString out = s;
    for (QChar& c : out) c = NarrowAscii(c);
    return out;
}

}  // namespace plat::text
