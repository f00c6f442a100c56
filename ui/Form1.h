// The main window: its layout, the pocket that it shows, and the user's commands.
#pragma once

#include "planner/PocketData.h"
#include "planner/RoughingPlan.h"
#include "runtime/forms/OpenFileDialog.h"
#include "runtime/forms/SingleForm.h"
#include "runtime/forms/controls/CommandButton.h"
#include "runtime/forms/controls/Label.h"
#include "runtime/forms/controls/ListView.h"
#include "runtime/forms/controls/OptionButton.h"
#include "runtime/forms/controls/TextBox.h"
#include "runtime/forms/controls/Toolbar.h"
#include "runtime/forms/controls/TreeView.h"
#include "ui/frmAbout.h"
#include "ui/frmHelp.h"

namespace ui {

// Members are constructed in the order of their declaration, after the Form base, so each menu,
// frame and image list must stand before the members that take it as an argument.
class Form1 : public runtime::Form {
    using Alignment = runtime::TextBox::Alignment;

    static constexpr runtime::Font captionFont{.face = L"Tahoma", .points = 8.25F};
    static constexpr runtime::Font fieldFont{.face = L"Tahoma", .points = 9.75F, .bold = true};
    static constexpr runtime::Font equalsFont{.face = L"Tahoma", .points = 12, .bold = true};
    static constexpr runtime::Font timesFont{.face = L"Tahoma", .points = 12};
    static constexpr runtime::Colour silver{192, 192, 192};

public:
    // Public because wWinMain passes it to runProgram, while the constructor gives the same text
    // to the window.
    static constexpr const wchar_t* caption = L"Quorvane Raderare - v1.0";

    // Needs no part: the tool list is filled at once, and the depth commands stay disabled until a
    // part is read.
    Form1();

    /// Reads a part and makes it the one on screen. Until it is measured, the earlier part stays.
    void GenTool(const std::wstring& path);

    /// Lays out the catalogue's columns.
    void SetListView();
    void FillListView();

    /// Works out the volume and the plan, and shows both.
    void ToolTree();

    void ExpaAll();
    void CollAll();

    /// Writes a depth, whatever it is, into the part on screen.
    void UpDateDepthNow(double depthMm);

    // An empty path means that no part has been read. GenTool replaces the whole of it; after that
    // recalculate changes the depth, ToolTree the volume and depthGotFocus the source.
    planner::PocketData pocket;
    // The last plan that was worked out. After an overflow it keeps its earlier value, although
    // the tree is empty.
    planner::RoughingPlan plan;

    runtime::Menu mnuFileMenu{*this, L"&File"};
    runtime::MenuEntry mnuOpen{mnuFileMenu, L"&Open", runtime::Shortcut::ctrl(L'O')};
    runtime::MenuSeparator mnuSep01{mnuFileMenu};
    runtime::MenuEntry mnuExit{mnuFileMenu, L"E&xit", runtime::Shortcut::ctrl(L'X')};
    runtime::Menu mnuHelpMenu{*this, L"&Help"};
    runtime::MenuEntry mnuHelp{mnuHelpMenu, L"&Contents", runtime::Shortcut::f1()};
    runtime::MenuEntry mnuSupport{mnuHelpMenu, L"&Technical Support"};
    runtime::MenuSeparator mnuSep02{mnuHelpMenu};
    runtime::MenuEntry mnuAbout{mnuHelpMenu, L"&About"};

    runtime::ImageList ImageList1{{22, 11}, silver, {L"tool", L"toolsmal"}};
    // These names are also the tags of the buttons in Toolbar1, in another order, and
    // toolbarButtonClicked tests for the same five.
    runtime::ImageList ImageList2{{28, 28}, silver, {L"expa", L"coll", L"open", L"help", L"save"}};
    runtime::OpenFileDialog CD1{*this};

    // In tab order. Bounds are left, top, width and height in twips.
    runtime::TreeView tv{*this, {45, 4320, 5175, 2295}, ImageList1, /*indentation=*/350};
    runtime::ListView lv1{*this, {45, 2520, 5175, 1455}};
    // On screen the row reads volume = area x depth: txtVolume ends at 120 + 1695 = 1815, before
    // the "=" at 1850, and this box ends at 2040 + 975 = 3015, before the "x" at 3080.
    runtime::TextBox txtArea{*this, {2040, 840, 975, 375}, fieldFont, Alignment::centre};
    runtime::TextBox txtDepth{*this, {3240, 840, 1935, 375}, fieldFont, Alignment::left};
    runtime::TextBox txtVolume{*this, {120, 840, 1695, 375}, fieldFont, Alignment::centre};
    runtime::Frame Frame1{*this, {120, 1320, 1455, 855}, L"Units"};
    // Bounds inside a frame count from its corner: a top of 360 here is 1320 + 360 = 1680 on the
    // form.
    runtime::OptionButton optmm{Frame1, {120, 360, 615, 255}, L"mm"};
    runtime::OptionButton optInch{Frame1, {720, 360, 615, 255}, L"Inch"};
    runtime::Toolbar Toolbar1{*this,
                              {0, 0, 5265, 510},
                              ImageList2,
                              /*buttonWidth=*/525,
                              {{.tag = L"open", .toolTip = L"Open"},
                               {.tag = L"save", .toolTip = L"Save"},
                               {.tag = L"expa", .toolTip = L"Expand Tree"},
                               {.tag = L"coll", .toolTip = L"Collapse Tree"},
                               {.tag = L"help", .toolTip = L"Help"}}};
    runtime::Frame Frame2{*this, {1680, 1320, 3495, 855}};
    runtime::CommandButton cmdUpdate{Frame2, {1320, 240, 2055, 495}, L"&Update depth in part"};
    runtime::CommandButton cmdRecalculate{Frame2, {120, 240, 1095, 495}, L"R&eCalculate"};

    // The labels come last, because their boxes overlap the borders of the controls below them. Label8 lies
    // on Label7.
    runtime::Label Label1{*this, {240, 600, 1335, 255}, L"Volume to remove", captionFont};
    runtime::Label Label2{*this, {2160, 600, 855, 255}, L"Area found", captionFont};
    runtime::Label Label3{*this, {3360, 600, 1695, 255}, L"Depth of Pocket Found", captionFont};
    runtime::Label Label4{*this, {1850, 840, 190, 255}, L"=", equalsFont};
    runtime::Label Label5{*this, {3080, 840, 135, 255}, L"x", timesFont};
    runtime::Label Label6{*this, {120, 2280, 1935, 255}, L"Roughing Tools Available :"};
    // Hidden until a part is read.
    runtime::Label Label8{*this, {2280, 4080, 2940, 255}, L"(Vesk version uses first 4 tools only)"};
    runtime::Label Label7{*this, {0, 4080, 5295, 255}, L"Roughing Tools Combination:"};

private:
    void bindEvents();

    void openPart();
    void recalculate();
    void updatePart();
    void offerThroughCut();
    void depthGotFocus();
    void showHelp();
    void refuseInches();
    void toolbarButtonClicked(std::wstring_view tag);

    void enableDepthCommandsIfPartIsRead();
    void setAllNodesExpanded(bool expanded);
    // Takes only the number at the start of the text, so a caller that writes it to the part must
    // first rule out ignored digits and zero.
    double typedDepthMm() const;
    void selectDepth();

    runtime::SingleForm<frmAbout> aboutWindow;
    // frmHelp keeps a reference to this form and shows it again when it is clicked or closed, so
    // this form must outlive it.
    runtime::SingleForm<frmHelp> helpWindow;
};

} // namespace ui
