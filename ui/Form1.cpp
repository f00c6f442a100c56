/*
 * Takes the user from reading a pocket out of a Solid Edge part to planning its roughing and
 * writing a new depth back. The constructor sets up the form without a part, and from then on
 * event handlers do the work. GenTool stores the measurements in pocket, ToolTree turns area and
 * depth into a volume, a plan and tree nodes, and updatePart writes a checked depth to the file.
 * They share pocket, whose depthSource decides which depth ToolTree takes.
 */
#include "ui/Form1.h"

#include "partlink/OpenPart.h"
#include "planner/EndMillCatalogue.h"
#include "runtime/Numbers.h"
#include "runtime/Texts.h"
#include "runtime/forms/Hourglass.h"
#include "runtime/forms/Program.h"

#include <algorithm>

namespace ui {

using planner::DepthSource;
using runtime::formatNumber;
using runtime::MessageStyle;

// Start-up

Form1::Form1() : Form{{.caption = caption, .clientWidth = 5265, .clientHeight = 6660, .hasMenuBar = true}} {
    txtArea.setEnabled(false);
    txtVolume.setEnabled(false);
    enableDepthCommandsIfPartIsRead();
    optmm.select();
    bindEvents();

    centreOnScreen();
    SetListView();
    FillListView();
}

void Form1::bindEvents() {
    mnuOpen.onClick([this] { openPart(); });
    mnuExit.onClick(runtime::endProgram);
    mnuHelp.onClick([this] { showHelp(); });
    mnuSupport.onClick([this] {
        messageBox(L"Technical support is not available in the Vesk version.", MessageStyle::plain);
    });
    mnuAbout.onClick([this] { aboutWindow.load().show(); });
    Toolbar1.onButtonClick([this](std::wstring_view tag) { toolbarButtonClicked(tag); });
    txtDepth.onGotFocus([this] { depthGotFocus(); });
    optInch.onClick([this] { refuseInches(); });
    cmdRecalculate.onClick([this] { recalculate(); });
    cmdUpdate.onClick([this] { updatePart(); });
}

void Form1::SetListView() {
    // At 15 twips to the pixel this is 5175 - 45 = 5130 twips, so a column with a widthFraction of
    // 0.5 gets 2565.
    const runtime::Twips baseWidth = lv1.width() - 3 * runtime::screen::twipsPerPixel();
    for (const planner::CatalogueColumn& column : planner::catalogueColumns) {
        lv1.appendColumn(column.header, baseWidth * column.widthFraction);
    }
    lv1.showReportView();
}

void Form1::FillListView() {
    std::vector<runtime::ListView::Row> rows;
    rows.reserve(planner::EndMillCatalogue.size());
    for (const planner::EndMill& mill : planner::EndMillCatalogue) {
        // The values must stand in the order of planner::catalogueColumns, or they end up under
        // the wrong headers.
        rows.push_back({mill.name, mill.diameter, mill.teeth, mill.feedRate, mill.stepOver, mill.depthOfCut});
    }
    lv1.setRows(rows);
}

// Opening a part

void Form1::openPart() {
    CD1.DialogTitle = L"Select Solid Edge Part File";
    CD1.Filter = L"*.par";
    CD1.InitDir = runtime::programFolder();
    CD1.ShowOpen();
    if (runtime::isBlank(CD1.FileName)) {
        messageBox(L"No file selected.", MessageStyle::exclamation);
        return;
    }

    try {
        const runtime::Hourglass waiting{*this};
        GenTool(CD1.FileName);
    } catch (const runtime::Failure&) {
        // If only closing it failed, the part is on screen and as usable as any.
        enableDepthCommandsIfPartIsRead();
        throw;
    }
    enableDepthCommandsIfPartIsRead();
}

void Form1::GenTool(const std::wstring& path) {
    partlink::OpenPart part{path};
    if (!part.hasClosedProfile()) {
        messageBox(L"Extruded cut profile is not closed.", MessageStyle::exclamation);
        part.saveAndClose();
        part.quit();
        runtime::endProgram();
    }

    const partlink::Measurements measured = part.measure();
    // Replaces the whole pocket, so depthSource goes back to part after a typed depth. The depth
    // is capped at the base: a cut of 30 mm in a base of 20 mm is planned as 20.
    pocket = {.path = path,
              .areaMm2 = measured.areaMm2,
              .depthMm = std::min(measured.depthMm, measured.baseHeightMm),
              .baseHeightMm = measured.baseHeightMm,
              .depthSource = DepthSource::part};
    txtArea.setText(formatNumber(measured.areaMm2));
    txtDepth.setText(formatNumber(measured.depthMm));
    ToolTree();

    part.saveAndClose();
    part.quit();
}

void Form1::enableDepthCommandsIfPartIsRead() {
    // GenTool fills in the path before it closes the part, so a failure on closing still counts as
    // a part that was read.
    const bool partIsRead = !pocket.path.empty();
    txtDepth.setEnabled(partIsRead);
    Label8.setVisible(partIsRead);
    cmdRecalculate.setEnabled(partIsRead);
    cmdUpdate.setEnabled(partIsRead);
}

// The plan

void Form1::ToolTree() {
    // A typed depth is read afresh from the box; otherwise the stored one counts, which for a part
    // just read is the capped depth.
    const double depthMm = pocket.depthSource == DepthSource::user ? typedDepthMm() : pocket.depthMm;

    // Emptied first, so that nothing stale is left standing when the new volume is too large.
    txtVolume.setText(L"");
    tv.clear();
    try {
        if (pocket.depthSource != DepthSource::none) {
            pocket.volumeMm3 = planner::volumeToRemoveMm3(pocket.areaMm2, depthMm);
        }
        txtVolume.setText(formatNumber(pocket.volumeMm3));
        plan = planner::planRoughing(pocket.volumeMm3);
    } catch (const runtime::Overflow&) {
        messageBox(L"The volume is too large to plan. Try a smaller depth.", MessageStyle::exclamation);
        // plan still holds the earlier result here, and returning keeps it out of the emptied
        // tree.
        return;
    }

    for (const planner::PlanNode& node : planner::planNodes(plan)) {
        tv.addNode(node.parentKey, node.key, node.text, node.imageKey);
    }
    tv.setExpanded(planner::planRootKey, true);
}

void Form1::ExpaAll() {
    setAllNodesExpanded(true);
}

void Form1::CollAll() {
    setAllNodesExpanded(false);
    // The loop closed the root as well, so it is opened again to keep its direct children in view.
    // An empty tree has no root to open.
    if (!tv.keys().empty()) {
        tv.setExpanded(planner::planRootKey, true);
    }
}

void Form1::setAllNodesExpanded(bool expanded) {
    for (const std::wstring& key : tv.keys()) {
        tv.setExpanded(key, expanded);
        tv.setFocus();
    }
}

// The typed depth

void Form1::depthGotFocus() {
    // From here on ToolTree takes the text in the box, until GenTool puts the source back to part.
    pocket.depthSource = DepthSource::user;
    txtDepth.selectAll();
}

void Form1::recalculate() {
    // Stored first, so that ToolTree plans with the typed depth even if no focus event has marked
    // it as the user's. If the depth is refused below, the earlier volume and plan stay on screen.
    pocket.depthMm = typedDepthMm();
    if (planner::exceedsBaseHeight(pocket, pocket.depthMm)) {
        messageBox(L"Depth of cut exceeds base height.", MessageStyle::exclamation);
    } else {
        ToolTree();
    }
    selectDepth();
}

void Form1::updatePart() {
    if (runtime::hasIgnoredDigit(txtDepth.text())) {
        // "7,5" reads as 7, which is not what the user means the part to get.
        messageBox(L"Enter the pocket depth as one number, with \".\" as the decimal sign.",
                   MessageStyle::exclamation);
    } else if (const double depthMm = typedDepthMm(); depthMm <= 0) {
        // An empty or mistyped field reads as 0, and must not wipe out the pocket.
        messageBox(L"Enter a pocket depth greater than zero.", MessageStyle::exclamation);
    } else if (planner::reachesBaseHeight(pocket, depthMm)) {
        offerThroughCut();
    } else {
        // Only the file gets the new depth: the volume and the plan on screen are not worked out
        // again here.
        UpDateDepthNow(depthMm);
        messageBox(L"Part updated with new pocket depth !", MessageStyle::exclamation);
    }
    selectDepth();
}

void Form1::offerThroughCut() {
    const auto answer = messageBox(L"This will make the pocket - Through All.\r\n\r\n"
                                   L"Are you sure you want to update the pocket depth ?",
                                   MessageStyle::yesNo);
    if (answer != runtime::MessageAnswer::yes) {
        return;
    }
    // The base height is written, not the typed depth: with a base of 20 mm and 25 typed, the part
    // gets 20.
    UpDateDepthNow(pocket.baseHeightMm);
    const std::wstring baseHeight = formatNumber(pocket.baseHeightMm);
    messageBox(L"Part updated with base height (" + baseHeight + L") as pocket depth.\r\nAnd not " +
                   txtDepth.text() + L" that you specified.",
               MessageStyle::exclamation);
    // Comes after the message, which still quotes the typed text from the box.
    txtDepth.setText(baseHeight);
}

void Form1::UpDateDepthNow(double depthMm) {
    const runtime::Hourglass waiting{*this};
    partlink::writePocketDepth(pocket.path, depthMm);
}

double Form1::typedDepthMm() const {
    return runtime::leadingNumber(txtDepth.text());
}

void Form1::selectDepth() {
    // When the focus comes from another control, this also runs depthGotFocus, which marks the
    // depth as the user's.
    txtDepth.setFocus();
    txtDepth.selectAll();
}

// The other commands

void Form1::showHelp() {
    // Loaded first: should that fail, the user is not left without a window.
    frmHelp& help = helpWindow.load(*this);
    hide();
    help.show();
}

void Form1::refuseInches() {
    messageBox(L"The Vesk version works in millimetres only.", MessageStyle::information);
    // Inches are refused once and then disabled, so the form stays in millimetres, the unit that
    // pocket is kept in.
    optInch.setEnabled(false);
    optmm.select();
}

// A tag that matches no branch is ignored.
void Form1::toolbarButtonClicked(std::wstring_view tag) {
    if (tag == L"open") {
        openPart();
    } else if (tag == L"save") {
        messageBox(L"Saving is not available in the Vesk version.", MessageStyle::information);
    } else if (tag == L"expa") {
        ExpaAll();
    } else if (tag == L"coll") {
        CollAll();
    } else if (tag == L"help") {
        showHelp();
    }
}

} // namespace ui
