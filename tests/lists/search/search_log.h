// A small log built to tell the list searches apart: calls that contain one another, several
// bands, modes and years, received and outstanding cards, a record with the delete mark, and
// texts with characters that patterns would treat specially.
#pragma once

#include "store/qslrec.h"

#include <vector>

namespace search_testing {

// Record n of the log is element n - 1:
//   1 JA1AB     2019/03/01  7     SSB  JCC 100101  received   QTH1 "A*B 市"
//   2 JA1ABC    2020/06/10  144   FM   JCC 100102  outstanding
//   3 JA1ABC/1  2021/01/15  430   FM   JCC 100101  received   QTH1 "[1]?"
//   4 JA1ABC    2022/08/20  144   FM   JCC 100101  received   name "*削除" (delete mark)
//   5 JH1XYZ    2023/02/02  7     CW   JCC 110101  outstanding
//   6 JA1AB     2024/07/07  430   SSB  JCC 100102  received   QTH1 "AB"
//   7 7J1ABC    2024/09/09  1200  FM   JCC 100101  outstanding  power "50"
std::vector<plovane::QslRec> searchLog();

}  // namespace search_testing
