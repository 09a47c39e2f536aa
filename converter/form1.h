// The converter's only window: status lines, the settings boxes of "Qlist.txt", power and suffix.
#pragma once

#include "converter/brondaxel.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QByteArray>
#include <array>
#include <vector>

namespace brondaxel {

class Form1 : public ui::Form {
public:
    static constexpr const char* kName = "Form1";
    explicit Form1(ui::Application& app);

    // Focusable controls in the window's tab order: "開  始" takes the focus first.
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label18{*this, "Label18"};
    ui::Label Label21{*this, "Label21"};
    ui::Label Label20{*this, "Label20"};
    ui::Label Label17{*this, "Label17"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::Label Label14{*this, "Label14"};
    ui::Label Label15{*this, "Label15"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::TextBox Text5{*this, "Text5"};
    ui::TextBox Text6{*this, "Text6"};
    ui::TextBox Text7{*this, "Text7"};
    ui::TextBox Text8{*this, "Text8"};
    ui::TextBox Text9{*this, "Text9"};
    ui::TextBox Text10{*this, "Text10"};
    ui::TextBox Text11{*this, "Text11"};
    ui::TextBox Text12{*this, "Text12"};
    ui::TextBox Text13{*this, "Text13"};
    ui::TextBox Text14{*this, "Text14"};
    ui::TextBox Text15{*this, "Text15"};
    ui::TextBox Text16{*this, "Text16"};
    ui::TextBox Text17{*this, "Text17"};
    ui::TextBox Text18{*this, "Text18"};
    ui::TextBox Text19{*this, "Text19"};
    ui::TextBox Text20{*this, "Text20"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label6{*this, "Label6"};
    ui::Label Label7{*this, "Label7"};
    ui::Label Label8{*this, "Label8"};
    ui::Label Label9{*this, "Label9"};
    ui::Label Label10{*this, "Label10"};
    ui::Label Label11{*this, "Label11"};
    ui::Label Label12{*this, "Label12"};
    ui::Label Label13{*this, "Label13"};
    ui::Label Label26{*this, "Label26"};
    ui::Label Label27{*this, "Label27"};
    ui::Label Label28{*this, "Label28"};
    ui::Label Label29{*this, "Label29"};
    ui::Label Label30{*this, "Label30"};
    ui::Label Label31{*this, "Label31"};
    ui::Label Label32{*this, "Label32"};
    ui::Label Label33{*this, "Label33"};
    ui::Label Label34{*this, "Label34"};
    ui::Label Label35{*this, "Label35"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::OptionButton Option2{*this, "Option2"};
    ui::OptionButton Option3{*this, "Option3"};
    ui::Label Label16{*this, "Label16"};
    ui::TextBox Text21{*this, "Text21"};
    ui::Label Label19{*this, "Label19"};
    ui::Timer Timer1{*this, "Timer1"};
    ui::Timer Timer2{*this, "Timer2"};

    // What the settings boxes hold before any "Qlist.txt" is written (element k - 1 is item k).
    static const std::array<const char*, 20>& firstSettings();
    // The settings boxes Text1 to Text20 by item number (element k - 1 is item k).
    std::array<ui::TextBox*, 20> settingsBoxes();
    // What the boxes showed when the window started or the settings were last saved: typing since
    // then is dropped only when the user says so.
    std::array<QString, 20> settingsKept;
    void keepSettingsShown();
    bool mayDropSettingsTyped();

    // Start-up and the settings file (converter/startup.cpp).
    void Form_Load();
    void takeWorkingFilesIn();
    enum class QlistSave { Saved, Refused, Failed };
    // next: what the caller does after a write that failed, added to the message.
    QlistSave QLISTPUT(int& iNO, const QString& next = {});
    // "Qlist.txt" into sQLIST: the items it holds whole, and past them (a file cut short) the
    // values the window starts with. False when there is no file; sQLIST then stays as it was.
    bool readQlist();
    void Timer1_Timer();
    void Timer2_Timer();
    void showStartTexts();
    void refuseSettingsSave(const QString& status);

    // The conversion (converter/conversion.cpp).
    void Command1_Click();
    QString readCityList();
    QString chosenSuffix() const;
    bool resetListPages(int count);
    bool keepReplacedLog(const QString& logBak, const QByteArray& exportConverted, const QByteArray& log, QString& kept,
                         int& contacts);
    void tellReplacedLogKept(const QString& kept, int contacts, int count);
    bool writeLog(const QString& logBak, const QByteArray& log);
    bool writeCountedLog(const QString& logBak, const QString& stationBak, const QByteArray& log);
    void reportConversion(int count, bool jccAssigned);
    void stopConversion(const QString& problem);

    // Hand-back, exit and clear (converter/handback.cpp).
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // Field editing (converter/fieldedit.cpp).
    void wireFieldEditing();
    void Text21_MouseDown(int Button, int Shift, double X, double Y);
    void Option_Click();
    void Form_MouseMove(int Button, int Shift, double X, double Y);

private:
    void wireHandlers();
    Brondaxel& P;
    Module1& M;
};

}  // namespace brondaxel
