// Folder rule by marker pictures and the builders of the station's file names.
#include "store/folders.h"

#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbstring.h"

namespace plovane {

namespace {

// A layout's name, "64" or "32", paired with the program-files root its folders lie under; the
// "64" layout is the one whose folders lie under the "(x86)" root.
struct Layout {
    const char16_t* bits;
    const char16_t* pfdir;
};

const Layout kLayouts[] = {
    {u"64", u"C:\\Program Files (x86)\\"},
    {u"32", u"C:\\Program Files\\"},
};

bool present(const char16_t* path)
{
    return plat::fs::FileExists(QString::fromUtf16(path));
}

}  // namespace

QString cardSmallName(int design)
{
    return QStringLiteral("qsl352y%1.jpg").arg(design);
}

QString cardLargeName(int design)
{
    return QStringLiteral("QSL522T%1.JPG").arg(design);
}

// The order is the marker, the start picture, designs 1 to 5 small, then designs 1 to 5 large.
QStringList stationPictureBases()
{
    QStringList names{QString::fromUtf16(kMarkerName), QString::fromUtf16(kStartPicture)};
    for (int design = 1; design <= 5; ++design) names << cardSmallName(design);
    for (int design = 1; design <= 5; ++design) names << cardLargeName(design);
    return names;
}

QString datedArchiveName(const QString& yyyyMmDd)
{
    return yyyyMmDd + QString::fromUtf16(kArchiveName);
}

// The "(x86)" marker is tested first, so a machine holding both markers of a search is taken as
// layout "64".
QString findLayout(MarkerSearch search)
{
    switch (search) {
    case MarkerSearch::Install:
        if (present(kInstallMarker64)) return QStringLiteral("64");
        return present(kInstallMarker32) ? QStringLiteral("32") : QString();
    case MarkerSearch::InstallX86Only:
        return present(kInstallMarker64) ? QStringLiteral("64") : QStringLiteral("32");
    case MarkerSearch::WorkFolder:
        if (present(kWorkMarker64)) return QStringLiteral("64");
        return present(kWorkMarker32) ? QStringLiteral("32") : QString();
    }
    return QString();
}

// The text must equal a layout's name exactly; "64" gives sAPPDIR "C:\Program Files
// (x86)\PLOVANE\". Both folders end in a backslash, so file names are appended directly. A text
// that matches no layout leaves all four fields as they were.
bool applyLayout(Module1& m, const QString& bits)
{
    for (const Layout& layout : kLayouts) {
        if (bits != QStringView(layout.bits)) continue;
        m.sBITS = bits;
        m.sPFDIR = QString::fromUtf16(layout.pfdir);
        m.sAPPDIR = m.sPFDIR + QStringLiteral("PLOVANE\\");
        m.sTMPDIR = m.sPFDIR + QStringLiteral("QSLTMP\\");
        return true;
    }
    return false;
}

// The ".." test catches a parent-folder step anywhere in the call; then each character is refused
// when it is a control character or one of the listed signs.
bool isSafeCallPrefix(const QString& call)
{
    if (call.contains(QStringLiteral(".."))) return false;
    for (const QChar ch : call) {
        if (ch.unicode() < 0x20 || QStringView(u"\\/:<>|\"*?").contains(ch)) return false;
    }
    return true;
}

// The call names files trimmed: a call stored padded to a longer field names the station's
// files, never files whose names hold the blanks.
QString prefixedName(const QString& call, const QString& base)
{
    // The check runs on the trimmed call, so blanks around a call neither fail it nor reach the
    // name.
    const QString trimmed = plat::text::TrimWide(call);
    return isSafeCallPrefix(trimmed) ? trimmed + base : QString();
}

// The folder is joined as given, so it must end in a backslash; an unsafe call gives "" and never
// the bare folder.
QString stationPath(const QString& folder, const QString& call, const QString& base)
{
    const QString name = prefixedName(call, base);
    return name.isEmpty() ? QString() : folder + name;
}

// Both fields hold bare names without a folder, and they follow sOWNCALL only when this runs again
// after it changes.
void rebuildStationFileNames(Module1& m)
{
    m.sQSLIFILE = prefixedName(m.sOWNCALL, QString::fromUtf16(kStationIniBase));
    m.sQSLDFILE = prefixedName(m.sOWNCALL, QString::fromUtf16(kLogDatBase));
}

QString settingsFilePath(const Module1& m)
{
    return m.sAPPDIR + QString::fromUtf16(kQslsetIni);
}

QString stationFilePath(const Module1& m)
{
    return stationPath(m.sAPPDIR, m.sOWNCALL, QString::fromUtf16(kStationIniBase));
}

QString logFilePath(const Module1& m)
{
    return stationPath(m.sAPPDIR, m.sOWNCALL, QString::fromUtf16(kLogDatBase));
}

// Trailing backslashes are dropped so the date joins the folder's own name. The count starts at 2
// and rises while a folder or a file of that name exists, so "QSLTMP 2024-05-01" taken gives
// "QSLTMP 2024-05-01 (2)".
QString datedFolderBeside(const QString& folder, const QString& yyyyMmDd)
{
    QString bare = folder;
    while (bare.endsWith(u'\\')) bare.chop(1);
    const QString base = bare + u' ' + yyyyMmDd;
    QString candidate = base;
    for (int n = 2; plat::fs::DirExists(candidate) || plat::fs::FileExists(candidate); ++n)
        candidate = base + QStringLiteral(" (%1)").arg(n);
    return candidate + u'\\';
}

QString makeDatedFolder(const Module1& m, const QString& yyyyMmDd)
{
    const QString folder = datedFolderBeside(m.sTMPDIR, yyyyMmDd);
    // The folder is made without its closing backslash; the path handed back keeps it.
    return plat::fs::MkDir(folder.chopped(1)) ? folder : QString();
}

}  // namespace plovane
