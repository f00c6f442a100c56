#include "runtime/forms/controls/OptionButton.h"

#include <algorithm>

namespace runtime {

// Not BS_AUTORADIOBUTTON, which checks itself before it reports a click: select() could not tell a change
// from a repeat, and a click that the form drops would still move the mark.
OptionButton::OptionButton(Frame& frame, const Bounds& bounds, const wchar_t* caption)
    : Control{frame.parentForm(), {WC_BUTTONW, caption, BS_RADIOBUTTON}, frame.place(bounds)},
      group{frame.options} {
    group.push_back(this);
}

void OptionButton::select() {
    if (send(BM_GETCHECK) == BST_CHECKED) {
        return;
    }
    // The group's tab stop moves with the check mark. The focus follows too, even from an option that has
    // lost it by being disabled.
    const bool groupHasFocus =
        std::ranges::any_of(group, [](const OptionButton* option) { return option->isFocusedControl(); });
    for (const OptionButton* option : group) {
        option->send(BM_SETCHECK, option == this ? BST_CHECKED : BST_UNCHECKED);
    }
    if (groupHasFocus) {
        setFocus();
    }
    raiseEvent(click);
}

Window::Answer OptionButton::handleMessage(const Message& message) {
    if (message.id == WM_KEYDOWN && message.wParam >= VK_LEFT && message.wParam <= VK_DOWN) {
        raiseCommand([&] { selectNeighbour(message.wParam == VK_RIGHT || message.wParam == VK_DOWN); });
        return 0;
    }
    return Control::handleMessage(message);
}

Window::Answer OptionButton::handleReflected(const Message& message) {
    if (message.id == WM_COMMAND && HIWORD(message.wParam) == BN_CLICKED) {
        raiseCommand([this] { select(); });
    }
    return {};
}

void OptionButton::selectNeighbour(bool forwards) {
    std::vector<OptionButton*> ring = group;
    if (!forwards) {
        std::ranges::reverse(ring);
    }
    std::rotate(ring.begin(), std::ranges::find(ring, this) + 1, ring.end());
    const auto next = std::ranges::find_if(
        ring, [](const OptionButton* option) { return IsWindowEnabled(option->handle()); });
    if (next != ring.end()) {
        (*next)->select();
    }
}

} // namespace runtime
