/*
 * Ties COM's single-threaded apartment to an object's life; a constructor that throws skips the
 * destructor, so CoUninitialize only follows a successful start.
 */
#include "runtime/automation/Apartment.h"

#include "runtime/Failure.h"
#include "runtime/Win32.h"

#include <objbase.h>

namespace runtime {

Apartment::Apartment() {
    if (const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); FAILED(result)) {
        throw Failure{L"Windows' automation services could not be started."}.followedBy(
            describeError(result));
    }
}

Apartment::~Apartment() {
    CoUninitialize();
}

} // namespace runtime
