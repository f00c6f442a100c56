// The About window. A click on its bare surface closes it.
#pragma once

#include "runtime/forms/controls/Label.h"
#include "runtime/forms/controls/Line.h"
#include "runtime/forms/controls/PictureBox.h"

namespace ui {

class frmAbout : public runtime::Form {
public:
    frmAbout();

private:
    static constexpr runtime::Font font{.face = L"Tahoma", .points = 9.75F, .bold = true};
    static constexpr runtime::Colour navy{0, 0, 128};
    static constexpr runtime::Colour darkRed{192, 0, 0};
    static constexpr runtime::Colour darkGreen{0, 64, 0};

    runtime::PictureBox Picture1{*this, 1838, 240, L"about"};
    // Wider than the other lines: in Tahoma Bold its text needs more than their 3120 twips.
    runtime::Label Label1{*this, {555, 1155, 3540, 255}, L"Quorvane Raderare for Solid Edge", font, navy};
    runtime::Line Line1{*this, {.left = 488, .right = 3728, .top = 1635}};
    runtime::Label Label2{*this, {608, 1875, 3015, 255}, L"By the Quorvane team", font, darkRed};
    runtime::Label Label3{*this, {555, 2475, 3120, 255}, L"info@quorvane.example", font, darkGreen};
    runtime::Label Label4{*this, {555, 2835, 3120, 255}, L"www.quorvane.example", font, darkGreen};
};

} // namespace ui
