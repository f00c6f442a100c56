// Puts a class factory in this process in the place of the stand-in server, which is slow to start.
#pragma once

#include "runtime/automation/Apartment.h"
#include "standin/Objects.h"

#include <objbase.h>

#include <stdexcept>

namespace support {

class LocalClass {
public:
    explicit LocalClass(IClassFactory* factory) {
        CLSID registered{};
        if (FAILED(CLSIDFromProgID(standin::programmaticId, &registered)) || registered != standin::classId) {
            throw std::runtime_error{"the stand-in is not registered; run the tests with scripts/test"};
        }
        CoRegisterClassObject(registered, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration);
    }

    ~LocalClass() { CoRevokeClassObject(registration); }

    LocalClass(const LocalClass&) = delete;
    LocalClass& operator=(const LocalClass&) = delete;

private:
    runtime::Apartment apartment;
    DWORD registration = 0;
};

} // namespace support
