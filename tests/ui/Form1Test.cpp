// The catalogue and the plan in the main window's real controls.
#include "ui/Form1.h"

#include "tests/support/Controls.h"

#include <gmock/gmock.h>

#include <future>

namespace {

using namespace support;
using planner::DepthSource;
using testing::IsEmpty;

/// The cells of each row, joined by "|".
Lines rowsOf(HWND list) {
    Lines rows;
    std::array<wchar_t, 64> cell{};
    for (int row = 0; row < ListView_GetItemCount(list); ++row) {
        rows.emplace_back();
        for (int column = 0; column < 6; ++column) {
            ListView_GetItemText(list, static_cast<WPARAM>(row), column, cell.data(), cell.size());
            rows.back() += (column == 0 ? L"" : L"|") + std::wstring{cell.data()};
        }
    }
    return rows;
}

struct MainWindow : testing::Test {
    Lines nodes() const { return shownNodes(form.tv.handle()); }

    Box toolTreeWithMessage() {
        auto box = std::async(std::launch::async, [] { return answerBox(GetCurrentProcessId()); });
        form.ToolTree();
        return box.get();
    }

    ui::Form1 form;
};

TEST_F(MainWindow, ListsTheFifteenEndMillsOnceHoweverOftenItIsFilled) {
    form.FillListView();
    const Lines rows = rowsOf(form.lv1.handle());
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows[0], L"1 mm End Mill|1.00|2|300|50%|1.00");
    EXPECT_EQ(rows[6], L"10 mm End Mill|10.00|4|1270|50%|4.00");
    EXPECT_EQ(rows[14], L"80 mm End Mill|80.00|6|480|50%|6.00");
}

TEST_F(MainWindow, TakesTheDepthByItsSource) {
    form.pocket = {.areaMm2 = 1000, .depthMm = 10, .volumeMm3 = 0.5};
    form.txtDepth.setText(L"12");
    const std::vector<std::pair<DepthSource, std::wstring>> cases{
        {DepthSource::none, L".50"}, {DepthSource::part, L"10000.00"}, {DepthSource::user, L"12000.00"}};
    for (const auto& [source, volume] : cases) {
        form.pocket.depthSource = source;
        form.ToolTree();
        EXPECT_EQ(form.txtVolume.text(), volume);
        EXPECT_EQ(form.pocket.depthMm, 10);
    }
}

TEST_F(MainWindow, RebuildsTheWholeTreeWithOnlyItsRootExpanded) {
    form.pocket = {.areaMm2 = 1000, .depthMm = 10, .depthSource = DepthSource::part};
    form.ToolTree();
    form.ExpaAll();

    form.pocket.depthMm = -7.5;
    form.ToolTree();
    EXPECT_EQ(nodes(), collapsedPlan);
    form.ExpaAll();
    ASSERT_EQ(nodes().size(), 19);
    EXPECT_EQ(nodes()[3], L"  Machines : -4500.00 cu mm");
    EXPECT_EQ(nodes()[18], L"  Cuts : -2 total");
    EXPECT_EQ(TreeView_GetFirstVisible(form.tv.handle()), TreeView_GetRoot(form.tv.handle()));
}

TEST_F(MainWindow, LeavesNoStalePlanWhenTheVolumeIsTooLarge) {
    form.show();
    const std::vector<std::pair<double, std::wstring>> cases{{60000, L"60000000.00"}, {-1e308, L""}};
    for (const auto& [depthMm, volume] : cases) {
        form.pocket = {.areaMm2 = 1000, .depthMm = 10, .depthSource = DepthSource::part};
        form.ToolTree();
        ASSERT_EQ(nodes(), collapsedPlan);

        form.pocket.depthMm = depthMm;
        EXPECT_EQ(toolTreeWithMessage(), Box{L"The volume is too large to plan. Try a smaller depth."});
        EXPECT_EQ(form.txtVolume.text(), volume);
        EXPECT_THAT(nodes(), IsEmpty());
    }
}

} // namespace
