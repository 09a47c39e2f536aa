// Names of message-box styles and results, for records and scripts.
#include "platform/ui/dialogs.h"

namespace ui {

// The low three bits hold the buttons. For example, vbYesNo + vbQuestion = 36, and 36 & 7 = 4,
// which gives "YesNo". The values 6 and 7 have no name and come back as digits.
QString msgBoxButtonsName(int style) {
    static const char* names[] = {"OKOnly", "OKCancel", "AbortRetryIgnore", "YesNoCancel", "YesNo", "RetryCancel"};
    const int b = style & 7;
    return b < 6 ? QString::fromLatin1(names[b]) : QString::number(b);
}

// Bits 0x70 hold the icon: 36 & 0x70 = 32 gives "Question". A style with no icon gives "".
QString msgBoxIconName(int style) {
    switch (style & 0x70) {
    case vbCritical: return QStringLiteral("Critical");
    case vbQuestion: return QStringLiteral("Question");
    case vbExclamation: return QStringLiteral("Exclamation");
    case vbInformation: return QStringLiteral("Information");
    default: return QString();
    }
}

QString msgBoxResultName(int result) {
    static const char* names[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
    // Index 0 is never reached. Results outside 1..7 come back as their number.
    return result >= 1 && result <= 7 ? QString::fromLatin1(names[result]) : QString::number(result);
}

}  // namespace ui
