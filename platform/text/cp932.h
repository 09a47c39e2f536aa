// The Windows Japanese code page (CP932) as the program's files hold it: whole-text
// conversion, byte widths, and cutting a text to a byte width without halving a character.
#pragma once

#include <QByteArray>
#include <QString>

namespace plat::text {

// Encodes with Windows' own table (also U+301C, U+2212, U+00A5 ... to the bytes Windows
// writes). A character the code page lacks becomes "?", as Windows writes it.
QByteArray toCp932(const QString& text);

// Decodes bytes as Windows reads them. A lone lead byte at the end (half a character)
// is dropped, so a field never carries half a character into its neighbour.
QString fromCp932(const QByteArray& bytes);
// The same, for a reader that must refuse what it cannot read: every byte the code page does not
// define, and a lone lead byte at the end, becomes U+FFFD (never a character of the code page),
// where fromCp932 shows "・" or drops it.
QString fromCp932Marked(const QByteArray& bytes);
// The same into out (room for n units) without making a text, for readers that go over the
// fields of many records: the number of units written.
int fromCp932Into(const char* bytes, int n, char16_t* out);

// Text that comes in pieces, decoded as fromCp932Marked decodes the pieces joined: a double-byte
// character split between two pieces is read whole, a lead byte at a piece's end waiting for the
// next one.
class Cp932MarkedPieces {
public:
    // The whole characters of the next piece bytes[0, n) into out (room for n + 1 units): the units
    // written.
    int decode(const char* bytes, int n, char16_t* out);
    // The next piece read only for marked(), decoding nothing.
    void check(const char* bytes, int n);
    // After the last piece: a lead byte still waiting is half a character, U+FFFD into out (room
    // for one unit). The units written.
    int finish(char16_t* out);
    // True once a byte that is no character of the code page was read (as U+FFFD).
    bool marked() const { return marked_; }

private:
    int waiting_ = -1;
    bool marked_ = false;
};

// Whether the code page has the character: every one below 0x80, and of the others those that
// toCp932 writes as bytes of their own, not as "?". A surrogate (half of a character of another
// plane) it never has.
bool inCp932(QChar c);

// Number of CP932 bytes the text takes (a double-byte character counts two).
int cp932Width(const QString& text);

// The longest leading part of text that fits into maxBytes CP932 bytes; never half a character.
QString cutToCp932Width(const QString& text, int maxBytes);

// Exactly width bytes: the text cut as above, then padded with blanks (0x20).
QByteArray cp932Field(const QString& text, int width);
// The same written into out[0, width).
void cp932FieldInto(const QString& text, int width, char* out);

}  // namespace plat::text
