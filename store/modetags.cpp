// Routing of a picked JCC code by the second mode tag.
#include "store/modetags.h"

namespace plovane {

JccPickTarget jccPickTarget(const QString& mode2)
{
    if (mode2.isEmpty() || mode2 == tag::F0 || mode2 == tag::List7) return JccPickTarget::MainWindow;
    if (mode2 == tag::F15HK || mode2 == tag::F15 || mode2 == tag::RecdNo || mode2 == tag::ListNo)
        return JccPickTarget::ContactEditor;
    return JccPickTarget::Ignored;
}

}  // namespace plovane
