// The converter program object and its module-wide state, which outlives its window's reloads.
#pragma once

#include "platform/ui/application.h"

#include <QString>
#include <array>

namespace brondaxel {

struct Module1 {
    // Folders of the main program's layout (ending in a backslash) and the layout, "64" or "32".
    QString sAPPDIR;
    QString sTMPDIR;
    QString sBITS;
    // The 20 items of the work folder's "QSLSET.bak" and of "Qlist.txt", used from element 1.
    std::array<QString, 21> sQSLSET;
    std::array<QString, 21> sQLIST;
    // Lines of the JCC city list as the last conversion read them, from element 1.
    std::array<QString, 2201> sJCCA;
    // Own call sign: item 1 of "QSLSET.bak" trimmed, the prefix of the station's file names.
    QString sOWNCALL;
    // The fingerprint of the export whose contacts the last conversion stored in the log; only
    // that export is deleted when the converter ends, never one that was not converted.
    QByteArray convertedExport;
    // The fingerprint of the log that conversion wrote: converting that export again gives it
    // back, so it is not kept aside again.
    QByteArray convertedLog;

    // By name for the test driver: "sBITS", "sQLIST(11)".
    bool variable(const QString& name, QString& value) const;
};

// Sets the folders for layout "64" (the "(x86)" folders) or "32"; any other text changes nothing.
bool setLayout(Module1& m, const QString& bits);

// The folders by the work folder's marker, as the converter finds them. Without either marker it
// cannot know where the station's files lie: it says which markers are missing and ends the
// program, having changed nothing. True when the folders are set.
bool setLayoutByWorkMarkerOrEnd(ui::Application& program, Module1& m);

// The main program's working files lie in the install folder: a run of it works on them, or one
// was stopped without its exit. The files alone cannot tell which; the user can.
bool mainProgramHoldsFiles(const Module1& m);
// The words that tell the user so, the first line of every message about it.
QString mainProgramHoldsFilesText();

// The station's files by the own call; "" when the call cannot be a file-name prefix.
QString settingsIniPath(const Module1& m);   // install folder & "QSLSET.ini"
QString stationIniPath(const Module1& m);    // install folder & call & "QSLI.ini"
QString logDatPath(const Module1& m);        // install folder & call & "QSLD.dat"
QString settingsBakPath(const Module1& m);   // work folder & "QSLSET.bak"
QString stationBakPath(const Module1& m);    // work folder & call & "QSLI.bak"
QString logBakPath(const Module1& m);        // work folder & call & "QSLD.bak"
QString logListPath(const Module1& m);       // install folder & "LogList.csv"
QString qlistPath(const Module1& m);         // install folder & "Qlist.txt"

class Brondaxel : public ui::Application {
public:
    using ui::Application::Application;
    bool variable(const QString& name, QString& value) const override { return module1.variable(name, value); }

    Module1 module1;
};

}  // namespace brondaxel
