// An out-of-process COM server that plays Solid Edge for one client. "standin /register" makes it known.
#include "standin/Objects.h"
#include "standin/Probe.h"
#include "standin/Registration.h"

#include <objbase.h>

#include <iostream>
#include <stdexcept>

namespace {

void serve() {
    standin::Probe probe;
    const auto factory = standin::makeFactory({.onStep = [&](const std::string& step) { probe.onStep(step); },
                                               .onFinished = [] { PostQuitMessage(0); }});
    DWORD registration = 0;
    if (FAILED(CoRegisterClassObject(standin::classId, factory.Get(), CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE,
                                     &registration))) {
        throw std::runtime_error{"its class could not be offered"};
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    CoRevokeClassObject(registration);
}

} // namespace

int main(int count, char** arguments) try {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string_view option = count == 2 ? arguments[1] : "";
    if (option == "/register") {
        standin::registerServer();
    } else if (option == "-Embedding") {
        serve();
    } else {
        throw std::runtime_error{"COM starts this server; its only option is /register"};
    }
    CoUninitialize();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "standin: " << error.what() << '\n';
    return EXIT_FAILURE;
}
