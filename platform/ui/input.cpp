// The user-input entry points: the event sequences of mouse, keyboard, lists and timers.
#include "platform/ui/input.h"

#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"
#include "platform/ui/flexgrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui {

namespace {
// What a grid's border and horizontal scroll bar take from its height, in twips.
constexpr int kGridBorders = 300;
bool isCharKey(int keyCode) { return keyCode == vbKeyReturn || keyCode == vbKeyEscape || keyCode == vbKeyBack; }
}  // namespace

bool UserInput::formTakesInput(const Form& f) const {
    return !app_.ended() && app_.loadedForm(f.name()) == &f && f.Visible() && f.Enabled();
}

bool UserInput::focusForInput(Control& c) {
    if (!c.focusable()) return true;
    return app_.setFocus(c);
}

bool UserInput::click(Control& c, int button) {
    if (!mouseDown(c, button)) return false;
    release(c, button, true);
    return true;
}

bool UserInput::dblClick(Control& c) {
    if (!click(c)) return false;
    if (secondPress(c)) mouseUp(c);
    return true;
}

bool UserInput::mouseDown(Control& c, int button) {
    if (!c.takesInput() || app_.ended()) return false;
    capturedForm_ = c.form().name();
    capturedName_ = c.name();
    app_.runEvent([&] {
        focusForInput(c);
        c.raiseMouseDown(button);
    });
    return true;
}

Control* UserInput::takeCaptured(Control& c) {
    if (capturedName_.isEmpty()) return &c;
    Control* target = app_.findControl(capturedForm_ + QLatin1Char('.') + capturedName_);
    capturedForm_.clear();
    capturedName_.clear();
    return target;
}

void UserInput::completeClick(Control& c) {
    if (auto* cb = dynamic_cast<CheckBox*>(&c)) cb->setValue(cb->Value() == vbUnchecked ? vbChecked : vbUnchecked);
    else if (auto* ob = dynamic_cast<OptionButton*>(&c)) ob->setValue(true);
    else c.raiseClick();
}

bool UserInput::release(Control& c, int button, bool overControl) {
    // The release belongs to the control that was pressed, shown or not.
    const bool pressed = !capturedName_.isEmpty();
    Control* target = takeCaptured(c);
    if (!target || app_.ended() || (!pressed && !target->takesInput())) return false;
    const QString formName = target->form().name(), name = target->name();
    app_.runEvent([&] { target->raiseMouseUp(button); });
    // MouseUp may have unloaded the window: look the control up again before the click.
    if (button != vbLeftButton || !overControl || app_.findControl(formName + QLatin1Char('.') + name) != target) return true;
    if (!target->takesInput() || app_.ended()) return true;  // hidden or disabled by its own press
    app_.runEvent([&] { completeClick(*target); });
    return true;
}

bool UserInput::mouseUp(Control& c, int button) {
    const bool pressed = !capturedName_.isEmpty();
    Control* target = takeCaptured(c);
    if (!target || app_.ended() || (!pressed && !target->takesInput())) return false;
    app_.runEvent([&] { target->raiseMouseUp(button); });
    return true;
}

bool UserInput::secondPress(Control& c) {
    if (!c.takesInput() || app_.ended()) return false;
    app_.runEvent([&] { c.raiseDblClick(); });
    return true;
}

void UserInput::select(Control& c, int start, int length) {
    if (!c.takesInput() || app_.ended()) return;
    if (auto* t = dynamic_cast<TextBox*>(&c)) {
        if (t->SelStart() == start && t->SelLength() == length) return;
        t->setSelStart(start);
        t->setSelLength(length);
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        cb->SelStart = start;
    }
}

bool UserInput::mouseMove(Control& c, int button) {
    if (!c.takesInput() || app_.ended()) return false;
    app_.runEvent([&] { c.raiseMouseMove(button); });
    return true;
}

bool UserInput::clickForm(Form& f, int button) {
    if (!mouseDownForm(f, button)) return false;
    mouseUpForm(f, button, true);
    return true;
}

bool UserInput::mouseDownForm(Form& f, int button) {
    if (!formTakesInput(f)) return false;
    app_.runEvent([&] { if (f.onMouseDown) f.onMouseDown(button, 0, 0, 0); });
    return true;
}

