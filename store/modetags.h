// The codes the two mode tags sMODE and sMODE2 take, and where a picked JCC code goes by sMODE2.
#pragma once

#include <QLatin1String>
#include <QString>

// Tags are compared whole and exactly with these codes ("F15" never matches "F15HK").
namespace plovane::tag {

// Codes of sMODE (several also occur in sMODE2).
inline constexpr QLatin1String ST{"ST"};        // start state
inline constexpr QLatin1String F0{"F0"};        // an action has just been completed
inline constexpr QLatin1String F1{"F1"};        // call-letter search on, or record reached by number
inline constexpr QLatin1String F10{"F10"};      // call key of the list search bar being typed
inline constexpr QLatin1String CR{"CR"};        // call sign being typed on the main window
inline constexpr QLatin1String HK{"HK"};        // new card being issued
inline constexpr QLatin1String SK{"SK"};        // search-and-correct, or delete-marked list
inline constexpr QLatin1String TT{"TT"};        // correction saved from the main window
inline constexpr QLatin1String XX{"XX"};        // name box clicked outside issuing and typing
inline constexpr QLatin1String GR{"GR"};        // whole list shown
inline constexpr QLatin1String KU{"KU"};        // list starts at the first record
inline constexpr QLatin1String KD{"KD"};        // list ends at the last record
inline constexpr QLatin1String SSC{"SSC"};      // search within the shown list
inline constexpr QLatin1String List7{"List7"};  // detailed list active / opened for a search
inline constexpr QLatin1String List8{"List8"};  // returning from a list to the main window
inline constexpr QLatin1String F15{"F15"};      // contact editor holds an existing record
inline constexpr QLatin1String F15HK{"F15HK"};  // contact editor adds a new contact
inline constexpr QLatin1String F15N{"F15N"};    // delete mark being switched
inline constexpr QLatin1String F15r{"F15r"};    // serial rewrite of the listed rows running
inline constexpr QLatin1String UK{"UK"};        // received mark being switched
inline constexpr QLatin1String CK0{"CK0"};      // cell copy off while correcting
inline constexpr QLatin1String CK1{"CK1"};      // cell copy on while correcting
inline constexpr QLatin1String F15Z{"F15Z"};    // JCC heading of the pop-up editor clicked

// Codes only sMODE2 takes.
inline constexpr QLatin1String UP{"UP"};          // new-log template found at start-up
inline constexpr QLatin1String BK{"BK"};          // working files restored from the work folder
inline constexpr QLatin1String SETOK{"SETOK"};    // own station saved and new log made
inline constexpr QLatin1String ListS{"ListS"};    // data restored from the archive
inline constexpr QLatin1String ListNo{"ListNo"};  // list shows search hits by list place
inline constexpr QLatin1String RecdNo{"RecdNo"};  // list shows records by record number
inline constexpr QLatin1String FCK0{"FCK0"};      // cell copy off while adding
inline constexpr QLatin1String FCK1{"FCK1"};      // cell copy on while adding
inline constexpr QLatin1String Corrected11{"11"}; // correction saved from the main window
inline constexpr QLatin1String BB{"BB"};          // new card issue started
inline constexpr QLatin1String TOP{"TOP"};        // scan-size scroll bar at its maximum

}  // namespace plovane::tag

namespace plovane {

enum class JccPickTarget {
    MainWindow,     // code, city name and focus go to the main window
    ContactEditor,  // the picker closes; the code goes to the contact editor
    Ignored,        // the pick is ignored and the picker stays open
};

}  // namespace plovane
