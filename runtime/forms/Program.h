// The program's life: its start, its message loop and its end.
#pragma once

#include "runtime/forms/Form.h"

#include <functional>
#include <memory>
#include <string>

namespace runtime {

/// Shows the main form and handles events until the last form is unloaded or endProgram is called. Returns
/// the exit code. The title is for the message box of a failure that comes before there is a form.
int runProgram(const wchar_t* title, const std::function<std::unique_ptr<Form>()>& createMainForm);

/// No std::exception, so that nothing on its way out takes it for a failure.
struct ProgramEnd {};

/// Leaves the running handler, releasing what it holds, and ends the program. No form is asked to close.
[[noreturn]] void endProgram();

/// The folder that holds the program's file.
std::wstring programFolder();

} // namespace runtime
