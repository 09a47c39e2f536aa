// The full place name that a picked JCC/JCG code brings into the asking window.
#pragma once

#include <QString>

namespace plovane {

// Prefix, bare name and suffix joined: a 4-digit code is a city ("市"), 5 digits a county
// ("群"), 6 digits a ward ("区") of the city its prefecture and number give; the prefecture is
// the code's first two digits (1 to 47). Wards of prefectures without such a city, codes of
// other lengths and prefecture numbers outside 1 to 47 give the name alone.
QString composePlaceName(const QString& code, const QString& name);

}  // namespace plovane
