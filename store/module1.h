// The program-wide state every window reads and writes directly (Module1).
#pragma once

#include "store/logtables.h"

#include <QString>
#include <array>

namespace plovane {

struct Module1 {
    // Folders (all end in a backslash) and the layout they were chosen by, "64" or "32".
    QString sAPPDIR;
    QString sPFDIR;
    QString sTMPDIR;
    QString sBITS;

    // Own station; the call sign also prefixes the station's file names.
    QString sOWNCALL;
    QString sQSLIFILE;  // own call & "QSLI.ini", no folder
    QString sQSLDFILE;  // own call & "QSLD.dat", no folder

    // Copies of station items taken by the windows that refresh them from the settings.
    QString sCLOCK;
    QString sOWNZIP;
    QString sOWNQTH;
    QString sOWNNAME;
    QString sOWNMAIL;
    QString sOWNHP;
    QString sPRTHOFS;
    QString sOWNJCC;
    QString sOWNGL;
    QString sCOUNT;

    // Settings item tables, used from element 1; element 0 stays unused. Sizes are limits.
    std::array<QString, 201> sQSLI;
    std::array<QString, 21> sQSLSET;
    // Both tables hold the station's items in use since the start button first took them from
    // the files: from then on the tables, not the files, hold every change of the run.
    bool itemsInUse = false;

    // The work row: one row of the log tables, cells 0 to 21.
    std::array<QString, 22> sREC;

    int iRECNO = 0;   // current record number, 1-based
    int iRECCNT = 0;  // number of records in the log
    QString sPKREC;   // record number picked in a list, handed back to the main window

    // Mode tags: what the user is doing, and where a result goes.
    QString sMODE;
    QString sMODE2;

    QString sTODAY;   // "yyyy-mm-dd"
    QString sSCREEN;  // "1920 X 1080"
    QString sVER;     // "Ver 5.00"
    QString sSORTST;  // "SOT", "OFF" or empty
    QString sSYSDIR;  // the layout's system folder, where the start-up looks for runtime parts
    QString sWATCH;   // the watch panel's clock: "AA" 12-hour display, anything else 24-hour
    // "QSLSET.qsl" as the start-up found it in the install folder, for the first-run set-up.
    std::array<QString, 21> sQSLSETQ;

    // The list window: the row last clicked, the list's numbering and the range it shows.
    QString sCELL21;   // column 21 (the record number) of the list row last clicked
    QString sLISTNO;   // column 0 of the list row last clicked
    QString sCELL0;    // the same cell, kept by the list click
    QString sNUMHEAD;  // the list's heading cell (0, 0) trimmed: "RecdNo" or "ListNo"
    QString sSRCHST;   // "XXXXX" when no search criteria are set, "NN" when some were entered
    int iLSTROWS = 0;  // rows the last list fill put into the list
    int iLSTFROM = 0;  // first record of the shown range
    int iLSTTO = 0;    // last record of the shown range
    // The detailed list: the other criteria of the list searches ("X" = not used), the rows a list
    // fill wrote, the picked row's cells 1 to 4 and the clicked cell, the last heading choice.
    QString sKEYJCC, sKEYMHZ, sKEYMODE, sKEYCARD;
    int iCOL = 0;
    QString sCELL1, sCELL2, sCELL3, sCELL4, sCELLRC;
    QString sCOLSEL;
    int iROWH = 0;  // row height of the list window's lists, twips
    // The full-screen list mode: row spacing letter "A" or "B", the list's height, the moved
    // columns' stack length and move count, the widening steps and base width, what the list shows.
    QString sROWSP;
    int iLSTHGT = 0;
    int iCOLSLEN = 0;
    int iCOLSHIFT = 0;
    int iWKE = 0;
    int iWKD = 0;
    int iSRCHKIND = 0;

    // Main-window record transfer and entry.
    QString sBANNER;                // "N" suppresses the no-card banner over the card picture
    QString sFINDCALL;              // the call typed for a search or a new card, upper-cased
    std::array<QString, 51> sHITNO;  // record numbers of the call-search hits, from entry 1
    int iMROW = 0;    // the rig preset saved last; also the list grids' mouse row
    int iMCOL = 0;    // the list grids' mouse column
    int iANTNO = 0;   // antenna, remark 1 and remark 2 presets saved last
    int iRMK1NO = 0;
    int iRMK2NO = 0;
    int iSLOT = 0;    // the preset number the record display is working on
    int iCARDNO = 0;  // the rig picker's value (also read as a card number elsewhere)
    int iANTPOS = 0;  // the other pickers' values
    int iRMK1POS = 0;
    int iRMK2POS = 0;

    QString sWKB;  // scratch text: the day last picked in the calendar, "yyyy/mm/dd"
    QString sWKG;  // scratch text of the postal frame; "OK" leaves the grid locator as typed
    // The address handed to the postcard address window when it opens (postal code, first and
    // second address line, addressee name). sWKE and sWKF are scratch texts of other handlers too.
    QString sWKE;
    QString sWKF;
    QString sADRNO;
    QString sQRA;
    QString sKEYCALL;  // the CALL criterion of the list searches

    // Module-wide state by name for the test driver: "sMODE", "iRECCNT", "sQSLI(17)".
    // False for an unknown name or an index outside the table.
    bool variable(const QString& name, QString& value) const;

    // The JCC city list and its block list, one file line an element from 1; element 0 stays
    // unused. Filled once by the JCC list load; the sizes are limits.
    std::array<QString, 2146> sJCCA;
    std::array<QString, 71> sJCCC;
};

}  // namespace plovane
