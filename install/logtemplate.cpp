// The new log "QSLD.qsl": the placeholder record "ZZ0DMY" that an empty log holds, field by field.
#include "install/templates.h"

#include "platform/text/cp932.h"

namespace installset {
namespace {

constexpr int kRecordBytes = 203;

struct Field {
    const char* name;
    int width;         // bytes
    const char* text;  // UTF-8; padded with blanks to the width
};

// The nineteen fields in file order. Only the call sign marks the placeholder; the rest is a
// plausible contact so that every list and sort reading record 1 finds well-formed values.
constexpr Field kPlaceholder[] = {
    {"CALL", 10, "ZZ0DMY"},
    {"NAME", 10, ""},
    {"CARDNO", 6, "CardNO"},    // no card goes out for it
    {"DATE", 10, "2019/05/01"},
    {"TIME", 7, "00:00J"},
    {"RST", 6, "59 59 "},
    {"MHZ", 4, " 430"},         // right-aligned
    {"MODE", 3, "FM"},
    {"POWER", 3, "5"},
    {"JCC", 6, ""},
    {"GL", 8, ""},
    {"FLAGS", 6, "XNCJPX"},     // not received, no card, our QSO, JST, Pse QSL, no route
    {"PRESETS", 8, "31415161"},
    {"DESIGN", 2, "AA"},
    {"POSTAL", 8, ""},
    {"QTH1", 16, ""},
    {"QTH2", 10, ""},
    {"MEMO1", 40, "新規ログの仮データ"},
    {"MEMO2", 40, ""},
};

}  // namespace

QByteArray placeholderLogTemplate()
{
    QByteArray record;
    for (const Field& field : kPlaceholder)
        record += plat::text::cp932Field(QString::fromUtf8(field.text), field.width);
    if (record.size() != kRecordBytes)
        qFatal("placeholder record is %d bytes, not %d", int(record.size()), kRecordBytes);
    return record;
}

}  // namespace installset
