// Message boxes and input boxes as a service: the view shows real dialogs, tests answer from a queue.
#pragma once

#include <QString>

namespace ui {

// Buttons and icons of a message box, combined by addition as on Windows.
enum MsgBoxStyle {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbSystemModal = 4096, vbMsgBoxSetForeground = 65536
};
// The button that closed the box.
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int MsgBox(const QString& prompt, int style, const QString& title) = 0;
    // Returns the typed text, or "" when cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

// Names of the parts of a style, for records and messages ("YesNo", "Question").
QString msgBoxButtonsName(int style);
QString msgBoxIconName(int style);
QString msgBoxResultName(int result);

}  // namespace ui
