// The add dialog "追加交信登録": the new contact's numbers and date beside the contact editor, with
// its save and cancel.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form25 : public Window {
public:
    static constexpr const char* kName = "Form25";
    // Drawn 3200 twips wide: its frame then leaves the value column (left 1920, 1215 wide) 4 px
    // short of room, and the date's last letter ran to the window's edge. Wide enough for the
    // column whole.
    static constexpr int kWidth = 3255;
    explicit Form25(ui::Application& app);

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label1{*this, "Label1"};    // "<< 追 加 保 存 >>"
    ui::Label Label13{*this, "Label13"};  // the call
    ui::Label Label5{*this, "Label5"};    // "交 信 局 QRA "
    ui::Label Label10{*this, "Label10"};  // name and " 様"
    ui::Label Label3{*this, "Label3"};    // "交 　信　 日 "
    ui::Label Label8{*this, "Label8"};    // today "yyyy/mm/dd"
    ui::Label Label4{*this, "Label4"};    // "交信開始時間 "
    ui::Label Label9{*this, "Label9"};    // now "hh:mm"
    ui::Label Label2{*this, "Label2"};    // "HD RecodNo   "
    ui::Label Label7{*this, "Label7"};    // the new record number and " 番"
    ui::Label Label11{*this, "Label11"};  // "CardNo"
    ui::Label Label12{*this, "Label12"};  // the new card number and " 番"
    ui::Label Label6{*this, "Label6"};    // "追加保存します？>>  保存 / 取消"
    ui::CommandButton Command1{*this, "Command1"};  // "保 存"
    ui::CommandButton Command2{*this, "Command2"};  // "取 消"

    // The card number the add gives the new contact (Label12 names it until the editor's no-card
    // or delivery boxes change the card box).
    QString newCardNumber;
    // The contact's date and time named in Label8 and Label9; the card number Label12 names.
    void nameMoment(double when);
    QString namedCardNumber() const;
    // Save and cancel (editor/addcontact.cpp).
    void Command1_Click();
    void Command2_Click();
};

}  // namespace plovane
