// Loading the JCC city list and its block list from the install folder into sJCCA and sJCCC.
#pragma once

#include "store/module1.h"

#include <QString>
#include <QStringList>

namespace plovane {

class Plovane;

enum class JccListLoad {
    Loaded,            // both lists read into the tables
    AlreadyLoaded,     // sJCCA(1) held text: nothing was read
    CityListMissing,   // "JCC201601a.txt" is not in the install folder
    BlockListMissing,  // "JCC201601c.txt" is not in the install folder
    CityListEmpty,     // the city list holds no line (or cannot be read)
    BlockListEmpty,
    CityListTooLong,   // more lines than sJCCA holds (2145)
    BlockListTooLong,  // more lines than sJCCC holds (70)
    CityListNotWhole,  // cut short or garbled (cityListFault)
    BlockListNotWhole, // cut short or garbled (blockListFault)
};

// The JCC list load, run at start-up, by "スタート" and by "詳細 List": only while sJCCA(1) is
// empty, reads each line of sAPPDIR & "JCC201601a.txt" into sJCCA from element 1 and each line
// of "JCC201601c.txt" into sJCCC, item by item as the settings files are read (an item ends at
// a comma or a line end, double quotes around it are dropped).
// A missing, empty, too long or not whole list is never loaded in part: both tables are left
// empty, so the lists count as not loaded, and the result names the problem; *fault, when
// given, takes what keeps a list from being whole.
JccListLoad loadJccLists(Module1& M, QString* fault = nullptr);

// The items of a JCC list file (its full path) as the program reads them, at most maxItems: item
// by item as the settings files are read, up to an end-of-file mark (Ctrl-Z) or the file's end,
// without the empty or blank lines after the last entry, which are no entries. None when the
// file cannot be read.
QStringList readJccListItems(const QString& path, int maxItems);

// What keeps a JCC list, as the item reader gives its lines, from being whole (Japanese, naming
// the line); empty when it is whole. Whole is what the format gives, so that a list the user
// brings up to date passes as long as the program can read it: every line the program addresses
// is there, and each line has the layout its readers take it by.
// The city list: at least 2141 lines (the typed-code search and the converter read that far),
// each a heading (beginning with "※" or "■") or an entry of at least 19 characters whose number
// field (characters 1-6) is digits followed by blanks.
QString cityListFault(const QStringList& lines);
// The block list: at least the 66 lines the call areas offer, each ending in a range of two city
// list line numbers (characters 1-4 and 6-9 of its last ten: digits, blanks before them allowed),
// the first not past the last, both within the city list's cityLines lines.
QString blockListFault(const QStringList& lines, int cityLines);

// The message for a list (its full path) that is not whole: what is wrong, how the install set
// puts it back, and that what it puts back is the shipped list, not the user's.
QString jccListNotWholeMessage(const QString& path, const QString& fault);

// The lists loaded (loadJccLists): empty when they are there, now or from before; otherwise the
// message that names the list and what is wrong with it (jccListLoadMessage), both tables empty.
QString loadJccListsOrSayWhy(Module1& M);

// The title of every message about the JCC lists.
inline constexpr char16_t kJccListsTitle[] = u" ★JCC リスト";

// The lists loaded by a road that goes on without them: "スタート" and "詳細 List" load them after
// a start in place, which reads none. A list that cannot be loaded is named as the start names it,
// the user is told that the JCC picker offers no blocks, and no file is changed; the pointer is
// normal for the message and busy again after it. True when the lists are loaded.
bool loadJccListsOrTell(Plovane& P);

// True for the results that leave the lists unloaded.
bool jccListLoadFailed(JccListLoad result);

// The message that tells the user what is wrong with the lists of the install folder appDir,
// in Japanese (fault: what loadJccLists gave for a list that is not whole); empty when the load
// did not fail.
QString jccListLoadMessage(JccListLoad result, const QString& appDir, const QString& fault = {});

}  // namespace plovane