bool UserInput::mouseUpForm(Form& f, int button, bool overForm) {
    if (!formTakesInput(f)) return false;
    app_.runEvent([&] {
        if (f.onMouseUp) f.onMouseUp(button, 0, 0, 0);
        if (button == vbLeftButton && overForm && f.onClick) f.onClick();
    });
    return true;
}

bool UserInput::mouseMoveForm(Form& f, int button) {
    if (!formTakesInput(f)) return false;
    app_.runEvent([&] { if (f.onMouseMove) f.onMouseMove(button, 0, 0, 0); });
    return true;
}

void UserInput::sendKeyPress(Control& c, int& keyAscii) {
    Form& f = c.form();
    if (f.KeyPreview && f.onKeyPress) f.onKeyPress(keyAscii);
    if (keyAscii != 0) c.raiseKeyPress(keyAscii);
}

bool UserInput::typeText(Control& c, const QString& text) {
    if (!c.takesInput() || app_.ended()) return false;
    if (!dynamic_cast<TextBox*>(&c) && !dynamic_cast<ComboBox*>(&c)) return false;
    app_.runEvent([&] {
        if (app_.setFocus(c)) typeChars(c, text);
    });
    return true;
}

void UserInput::typeChars(Control& c, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!c.takesInput() || !c.hasFocus()) return;  // a handler moved on
        QChar ch = text[i];
        // A character the code page lacks reaches the box, and its key handler, as "?", as a box
        // of the code page takes it on Windows (one of another plane, two units, as one "?"): the
        // box shows what the file it is saved to keeps, never a text that is stored as another.
        if (!plat::text::inCp932(ch)) {
            if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
            ch = u'?';
        }
        int keyAscii = ch.unicode();
        sendKeyPress(c, keyAscii);
        if (keyAscii == 0) continue;
        const QChar typed = QChar(char16_t(keyAscii));
        if (auto* t = dynamic_cast<TextBox*>(&c)) {
            keyAscii == vbKeyBack ? t->typeBackspace() : t->typeChar(typed);
        } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
            keyAscii == vbKeyBack ? cb->typeBackspace() : cb->typeChar(typed);
        }
    }
}

void UserInput::clipboardCommand(TextBox& t, int letter) {
    const QString selected = t.Text().mid(t.SelStart(), t.SelLength());
    auto write = [&](const QString& text) {
        if (writeClipboard) writeClipboard(text);
        else ownClipboard_ = text;
    };
    if (letter == 'C' && !selected.isEmpty()) write(selected);
    if (letter == 'X' && !selected.isEmpty() && !t.Locked) {
        write(selected);
        t.typeBackspace();
    }
    if (letter == 'V' && !t.Locked) {
        QString text = readClipboard ? readClipboard() : ownClipboard_;
        // A one-line box takes a tab or a line end as a blank, before its key handlers see it: a
        // pasted line end is no Enter.
        if (!t.MultiLine) {
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            for (QChar& c : text)
                if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
        }
        else text.remove(QLatin1Char('\r'));  // the box's own line breaks are typed as Enter
        typeChars(t, text);
    }
}

bool UserInput::copy(Control& c) { return menuClipboardCommand(c, 'C'); }
bool UserInput::cut(Control& c) { return menuClipboardCommand(c, 'X'); }
bool UserInput::paste(Control& c) { return menuClipboardCommand(c, 'V'); }

bool UserInput::menuClipboardCommand(Control& c, int letter) {
    auto* t = dynamic_cast<TextBox*>(&c);
    if (!t || !c.takesInput() || app_.ended()) return false;
    // A copy leaves the focus where it is; a cut or a paste changes the box, which takes the focus first.
    app_.runEvent([&] {
        if (letter == 'C' || app_.setFocus(c)) clipboardCommand(*t, letter);
    });
    return true;
}

void UserInput::extendSelection(TextBox& t, int keyCode) {
    // The selection keeps one end fixed, the one where it began, and moves the other.
    if (selecting_ != &t || std::min(anchor_, caret_) != t.SelStart() || std::abs(caret_ - anchor_) != t.SelLength()) {
        selecting_ = &t;
        anchor_ = t.SelStart();
        caret_ = t.SelStart() + t.SelLength();
    }
    const int end = int(t.Text().size());
    if (keyCode == vbKeyLeft) caret_ = std::max(0, caret_ - 1);
    else if (keyCode == vbKeyRight) caret_ = std::min(end, caret_ + 1);
    else if (keyCode == vbKeyHome) caret_ = 0;
    else if (keyCode == vbKeyEnd) caret_ = end;
    t.setSelStart(std::min(anchor_, caret_));
    t.setSelLength(std::abs(caret_ - anchor_));
}

