#include "tests/program/User.h"

#include "standin/Probe.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace support {
namespace {

constexpr const wchar_t* serverName = L"standin.exe";

std::filesystem::path installInto(const std::filesystem::path& folder) {
    std::filesystem::copy(builtFile(L"raderare.exe"), folder);
    return folder / L"raderare.exe";
}

} // namespace

// The members are set up in the order of their declaration: the folder, the program in it, then
// its windows. Only after that are files left by an earlier test removed, as an old journal would
// pass for a new conversation.
User::User() : program{installInto(workshop.folder())} {
    std::filesystem::remove(standin::journalFile());
    std::filesystem::remove(standin::faultFile());
}

void User::TearDown() {
    EXPECT_TRUE(eventually([] { return !isRunning(serverName); })) << "a server is left running";
}

HWND User::window(const std::wstring& caption) const {
    HWND front = nullptr;
    waitUntil("the window is in front", [&] {
        front = GetForegroundWindow();
        return std::ranges::count(windowsOf(program.id()), front) == 1 && textOf(front) == caption;
    });
    return front;
}

HWND User::control(const std::wstring& windowClass, std::size_t ordinal) const {
    std::vector<HWND> controls = childrenOf(main);
    // The ordinal counts only controls of the same class. If there are too few, at() throws.
    std::erase_if(controls, [&](HWND child) { return classOf(child) != windowClass; });
    return controls.at(ordinal);
}

HWND User::captioned(const std::wstring& caption) const {
    HWND found = FindWindowExW(main, nullptr, nullptr, caption.c_str());
    return found ? found : throw std::runtime_error{"no control has this caption"};
}

Lines User::fields() const {
    return {textOf(volume), textOf(area), textOf(depth)};
}

bool User::depthCommandsAre(bool expected) const {
    HWND notice = captioned(L"(Vesk version uses first 4 tools only)");
    // All four must agree. A mixture gives false for offered and for withheld alike.
    const std::array states{IsWindowEnabled(depth), IsWindowEnabled(recalculate), IsWindowEnabled(update),
                            IsWindowVisible(notice)};
    return std::ranges::all_of(states, [expected](BOOL state) { return (state != FALSE) == expected; });
}

bool User::depthIsReadyForTyping() const {
    return eventually([this] { return focusIn(main) == depth && isWhollySelected(depth); });
}

bool User::focusMovesTo(HWND expected) const {
    return eventually([&] { return focusIn(main) == expected; });
}

bool User::ends() const {
    return eventually([this] { return program.exitCode().has_value(); }) && program.exitCode() == 0;
}

void User::settle() const {
    Sleep(300);
    // WM_NULL does nothing, but SendMessage returns only when the window's thread has handled it,
    // so a busy program gets longer than the 300 ms.
    SendMessageW(main, WM_NULL, 0, 0);
}

void User::clickTool(Tool tool) const {
    constexpr int buttonWidth = 35;
    // Aims at the middle of the button: help is 4, so x is 4 * 35 + 17 = 157.
    click(control(L"ToolbarWindow32"), {static_cast<int>(tool) * buttonWidth + buttonWidth / 2, 16});
}

HWND User::fileDialog() const {
    return waitForDialog(program.id(), L"Select Solid Edge Part File");
}

void User::choose(const std::filesystem::path& file) const {
    press({VK_CONTROL, 'O'});
    fileDialog();
    type(file);
    press({VK_RETURN});
}

void User::open(const std::filesystem::path& file) const {
    choose(file);
    EXPECT_EQ(finishedConversation(), reading);
    // The server may be gone before the window has caught up, so the end of the conversation is
    // not enough.
    waitUntil("the depth commands are offered", [this] { return depthCommandsAre(offered); });
}

void User::enterDepth(const std::wstring& text) const {
    // Takes the focus away first. If the depth field already had it, the click would select
    // nothing, and Delete would not clear the old text.
    click(tree, {300, 140});
    waitUntil("the tree has the focus", [this] { return focusIn(main) == tree; });
    click(depth);
    press({VK_DELETE}); // Clears the field, because gaining the focus selects all of it.
    type(text);
    waitUntil("the field holds the depth", [&] { return focusIn(main) == depth && textOf(depth) == text; });
}

void User::plant(const std::string& fault, std::size_t step) {
    // The temporary stream closes at the end of the statement, so the fault is on disk before the
    // server can look for it.
    std::ofstream{standin::faultFile()} << fault << ' ' << step;
}

Steps User::finishedConversation() {
    // Neither condition will do alone: the journal also exists while the server runs, and no
    // server runs before it has started either.
    waitUntil("a server has come and gone",
              [] { return std::filesystem::exists(standin::journalFile()) && !isRunning(serverName); });
    Steps steps = linesOf(standin::journalFile());
    std::filesystem::remove(standin::journalFile());
    return steps;
}

bool User::noServerWasStarted() {
    return !isRunning(serverName) && !std::filesystem::exists(standin::journalFile());
}

} // namespace support
