// The list's sizing tables of the search result, the whole list and the pickers.
#include "lists/search/sizing.h"

namespace plovane::listsearch {

int rowHeightOf(const QString& spacing, int kept)
{
    if (spacing == u"A") return 260;
    if (spacing == u"B") return 300;
    return kept;
}

ListSize listSizeFor(int rowsPerPage, bool spacingA, int rowHeight, const QString& screen, int fiftyRowsB, int keptHeight)
{
    const auto atLeast = [&](const char16_t* tier) { return screen >= QStringView(tier); };
    // Offsets are added to L, so each height follows the row height; for 20 rows with spacing B at
    // 300 twips, L is 22 × 300 = 6600, the list 6610 and the window 7610.
    const auto sized = [](int l, int list, int window) { return ListSize{l, l + list, l + window}; };
    switch (rowsPerPage) {
        case 20: {
            const int l = 22 * rowHeight;
            return spacingA ? sized(l, -40, 930) : sized(l, 10, 1010);
        }
        case 30: {
            const int l = 32 * rowHeight;
            return spacingA ? sized(l, -110, 860) : sized(l, 20, 1020);
        }
        case 40: {
            const int l = 42 * rowHeight;
            if (atLeast(u"1600 X 900")) return spacingA ? sized(l, -160, 860) : sized(l, 10, 1010);
            // Tiers are tried from the largest down, so this one takes screens from "1440 X 900"
            // up to just below "1600 X 900", whatever the spacing; its window offset is 0, which
            // sets the window to L itself.
            if (atLeast(u"1440 X 900")) return sized(l, -1100, 0);
            if (spacingA && atLeast(u"1024 X 768")) return sized(l, 60, 1060);
            return {l};
        }
        case 50: {
            const int l = (spacingA ? 52 : fiftyRowsB) * rowHeight;
            if (spacingA) return atLeast(u"1920 X 1040") ? sized(l, -200, 800) : ListSize{l};
            return atLeast(u"1920 X 1080") ? sized(l, 80, 1100) : ListSize{l};
        }
        default: {
            // Only 10 rows counts its own 12 row heights; any other count keeps the height given.
            const int l = rowsPerPage == 10 ? 12 * rowHeight : keptHeight;
            return spacingA ? sized(l, 0, 980) : sized(l, 20, 1020);
        }
    }
}

}  // namespace plovane::listsearch
