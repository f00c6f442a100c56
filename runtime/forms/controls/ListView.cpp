#include "runtime/forms/controls/ListView.h"

namespace runtime {
namespace {

constexpr const wchar_t* listFailure = L"A list could not be filled.";

} // namespace

ListView::ListView(Form& parent, const Bounds& bounds)
    : Control{parent,
              {.windowClass = WC_LISTVIEWW,
               .style = WS_TABSTOP | LVS_SINGLESEL | LVS_NOSORTHEADER,
               .extendedStyle = WS_EX_CLIENTEDGE},
              bounds} {
    send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

void ListView::appendColumn(std::wstring header, double widthTwips) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = header.data();
    column.cx = screen::toPixels(widthTwips);
    checked(send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(columnCount), &column) >= 0, listFailure);
    ++columnCount;
}

void ListView::showReportView() {
    SetWindowLongW(handle(), GWL_STYLE, GetWindowLongW(handle(), GWL_STYLE) | LVS_REPORT);
    // Wine keeps this margin on both sides of a header's text too, and its default cuts narrow ones short.
    Header_SetBitmapMargin(ListView_GetHeader(handle()), GetSystemMetrics(SM_CXEDGE));
}

void ListView::setRows(const std::vector<Row>& rows) {
    send(WM_SETREDRAW, FALSE); // Or the list is laid out anew for every cell.
    send(LVM_DELETEALLITEMS);
    for (const Row& row : rows) {
        appendRow(row);
    }
    send(WM_SETREDRAW, TRUE);
}

void ListView::appendRow(const Row& cells) {
    LVITEMW item{};
    item.iItem = static_cast<int>(send(LVM_GETITEMCOUNT));
    checked(send(LVM_INSERTITEMW, 0, &item) >= 0, listFailure);

    item.mask = LVIF_TEXT;
    for (const wchar_t* cell : cells) {
        item.pszText = const_cast<wchar_t*>(cell); // The list only copies it.
        checked(send(LVM_SETITEMW, 0, &item), listFailure);
        ++item.iSubItem;
    }
}

} // namespace runtime
