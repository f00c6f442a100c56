// A list of rows with columns, for display only.
#pragma once

#include "runtime/forms/controls/Control.h"

#include <vector>

namespace runtime {

class ListView : public Control {
public:
    ListView(Form& parent, const Bounds& bounds);

    void appendColumn(std::wstring header, double widthTwips);
    void showReportView();

    /// An item's own text, then its sub-items.
    using Row = std::vector<const wchar_t*>;

    /// In the place of whatever the list held.
    void setRows(const std::vector<Row>& rows);

private:
    void appendRow(const Row& cells);

    int columnCount = 0;
};

} // namespace runtime