void UserInput::applyKey(Control& c, int keyCode, int shift) {
    // What the control itself does with a key its handlers let through.
    if (auto* t = dynamic_cast<TextBox*>(&c)) {
        const bool moves = keyCode == vbKeyLeft || keyCode == vbKeyRight || keyCode == vbKeyHome || keyCode == vbKeyEnd;
        if (moves && (shift & vbShiftMask)) extendSelection(*t, keyCode);
        else if (keyCode == 'A' && shift == vbCtrlMask) {
            t->setSelStart(0);
            t->setSelLength(int(t->Text().size()));
        } else if ((keyCode == 'C' || keyCode == 'X' || keyCode == 'V') && shift == vbCtrlMask) {
            clipboardCommand(*t, keyCode);
        } else if (keyCode == vbKeyLeft && t->SelLength() > 0) t->setSelStart(t->SelStart());
        else if (keyCode == vbKeyRight && t->SelLength() > 0) t->setSelStart(t->SelStart() + t->SelLength());
        else if (keyCode == vbKeyLeft) t->setSelStart(t->SelStart() - 1);
        else if (keyCode == vbKeyRight) t->setSelStart(t->SelStart() + 1);
        else if (keyCode == vbKeyHome) t->setSelStart(0);
        else if (keyCode == vbKeyEnd) t->setSelStart(int(t->Text().size()));
        else if (keyCode == vbKeyBack) t->typeBackspace();
        else if (keyCode == vbKeyDelete && shift == vbShiftMask) clipboardCommand(*t, 'X');
        else if (keyCode == vbKeyDelete) t->typeDelete();
        else if (keyCode == vbKeyInsert && shift == vbCtrlMask) clipboardCommand(*t, 'C');
        else if (keyCode == vbKeyInsert && shift == vbShiftMask) clipboardCommand(*t, 'V');
    } else if (auto* g = dynamic_cast<FlexGrid*>(&c)) {
        moveGridRow(*g, keyCode);
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c); cb && keyCode == vbKeyBack) {
        cb->typeBackspace();  // the edit part of a drop-down combo, as a text box
    } else if (auto* l = dynamic_cast<ListControl*>(&c)) {
        if (keyCode == vbKeyDown && l->ListIndex() + 1 < l->ListCount()) l->setListIndex(l->ListIndex() + 1);
        else if (keyCode == vbKeyUp && l->ListIndex() > 0) l->setListIndex(l->ListIndex() - 1);
    } else if (auto* m = dynamic_cast<MonthView*>(&c)) {
        if (keyCode == vbKeyReturn) m->clickDay(m->Value());
        else moveDay(*m, keyCode);
    } else if (auto* s = dynamic_cast<ScrollBar*>(&c)) {
        const int step = s->Min() <= s->Max() ? s->SmallChange : -s->SmallChange;
        if (keyCode == vbKeyDown || keyCode == vbKeyRight) s->setValue(s->Value() + step);
        else if (keyCode == vbKeyUp || keyCode == vbKeyLeft) s->setValue(s->Value() - step);
    }
}

bool UserInput::key(Control& c, int keyCode) { return key(c, keyCode, 0); }

