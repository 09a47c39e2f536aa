// The two settings templates: one line per item, "text" in CP932 ended by CRLF.
// Only items that mean something to a new station are listed; every other item is empty.
#include "install/templates.h"

#include "platform/text/cp932.h"

#include <QStringList>

namespace installset {
namespace {

struct Item {
    int number;
    const char* text;  // UTF-8
};

// The version text both templates carry until the program writes its own.
constexpr const char kVersion[] = "Ver 5.00";

// "QSLSET.qsl". The set-up fills items 1, 2 and 19; the start button recomputes the list ranges.
constexpr Item kProgramItems[] = {
    {1, "SETUP"},      // PREFIX: no station set up yet, so the start opens the set-up screen
    {5, "500"},        // LISTSIZE: the lists take the newest 500 records
    {10, "1"},         // LOADFROM .. F8TO: the ranges of a log holding record 1 only
    {11, "1"},
    {12, "1"},
    {13, "1"},
    {14, "1"},         // PAGEONE
    {15, "1"},         // WINSIZE2
    {16, "1"},
    {17, "1"},
    {18, kVersion},    // SETVER
    {19, "1"},         // RECTOTAL
    {20, "令和"},      // ERASET
};

// "QSLI.qsl". The set-up fills the own-station items 1, 2, 6 to 21, 26 and 27.
constexpr Item kStationItems[] = {
    {2, "64"},         // BITS: the install lies under "Program Files (x86)"
    {4, "令和"},       // ERANAME
    {5, kVersion},     // VERTEXT: the version shown after the set-up
    {6, "1"},          // LASTRECNO
    {10, "1"},         // RECCOUNT: the placeholder record only
    {20, "AA"},        // DEFDESIGN
    {21, "1"},         // FIRSTYEAR
    {23, "A"},         // PRTPOS: narrow row spacing of the list window
    {24, "0"},         // PRTVOFS: no print offsets
    {25, "0"},         // PRTHOFS
    {28, " 600"},      // WINTOP, WINLEFT: the main window's place in twips
    {29, " 600"},
    {30, "31"},        // RIGSEL, ANTSEL, RMK1SEL, RMK2SEL: the first line of each preset list
    {31, "HF 100W トランシーバー"},  // RIGLINE
    {32, "V/UHF 50W FM 機"},
    {33, "ハンディ機 5W"},
    {34, "モービル機 20W"},
    {40, "41"},
    {41, "ダイポール"},  // ANTLINE
    {42, "GP (グランドプレーン)"},
    {43, "八木 3エレ"},
    {44, "モービルホイップ"},
    {50, "51"},
    {51, "Tnx QSO! 73"},  // RMK1LINE
    {52, "またお会いしましょう"},
    {53, "移動運用"},
    {60, "61"},
    {61, "Pse QSL via JARL"},  // RMK2LINE
    {62, "Tnx QSL via JARL"},
    {63, "Best 73 & 88"},
    {70, "7"},         // BANDLIST in MHz; the list ends at the first empty item
    {71, "14"},
    {72, "21"},
    {73, "50"},
    {74, "144"},
    {75, "430"},
    {76, "1200"},
    {80, "FM"},        // MODELIST
    {81, "SSB"},
    {82, "CW"},
    {83, "AM"},
    {84, "FT8"},
    {85, "DV"},
    {95, "0"},         // DELCOUNT: no deleted records
    {114, "1"},        // SAVEDREC
    {123, "000000"},   // LASTCARD: no card issued yet
    {130, "1"},        // LBLRECNO
    {135, " 2400"},    // LISTPOS1, LISTPOS2: the please-wait notice of the list search
    {136, " 3000"},
    {140, "8000"},     // YEARFILTER: no year known yet
    {157, "XX"},       // EXITMARK
};

template <std::size_t N>
QByteArray settingsFile(const Item (&items)[N], int count)
{
    QStringList texts(count);
    for (const Item& item : items)
        texts[item.number - 1] = QString::fromUtf8(item.text);
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += '"' + plat::text::toCp932(text) + "\"\r\n";
    return bytes;
}

}  // namespace

QByteArray programSettingsTemplate()
{
    return settingsFile(kProgramItems, 20);
}

QByteArray stationSettingsTemplate()
{
    return settingsFile(kStationItems, 200);
}

}  // namespace installset
