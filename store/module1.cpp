// Lookup of the program-wide state by name, for the test driver.
#include "store/module1.h"

#include <QRegularExpression>
#include <span>

namespace plovane {

namespace {

// Copies table[index] into value and returns true; any negative index or one at or past the
// table's size returns false and leaves value unchanged. Index 0 is accepted, so "sQSLSET(0)"
// yields the unused element 0, and "sQSLSET(20)" is the last one that reads (size 21).
bool tableItem(std::span<const QString> table, int index, QString& value)
{
    if (index < 0 || index >= int(table.size())) return false;
    value = table[size_t(index)];
    return true;
}

// "sQSLI(17)" -> name "sQSLI", index 17; false for a plain name.
bool splitIndexed(const QString& text, QString& name, int& index)
{
    // Built once and anchored at both ends, so "sQSLI(17)x", "sQSLI()" and "sQSLI(-1)" do not
    // match and are treated as plain names. Digits too long for an int convert to 0 by
    // QString::toInt.
    static const QRegularExpression pattern(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return false;
    name = match.captured(1);
    index = match.captured(2).toInt();
    return true;
}

}  // namespace

// Indexed names are tried first, then the text fields, then the numbers; each part returns on its
// first match.
bool Module1::variable(const QString& name, QString& value) const
{
    QString table;
    int index = 0;
    // Once a name has the "name(digits)" form, an unknown table name returns false here and never
    // reaches the plain-name tables below.
    if (splitIndexed(name, table, index)) {
        if (table == u"sQSLI") return tableItem(sQSLI, index, value);
        if (table == u"sQSLSET") return tableItem(sQSLSET, index, value);
        if (table == u"sQSLSETQ") return tableItem(sQSLSETQ, index, value);
        if (table == u"sREC") return tableItem(sREC, index, value);
        if (table == u"sJCCA") return tableItem(sJCCA, index, value);
        if (table == u"sJCCC") return tableItem(sJCCC, index, value);
        if (table == u"sHITNO") return tableItem(sHITNO, index, value);
        return false;
    }
    // The tables hold pointers, so the value read is the field's content at the moment of the
    // call.
    const std::pair<const char16_t*, const QString*> texts[] = {
        {u"sAPPDIR", &sAPPDIR}, {u"sPFDIR", &sPFDIR}, {u"sTMPDIR", &sTMPDIR}, {u"sBITS", &sBITS},
        {u"sOWNCALL", &sOWNCALL}, {u"sQSLIFILE", &sQSLIFILE}, {u"sQSLDFILE", &sQSLDFILE},
        {u"sCLOCK", &sCLOCK}, {u"sOWNZIP", &sOWNZIP}, {u"sOWNQTH", &sOWNQTH},
        {u"sOWNNAME", &sOWNNAME}, {u"sOWNMAIL", &sOWNMAIL}, {u"sOWNHP", &sOWNHP},
        {u"sPRTHOFS", &sPRTHOFS}, {u"sOWNJCC", &sOWNJCC}, {u"sOWNGL", &sOWNGL}, {u"sCOUNT", &sCOUNT},
        {u"sPKREC", &sPKREC}, {u"sMODE", &sMODE}, {u"sMODE2", &sMODE2}, {u"sTODAY", &sTODAY},
        {u"sSCREEN", &sSCREEN}, {u"sVER", &sVER}, {u"sSORTST", &sSORTST},
        {u"sSYSDIR", &sSYSDIR}, {u"sWATCH", &sWATCH},
        {u"sCELL21", &sCELL21}, {u"sLISTNO", &sLISTNO}, {u"sCELL0", &sCELL0},
        {u"sNUMHEAD", &sNUMHEAD}, {u"sSRCHST", &sSRCHST}, {u"sBANNER", &sBANNER}, {u"sWKB", &sWKB}, {u"sWKG", &sWKG}, {u"sWKE", &sWKE}, {u"sWKF", &sWKF}, {u"sADRNO", &sADRNO}, {u"sQRA", &sQRA}, {u"sKEYCALL", &sKEYCALL}, {u"sFINDCALL", &sFINDCALL},
        {u"sKEYJCC", &sKEYJCC}, {u"sKEYMHZ", &sKEYMHZ}, {u"sKEYMODE", &sKEYMODE}, {u"sKEYCARD", &sKEYCARD},
        {u"sCELL1", &sCELL1}, {u"sCELL4", &sCELL4}, {u"sCELLRC", &sCELLRC}, {u"sCOLSEL", &sCOLSEL},
        {u"sROWSP", &sROWSP},
    };
    for (const auto& [known, text] : texts) {
        if (name == QStringView(known)) {
            value = *text;
            return true;
        }
    }
    // The numbers are copied into this table when the call builds it, so they match the state at
    // the time of the call.
    const std::pair<const char16_t*, int> numbers[] = {
        {u"iRECNO", iRECNO}, {u"iRECCNT", iRECCNT},
        {u"iLSTROWS", iLSTROWS}, {u"iLSTFROM", iLSTFROM}, {u"iLSTTO", iLSTTO}, {u"iCOL", iCOL}, {u"iROWH", iROWH},
        {u"iMROW", iMROW}, {u"iMCOL", iMCOL}, {u"iANTNO", iANTNO}, {u"iRMK1NO", iRMK1NO}, {u"iRMK2NO", iRMK2NO},
        {u"iSLOT", iSLOT}, {u"iCARDNO", iCARDNO}, {u"iANTPOS", iANTPOS}, {u"iRMK1POS", iRMK1POS}, {u"iRMK2POS", iRMK2POS},
        {u"iLSTHGT", iLSTHGT}, {u"iCOLSLEN", iCOLSLEN}, {u"iCOLSHIFT", iCOLSHIFT}, {u"iWKE", iWKE}, {u"iWKD", iWKD},
        {u"iSRCHKIND", iSRCHKIND},
    };
    for (const auto& [known, number] : numbers) {
        if (name == QStringView(known)) {
            // The number is handed back as decimal text, e.g. iRECCNT 42 gives "42".
            value = QString::number(number);
            return true;
        }
    }
    // An unknown name leaves value unchanged.
    return false;
}

}  // namespace plovane
