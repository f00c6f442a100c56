// A top-level window of fixed size, and the one place where events enter the program.
#pragma once

#include "runtime/forms/Menu.h"
#include "runtime/forms/Window.h"

namespace runtime {

enum class MessageStyle : UINT {
    plain = MB_OK,
    yesNo = MB_YESNO,
    exclamation = MB_ICONEXCLAMATION,
    information = MB_ICONINFORMATION,
};

enum class MessageAnswer { ok = IDOK, yes = IDYES, no = IDNO };

/// Controls are members of the derived class. The order in which they are declared is their tab order, and
/// their order from front to back.
class Form : public Window {
public:
    enum class Border {
        fixedSingle, ///< A title bar with the program's icon and only a close box.
        none,        ///< No task-bar button either.
    };

    struct Settings {
        const wchar_t* caption;
        Twips clientWidth;
        Twips clientHeight;
        Border border = Border::fixedSingle;
        bool hasMenuBar = false;
        const wchar_t* backgroundPicture = nullptr;
    };

    explicit Form(const Settings& settings);
    ~Form() override;

    /// Shows the form and brings it to the front.
    void show();
    void hide();

    /// Discards the window. The program ends with its last form.
    void unload();
    bool isLoaded() const { return handle() != nullptr; }

    void centreOnScreen();

    /// Modal, and titled with the form's caption. Only a new press of a key answers it, never a held one.
    MessageAnswer messageBox(const std::wstring& message, MessageStyle style) const;

    /// A click on the form's own surface.
    void onClick(Handler handler) { click = std::move(handler); }

    /// Takes the place of unloading when the user or the window system closes the form.
    void onClose(Handler handler) { close = std::move(handler); }

    /// Sees a key or a click before any control does. True when that was the end of it.
    static bool interceptInput(MSG& message);

private:
    friend class Control;
    friend class Hourglass;
    friend class Menu;

    Answer handleMessage(const Message& message) override;
    static Answer reflect(HWND control, const Message& message);
    void clickSurface();
    void paintBackgroundPicture();

    /// Runs a handler and shows its failure, if it has one.
    void runHandler(const Handler& handler) const noexcept;

    /// The same, unless another command is under way: messages keep coming while a command waits for a
    /// dialog or for a server.
    void runCommand(const Handler& handler) noexcept;

    MenuBar menuBar;
    Bitmap backgroundPicture;
    Handler click;
    Handler close = [this] { unload(); };
    HWND focusedControl = nullptr;
    bool commandUnderWay = false;
    bool showsHourglass = false;
    bool mousePressed = false;
};

} // namespace runtime
