// The converter's module-wide state: folders by layout, the station's file names, lookup by name.
#include "converter/brondaxel.h"

#include "platform/fs/lookup.h"
#include "store/folders.h"

namespace brondaxel {
namespace {

// Takes the element named in "table(index)" form. For "sQLIST(11)", the prefix "sQLIST(" has 7
// characters and the name has 10, so the text between them is "11" and value becomes sQLIST[11].
// When the name fails to match, value is left untouched.
bool tableItem(const auto& table, const QString& name, const char16_t* tableName, QString& value)
{
    const QString prefix = QString::fromUtf16(tableName) + u'(';
    if (!name.startsWith(prefix) || !name.endsWith(u')')) return false;
    bool ok = false;
    const int index = name.mid(prefix.size(), name.size() - prefix.size() - 1).toInt(&ok);
    // A non-numeric, negative or past-the-end index fails (0 to 20 for the settings tables, 0 to
    // 2200 for sJCCA). The cast to size_t comes only after the negative check.
    if (!ok || index < 0 || size_t(index) >= table.size()) return false;
    value = table[size_t(index)];
    return true;
}

QString fixed(const char16_t* name) { return QString::fromUtf16(name); }

}  // namespace

bool Module1::variable(const QString& name, QString& value) const
{
    // The tables are tried first, and a name matching none of them falls through to the plain
    // texts.
    if (tableItem(sQSLSET, name, u"sQSLSET", value) || tableItem(sQLIST, name, u"sQLIST", value)
        || tableItem(sJCCA, name, u"sJCCA", value))
        return true;
    // These pointers point into this object, so each lookup returns the field's current value.
    const std::pair<const char16_t*, const QString*> texts[] = {
        {u"sAPPDIR", &sAPPDIR}, {u"sTMPDIR", &sTMPDIR}, {u"sBITS", &sBITS}, {u"sOWNCALL", &sOWNCALL}};
    for (const auto& [known, text] : texts) {
        if (name != QStringView(known)) continue;
        value = *text;
        return true;
    }
    // An unknown name returns false and leaves value unchanged.
    return false;
}

bool setLayout(Module1& m, const QString& bits)
{
    // The layout is worked out in a scratch object, so m keeps its folders whenever applyLayout
    // refuses the text.
    plovane::Module1 folders;
    if (!plovane::applyLayout(folders, bits)) return false;
    m.sBITS = folders.sBITS;
    m.sAPPDIR = folders.sAPPDIR;
    m.sTMPDIR = folders.sTMPDIR;
    return true;
}

bool setLayoutByWorkMarkerOrEnd(ui::Application& program, Module1& m)
{
    // A marker whose layout text setLayout refuses is handled as if no marker were found.
    if (setLayout(m, plovane::findLayout(plovane::MarkerSearch::WorkFolder))) return true;
    program.MsgBox(QStringLiteral("作業フォルダの目印 %1 も %2 もありません。このため、DATA のある場所が分かりません。\r"
                                  "PLOVANE を起動すると、インストールフォルダの目印から作り直します。"
                                  "ファイルは変更せずに終了します　（OK) ")
                       .arg(fixed(plovane::kWorkMarker64), fixed(plovane::kWorkMarker32)),
                   ui::vbCritical + ui::vbOKOnly, QStringLiteral("  ★作業フォルダの目印"));
    // The program is ended before false is returned, so the caller must not go on to read files.
    program.End();
    return false;
}

// Only the presence of the settings file in the install folder is tested.
bool mainProgramHoldsFiles(const Module1& m) { return plat::fs::FileExists(settingsIniPath(m)); }

QString mainProgramHoldsFilesText()
{
    return QStringLiteral("インストールフォルダーに PLOVANE の作業ファイルがあります（PLOVANE が起動中か、「終了」で終えていません）。\r");
}

QString settingsIniPath(const Module1& m) { return m.sAPPDIR + fixed(plovane::kQslsetIni); }
QString stationIniPath(const Module1& m) { return plovane::stationPath(m.sAPPDIR, m.sOWNCALL, fixed(plovane::kStationIniBase)); }
QString logDatPath(const Module1& m) { return plovane::stationPath(m.sAPPDIR, m.sOWNCALL, fixed(plovane::kLogDatBase)); }
QString settingsBakPath(const Module1& m) { return m.sTMPDIR + fixed(plovane::kQslsetBak); }
QString stationBakPath(const Module1& m) { return plovane::stationPath(m.sTMPDIR, m.sOWNCALL, fixed(plovane::kStationBakBase)); }
QString logBakPath(const Module1& m) { return plovane::stationPath(m.sTMPDIR, m.sOWNCALL, fixed(plovane::kLogBakBase)); }
QString logListPath(const Module1& m) { return m.sAPPDIR + QStringLiteral("LogList.csv"); }
QString qlistPath(const Module1& m) { return m.sAPPDIR + QStringLiteral("Qlist.txt"); }

}  // namespace brondaxel