bool UserInput::key(Control& c, int keyCode, int shift, bool held) {
    if (!c.takesInput() || app_.ended()) return false;
    app_.runEvent([&] {
        if (c.focusable() && !app_.setFocus(c)) return;
        Form& f = c.form();
        const bool plain = (shift & (vbCtrlMask | vbAltMask)) == 0;
        if (keyCode == vbKeyReturn && plain) {
            Control* button = dynamic_cast<CommandButton*>(&c) ? &c : f.defaultButton();
            if (button) {
                button->raiseClick();
                return;
            }
        }
        if (keyCode == vbKeyEscape && plain) {
            if (Control* button = f.cancelButton()) {
                button->raiseClick();
                return;
            }
        }
        if (keyCode == vbKeyTab) {
            // Shift+Tab goes the other way round.
            const auto& all = f.controls();
            const size_t here = size_t(std::find(all.begin(), all.end(), &c) - all.begin());
            for (size_t n = 1; n < all.size(); ++n) {
                const size_t k = shift & vbShiftMask ? (here + all.size() - n) % all.size() : (here + n) % all.size();
                Control* next = all[k];
                if (app_.canTakeFocus(*next)) {
                    app_.setFocus(*next);
                    // A text box entered with Tab has its whole text selected, so typing replaces it.
                    auto* t = dynamic_cast<TextBox*>(next);
                    if (t && t->hasFocus()) {
                        t->setSelStart(0);
                        t->setSelLength(int(t->Text().size()));
                    }
                    break;
                }
            }
            return;
        }
        int code = keyCode;
        c.raiseKeyDown(code, shift);
        if (code == 0) return;
        // Ctrl with a letter types its control character (Ctrl+C is 3, Ctrl+V 22).
        const bool ctrlLetter = (shift & vbCtrlMask) && !(shift & vbAltMask) && code >= 'A' && code <= 'Z';
        if (isCharKey(code) || ctrlLetter) {
            int keyAscii = ctrlLetter ? code - 'A' + 1 : code;
            sendKeyPress(c, keyAscii);
            if (keyAscii == vbKeyBack || keyAscii == vbKeyReturn) applyKey(c, keyAscii, shift);
            else if (ctrlLetter && keyAscii == code - 'A' + 1) applyKey(c, code, shift);
        } else {
            applyKey(c, code, shift);
        }
        if (c.takesInput()) c.raiseKeyUp(code, shift);
        // Space presses a button, a check box or an option button that has the focus, on its
        // release, as Return presses a button; holding it down presses once.
        const bool pressable = dynamic_cast<CommandButton*>(&c) || dynamic_cast<CheckBox*>(&c) || dynamic_cast<OptionButton*>(&c);
        if (code == vbKeySpace && plain && !held && pressable && c.takesInput() && c.hasFocus()) completeClick(c);
    });
    return true;
}

bool UserInput::deleteSelection(Control& c) {
    auto* t = dynamic_cast<TextBox*>(&c);
    if (!t || !c.takesInput() || app_.ended() || t->SelLength() == 0 || t->Locked) return false;
    app_.runEvent([&] {
        if (app_.setFocus(c)) t->typeBackspace();
    });
    return true;
}

bool UserInput::pick(Control& c, int index) {
    if (!c.takesInput() || app_.ended()) return false;
    if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        if (index < 0 || index >= combo->ListCount()) return false;
        app_.runEvent([&] {
            app_.setFocus(c);
            combo->pickFromList(index);
        });
        return true;
    }
    auto* list = dynamic_cast<ListBox*>(&c);
    if (!list || index < 0 || index >= list->ListCount()) return false;
    // A list box selects the line under the mouse on the press itself, before its MouseDown: a
    // handler of the press reads the line pressed, never the one selected before.
    app_.runEvent([&] {
        app_.setFocus(c);
        list->setListIndex(index);
        if (!c.takesInput() || app_.ended()) return;  // its Click closed or hid the window
        c.raiseMouseDown(vbLeftButton);
        c.raiseMouseUp(vbLeftButton);
    });
    return true;
}

bool UserInput::clickDay(MonthView& m, double day) {
    if (!m.takesInput() || app_.ended()) return false;
    app_.runEvent([&] {
        app_.setFocus(m);
        m.raiseMouseDown(vbLeftButton);
        m.clickDay(day);
        m.raiseMouseUp(vbLeftButton);
    });
    return true;
}

bool UserInput::scroll(ScrollBar& s, int value) {
    if (!s.takesInput() || app_.ended()) return false;
    app_.runEvent([&] {
        app_.setFocus(s);
        s.setValue(value);
    });
    return true;
}

bool UserInput::scrollGrid(FlexGrid& g, int topRow) {
    if (app_.ended() || topRow == g.TopRow()) return false;
    app_.runEvent([&] { g.setTopRow(topRow); });
    return true;
}

bool UserInput::closeForm(Form& f) {
    if (!formTakesInput(f)) return false;
    app_.runEvent([&] { app_.Unload(f, vbFormControlMenu); });
    return true;
}

void UserInput::tick(Timer& t) {
    if (app_.ended() || app_.loadedForm(t.form().name()) != &t.form()) return;
    app_.runEvent([&] { t.tick(); });
}


