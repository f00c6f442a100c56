// Sizes and places in pixels. These tests run at 96 dpi, and again at the resolution in EXPECTED_DPI.
#include "ui/Form1.h"

#include "tests/support/Controls.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using namespace support;
using Pixels = std::array<long, 4>;

/// Left, top, width and height in the parent's client area.
Pixels placeOf(HWND control) {
    RECT area = rectangleOf(control);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

/// How far right and down the caption's ink reaches. Wine measures text wider than it draws it.
SIZE inkOf(HWND control) {
    RECT paper{0, 0, 400, 40};
    const runtime::Bitmap bitmap{CreateBitmap(paper.right, paper.bottom, 1, 32, nullptr)};
    const runtime::MemoryContext context{CreateCompatibleDC(nullptr)};
    SelectObject(context.get(), bitmap.get());
    SelectObject(context.get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    PatBlt(context.get(), 0, 0, paper.right, paper.bottom, WHITENESS);
    DrawTextW(context.get(), textOf(control).c_str(), -1, &paper, DT_SINGLELINE);

    SIZE ink{};
    for (long y = 0; y < paper.bottom; ++y) {
        for (long x = 0; x < paper.right; ++x) {
            if (GetPixel(context.get(), x, y) != RGB(255, 255, 255)) {
                ink = {std::max(ink.cx, x + 1), y + 1};
            }
        }
    }
    return ink;
}

struct Layout : testing::Test {
    void SetUp() override {
        const char* expected = std::getenv("EXPECTED_DPI");
        ASSERT_EQ(std::to_string(runtime::screen::dotsPerInch()), expected ? expected : "96");
    }

    template <typename Value>
    static Value byDpi(const Value& at96, const Value& at120) {
        return runtime::screen::dotsPerInch() == 96 ? at96 : at120;
    }

    ui::Form1 form;
    ui::frmAbout about;
    ui::frmHelp help{form};
};

TEST_F(Layout, WindowsHaveTheirFixedSizesAndAreCentred) {
    const std::vector<std::pair<HWND, SIZE>> cases{{form.handle(), byDpi<SIZE>({351, 444}, {439, 555})},
                                                   {about.handle(), byDpi<SIZE>({282, 220}, {353, 275})},
                                                   {help.handle(), byDpi<SIZE>({433, 349}, {541, 436})}};
    for (const auto& [window, size] : cases) {
        SCOPED_TRACE(testing::PrintToString(textOf(window)));
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, size.cx);
        EXPECT_EQ(client.bottom, size.cy);
        const RECT outer = rectangleOf(window);
        EXPECT_NEAR(outer.left, GetSystemMetrics(SM_CXSCREEN) - outer.right, 1);
        EXPECT_NEAR(outer.top, GetSystemMetrics(SM_CYSCREEN) - outer.bottom, 1);
        EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    }
}

TEST_F(Layout, ControlsStandOnTheFormAndInTheirFrames) {
    EXPECT_EQ(placeOf(form.txtDepth.handle()), byDpi<Pixels>({216, 56, 129, 25}, {270, 70, 161, 31}));
    EXPECT_EQ(placeOf(form.cmdUpdate.handle()), byDpi<Pixels>({200, 104, 137, 33}, {250, 130, 171, 41}));
    EXPECT_EQ(placeOf(form.Toolbar1.handle()), byDpi<Pixels>({0, 0, 351, 34}, {0, 0, 439, 43}));
    EXPECT_EQ(SendMessageW(form.Toolbar1.handle(), TB_GETBUTTONSIZE, 0, 0),
              byDpi(MAKELRESULT(35, 34), MAKELRESULT(44, 43)));
    EXPECT_EQ(placeOf(childrenOf(about.handle()).front()),
              byDpi<Pixels>({123, 16, 37, 40}, {153, 20, 37, 40}));
}

TEST_F(Layout, CatalogueColumnsShareTheListsWidth) {
    const Lines headers{L"Tool Name", L"Diameter", L"Teeth", L"Feed Rate", L"Step Over", L"Depth of Cut"};
    const auto widths = byDpi<std::array<int, 6>>({82, 55, 41, 62, 62, 86}, {103, 68, 51, 77, 77, 107});
    EXPECT_TRUE(hasStyle(form.lv1.handle(), LVS_REPORT));
    ASSERT_EQ(Header_GetItemCount(ListView_GetHeader(form.lv1.handle())), 6);
    for (std::size_t i = 0; i < headers.size(); ++i) {
        std::array<wchar_t, 32> text{};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = text.data();
        column.cchTextMax = text.size();
        ListView_GetColumn(form.lv1.handle(), i, &column);
        EXPECT_EQ(text.data(), headers[i]);
        EXPECT_EQ(column.cx, widths[i]);
    }
}

TEST_F(Layout, CaptionsFitTheirBoxes) {
    for (HWND window : {form.handle(), about.handle()}) {
        for (HWND control : childrenOf(window)) {
            if (textOf(control).empty()) {
                continue;
            }
            SCOPED_TRACE(testing::PrintToString(textOf(control)));
            const long borderOrMark =
                classOf(control) == WC_BUTTONW ? GetSystemMetrics(SM_CXMENUCHECK) + 2 : 0;
            const SIZE ink = inkOf(control);
            const auto [left, top, width, height] = placeOf(control);
            EXPECT_GT(ink.cx, 0);
            EXPECT_LE(ink.cx + borderOrMark, width);
            EXPECT_LE(ink.cy, height);
        }
    }
}

TEST_F(Layout, LabelsDoNotPaintOverWhatTheyOverlap) {
    form.Label8.setVisible(true);
    form.show();
    const std::vector<std::pair<HWND, HWND>> labelsAndWhatIsInFront{
        {form.Label1.handle(), form.txtVolume.handle()}, {form.Label2.handle(), form.txtArea.handle()},
        {form.Label3.handle(), form.txtDepth.handle()},  {form.Label6.handle(), form.lv1.handle()},
        {form.Label7.handle(), form.tv.handle()},        {form.Label7.handle(), form.Label8.handle()}};
    for (const auto& [label, front] : labelsAndWhatIsInFront) {
        RECT covered = rectangleOf(front);
        MapWindowPoints(nullptr, label, reinterpret_cast<POINT*>(&covered), 2);
        HDC context = GetDC(label);
        EXPECT_TRUE(PtVisible(context, 0, 0));
        EXPECT_FALSE(RectVisible(context, &covered)) << testing::PrintToString(textOf(label));
        ReleaseDC(label, context);
    }
}

TEST_F(Layout, ToolbarButtonsHaveTheirPicturesAndTips) {
    HWND toolbar = form.Toolbar1.handle();
    auto* tips = reinterpret_cast<HWND>(SendMessageW(toolbar, TB_GETTOOLTIPS, 0, 0));
    const std::vector<std::pair<std::wstring, std::wstring>> expected{{L"open", L"Open"},
                                                                      {L"save", L"Save"},
                                                                      {L"expa", L"Expand Tree"},
                                                                      {L"coll", L"Collapse Tree"},
                                                                      {L"help", L"Help"}};
    ASSERT_EQ(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        TBBUTTON button{};
        SendMessageW(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        EXPECT_EQ(button.iBitmap, form.ImageList2.indexOf(expected[i].first));

        std::array<wchar_t, INFOTIPSIZE> text{};
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = toolbar;
        tool.uId = static_cast<UINT_PTR>(button.idCommand);
        tool.lpszText = text.data();
        SendMessageW(tips, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(text.data(), expected[i].second);
    }
}

} // namespace
