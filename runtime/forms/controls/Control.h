// What every control on a form has: a place, a font, the focus, and a way to raise its events.
#pragma once

#include "runtime/forms/Form.h"

namespace runtime {

struct Font {
    const wchar_t* face = L"MS Shell Dlg 2";
    float points = 8.25F;
    bool bold = false;
};

struct Colour {
    BYTE red;
    BYTE green;
    BYTE blue;
};

class Control : public Window {
public:
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setFocus();

protected:
    Control(Form& parent, const Creation& creation, const Bounds& bounds, const Font& font = {});

    Answer handleMessage(const Message& message) override;

    /// A message that the control sent to its form: WM_COMMAND, WM_NOTIFY or WM_CTLCOLORSTATIC.
    virtual Answer handleReflected(const Message& /*message*/) { return {}; }

    /// Whether the form's focus is here, or was when it last had one.
    bool isFocusedControl() const { return form.focusedControl == handle(); }

    /// For what the user asks for; dropped while another command of the form is under way.
    void raiseCommand(const Handler& handler) { form.runCommand(handler); }

    /// For what merely happens, also in the middle of a command.
    void raiseEvent(const Handler& handler) { form.runHandler(handler); }

private:
    friend class Form;
    friend class Frame;

    Form& form;
    Owned<HFONT, DeleteObject> fontHandle;
};

} // namespace runtime