bool UserInput::mouseDownCell(FlexGrid& g, int row, int place, int button) {
    if (!g.takesInput() || app_.ended() || row < 0 || place < 0 || row >= g.Rows() || place >= g.Cols()) return false;
    const int col = g.columnAt(place);
    // The grid moves its current cell on the press, before the MouseDown event; a press on a
    // heading cell, or with another button, leaves the current cell where it was.
    app_.runEvent([&] {
        app_.setFocus(g);
        g.setMouseCell(row, col);
        if (button == vbLeftButton && row >= g.FixedRows() && col >= g.FixedCols()) {
            g.setRow(row);
            g.setCol(col);
            g.setRowSel(row);
            g.setColSel(col);
        }
    });
    return mouseDown(g, button);
}

void UserInput::moveGridRow(FlexGrid& g, int keyCode) {
    const int first = g.FixedRows(), last = g.Rows() - 1;
    if (last < first) return;
    // The rows in sight: as many of the grid's own rows, from the top row on, as its height less
    // its headings holds whole (a list of taller rows pages by fewer of them). Past the last row the
    // page goes on in rows of the last one's height.
    int room = g.Height() - kGridBorders;
    for (int r = 0; r < g.FixedRows(); ++r) room -= g.RowHeight(r);
    int inSight = 0;
    for (int r = std::max(first, g.TopRow());; ++r) {
        const int height = std::max(1, g.RowHeight(std::min(r, last)));
        if (room < height) break;
        room -= height;
        ++inSight;
    }
    inSight = std::max(1, inSight);
    int row = g.Row();
    switch (keyCode) {
        case vbKeyUp: row -= 1; break;
        case vbKeyDown: row += 1; break;
        case vbKeyPageUp: row -= inSight; break;
        case vbKeyPageDown: row += inSight; break;
        case vbKeyHome: row = first; break;
        case vbKeyEnd: row = last; break;
        default: return;
    }
    row = std::clamp(row, first, last);
    if (row == g.Row()) return;
    g.setRow(row);
    if (row < g.TopRow()) g.setTopRow(row);
    else if (row >= g.TopRow() + inSight) g.setTopRow(std::max(first, row - inSight + 1));
}

namespace {

// The same day of the month as `day` in another month (months past 12 or under 1 run on into the
// years around), or that month's last day when it is shorter; inside the days a calendar shows.
double sameDayIn(double day, int year, int month) {
    using namespace plat::text;
    // Day 0 of a month is its eve, the last day of the month before.
    const double to = std::min(DateSerial(year, month, Day(day)), DateSerial(year, month + 1, 0));
    return std::clamp(to, MonthView::kFirstDay, MonthView::kLastDay);
}

}  // namespace

bool UserInput::turnPage(MonthView& m, int year, int month) {
    using namespace plat::text;
    const double day = std::floor(m.Value());
    if (!m.takesInput() || app_.ended() || (Year(day) == year && Month(day) == month)) return false;
    app_.runEvent([&] { m.setValue(sameDayIn(day, year, month)); });
    return true;
}

void UserInput::moveDay(MonthView& m, int keyCode) {
    using namespace plat::text;
    const double day = std::floor(m.Value());
    const int y = Year(day), month = Month(day);
    double to = day;
    switch (keyCode) {
        case vbKeyLeft: to = day - 1; break;
        case vbKeyRight: to = day + 1; break;
        case vbKeyUp: to = day - 7; break;
        case vbKeyDown: to = day + 7; break;
        case vbKeyPageUp: to = sameDayIn(day, y, month - 1); break;
        case vbKeyPageDown: to = sameDayIn(day, y, month + 1); break;
        case vbKeyHome: to = DateSerial(y, month, 1); break;
        case vbKeyEnd: to = DateSerial(y, month + 1, 0); break;
        default: return;
    }
    m.setValue(std::clamp(to, MonthView::kFirstDay, MonthView::kLastDay));
}

bool UserInput::mouseMoveCell(FlexGrid& g, int row, int place, int buttons) {
    if (!g.takesInput() || app_.ended()) return false;
    g.setMouseCell(row, g.columnAt(place));
    return mouseMove(g, buttons);
}

bool UserInput::clickCell(FlexGrid& g, int row, int place) {
    if (!mouseDownCell(g, row, place)) return false;
    release(g, vbLeftButton, true);
    return true;
}

bool UserInput::dblClickCell(FlexGrid& g, int row, int place) {
    if (!clickCell(g, row, place)) return false;
    if (secondPress(g)) mouseUp(g);
    return true;
}

}  // namespace ui
