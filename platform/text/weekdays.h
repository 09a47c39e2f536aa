// The watch panel's weekday names, Sunday first as Weekday counts. The English names end in "y"
// with no blank after it: the watch panel's day change tells the English form by that letter.
#pragma once

#include <QString>
#include <array>

namespace plat::text {

inline const std::array<QString, 7> kJapaneseDays = {
    QStringLiteral("日曜日"), QStringLiteral("月曜日"), QStringLiteral("火曜日"), QStringLiteral("水曜日"),
    QStringLiteral("木曜日"), QStringLiteral("金曜日"), QStringLiteral("土曜日")};
inline const std::array<QString, 7> kEnglishDays = {
    QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};

}  // namespace plat::text
