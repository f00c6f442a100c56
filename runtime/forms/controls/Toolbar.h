// A row of picture buttons with tool tips.
#pragma once

#include "runtime/forms/controls/ImageList.h"

#include <string_view>
#include <vector>

namespace runtime {

class Toolbar : public Control {
public:
    struct Button {
        const wchar_t* tag; ///< Also the key of its picture.
        const wchar_t* toolTip;
    };

    using ButtonHandler = std::function<void(std::wstring_view tag)>;

    /// The buttons are as high as the bar.
    Toolbar(Form& parent, const Bounds& bounds, const ImageList& images, Twips buttonWidth,
            std::vector<Button> row);

    void onButtonClick(ButtonHandler handler) { buttonClick = std::move(handler); }

private:
    Answer handleReflected(const Message& message) override;

    std::vector<Button> buttons; ///< A button's command id is its index here.
    ButtonHandler buttonClick;
};

} // namespace runtime
