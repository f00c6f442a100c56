// The entry point.
#include "runtime/forms/Program.h"
#include "ui/Form1.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    return runtime::runProgram(ui::Form1::caption, [] { return std::make_unique<ui::Form1>(); });
}
