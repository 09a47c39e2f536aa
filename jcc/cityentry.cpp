// Reading the lines of the JCC lists.
#include "jcc/cityentry.h"

#include "store/jcclistformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;

bool isJccHeading(const QString& line) {
    return line.startsWith(QChar(jcc::kHeadingMark)) || line.startsWith(QChar(jcc::kNoteMark));
}

JccCityEntry jccCityEntry(const QString& line) {
    // The number is read by its value, so blanks after it and leading zeros carry nothing;
    // a zero in front is written back so that "0101" keeps its four characters.
    const qint64 value = qint64(Val(Left(line, jcc::kNumberWidth)));
    QString code = QString::number(value);
    if (line.startsWith(QLatin1Char('0'))) code.prepend(QLatin1Char('0'));
    return {code, Trim(Right(line, jcc::kNameWidth))};
}

QString jccPickerEntry(const JccCityEntry& entry) {
    // A three-character code takes the four-character spacing.
    const int blanks = std::max(0, 8 - 2 * (std::max<int>(int(entry.code.size()), 4) - 4));
    return QLatin1Char(' ') + entry.code + Space(blanks) + entry.name;
}

JccBlockRange jccBlockRange(const QString& blockLine) {
    const QString range = Right(blockLine, jcc::kBlockRangeWidth);
    return {int(Val(Mid(range, 1, 4))), int(Val(Mid(range, 6, 4)))};
}

}  // namespace plovane
