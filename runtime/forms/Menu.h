// A form's menus: the bar, its drop-down menus, their entries and shortcuts.
#pragma once

#include "runtime/forms/Window.h"

#include <deque>
#include <vector>

namespace runtime {

class Form;

struct Shortcut {
    bool withCtrl;
    WORD key;
    std::wstring label;

    static Shortcut ctrl(wchar_t letter) { return {true, letter, std::wstring{L"Ctrl+"} + letter}; }
    static Shortcut f1() { return {false, VK_F1, L"F1"}; }
};

/// The form's side of its menus: turns command ids and keys into handlers.
class MenuBar {
public:
    explicit MenuBar(HWND formWindow) : window{formWindow} {}

    HMENU addMenu(const wchar_t* caption);

    /// Returns the place for the new entry's handler.
    Handler& addEntry(HMENU menu, std::wstring caption, const std::optional<Shortcut>& shortcut);

    Handler handlerOf(WORD commandId) const;
    bool takeShortcut(MSG& message) const;

private:
    HWND window;
    std::deque<Handler> handlers;
    std::vector<ACCEL> shortcuts;
    Owned<HACCEL, DestroyAcceleratorTable> shortcutTable;
};

/// Menus and their entries show in the order in which they are declared.
class Menu {
public:
    Menu(Form& form, const wchar_t* caption);

private:
    friend class MenuEntry;
    friend class MenuSeparator;

    MenuBar& bar;
    HMENU menu;
};

class MenuEntry {
public:
    MenuEntry(Menu& parent, const wchar_t* caption, const std::optional<Shortcut>& shortcut = {})
        : click{parent.bar.addEntry(parent.menu, caption, shortcut)} {}

    void onClick(Handler handler) { click = std::move(handler); }

private:
    Handler& click;
};

class MenuSeparator {
public:
    explicit MenuSeparator(Menu& parent);
};

} // namespace runtime
