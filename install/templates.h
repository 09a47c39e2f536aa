// The new-log templates and the read-me of the install set, as the bytes their files hold.
#pragma once

#include <QByteArray>

namespace installset {

// "QSLSET.qsl": the 20 program settings before the first set-up (item 1 "SETUP").
QByteArray programSettingsTemplate();

// "QSLI.qsl": the 200 station settings a new station starts from.
QByteArray stationSettingsTemplate();

// "QSLD.qsl": a log holding only the placeholder record "ZZ0DMY" (one 203-byte record).
QByteArray placeholderLogTemplate();

// "PLOVANERM.TXT": the read-me on what the program needs on Linux, CP932 with CRLF.
QByteArray readmeText();

}  // namespace installset
