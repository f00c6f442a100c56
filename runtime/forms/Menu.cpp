#include "runtime/forms/Menu.h"

#include "runtime/forms/Form.h"

namespace runtime {
namespace {

constexpr const wchar_t* menuFailure = L"A menu could not be created.";

// Clear of IDOK, IDCANCEL and the other ids that Windows itself may send.
constexpr std::size_t firstCommandId = 100;

} // namespace

HMENU MenuBar::addMenu(const wchar_t* caption) {
    // The window owns the bar, and the bar its menus.
    HMENU bar = GetMenu(window) ? GetMenu(window) : checked(CreateMenu(), menuFailure);
    HMENU menu = checked(CreatePopupMenu(), menuFailure);
    checked(AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), caption), menuFailure);
    checked(SetMenu(window, bar), menuFailure);
    return menu;
}

Handler& MenuBar::addEntry(HMENU menu, std::wstring caption, const std::optional<Shortcut>& shortcut) {
    const auto commandId = static_cast<WORD>(firstCommandId + handlers.size());
    if (shortcut) {
        caption += L'\t' + shortcut->label;
        const BYTE flags = shortcut->withCtrl ? FVIRTKEY | FCONTROL : FVIRTKEY;
        shortcuts.push_back({flags, shortcut->key, commandId});
        shortcutTable.reset(checked(
            CreateAcceleratorTableW(shortcuts.data(), static_cast<int>(shortcuts.size())), menuFailure));
    }
    checked(AppendMenuW(menu, MF_STRING, commandId, caption.c_str()), menuFailure);
    return handlers.emplace_back();
}

Handler MenuBar::handlerOf(WORD commandId) const {
    const std::size_t index = commandId - firstCommandId;
    return index < handlers.size() ? handlers[index] : Handler{};
}

bool MenuBar::takeShortcut(MSG& message) const {
    return shortcutTable && TranslateAcceleratorW(window, shortcutTable.get(), &message);
}

Menu::Menu(Form& form, const wchar_t* caption) : bar{form.menuBar}, menu{bar.addMenu(caption)} {}

MenuSeparator::MenuSeparator(Menu& parent) {
    checked(AppendMenuW(parent.menu, MF_SEPARATOR, 0, nullptr), menuFailure);
}

} // namespace runtime
