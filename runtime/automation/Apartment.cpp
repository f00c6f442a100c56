#include "runtime/automation/Apartment.h"

#include "runtime/Failure.h"
#include "runtime/Win32.h"

#include <objbase.h>

#include <optional>

namespace runtime {
namespace {

constexpr DWORD retryPauseMs = 250;
constexpr DWORD patienceMs = 2 * 60 * 1000;

// The calls that come straight after one was given up are its clean-up. The user is waiting to be told, and
// must not wait the full time again for each of them.
constexpr DWORD straightAfterMs = 1000;
constexpr DWORD cleanUpPatienceMs = 5000;

class MessageFilter final : public IMessageFilter {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        const bool known = id == IID_IUnknown || id == IID_IMessageFilter;
        *object = known ? this : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }

    // The only instance is static.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP_(DWORD)
    HandleInComingCall(DWORD /*callType*/, HTASK /*caller*/, DWORD /*elapsedMs*/,
                       LPINTERFACEINFO /*call*/) override {
        return SERVERCALL_ISHANDLED;
    }

    // A server says "retry later" while it is loading or working. Without a filter the call would just fail.
    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK /*callee*/, DWORD elapsedMs, DWORD rejection) override {
        const ULONGLONG now = GetTickCount64();
        const bool isCleanUp = gaveUpAt && now < *gaveUpAt + straightAfterMs + elapsedMs;
        if (rejection == SERVERCALL_RETRYLATER && elapsedMs < (isCleanUp ? cleanUpPatienceMs : patienceMs)) {
            return retryPauseMs;
        }
        gaveUpAt = now;
        return static_cast<DWORD>(-1);
    }

    STDMETHODIMP_(DWORD) MessagePending(HTASK /*callee*/, DWORD /*elapsedMs*/, DWORD /*nesting*/) override {
        repaintAndDropInput();
        return PENDINGMSG_WAITDEFPROCESS;
    }

private:
    std::optional<ULONGLONG> gaveUpAt;
};

MessageFilter messageFilter;

bool isInput(UINT id) {
    return (id >= WM_KEYFIRST && id <= WM_KEYLAST) || (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST) ||
           (id >= WM_NCMOUSEMOVE && id <= WM_NCXBUTTONDBLCLK);
}

} // namespace

Apartment::Apartment() {
    if (const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); FAILED(result)) {
        throw Failure{L"Windows' automation services could not be started."}.followedBy(
            describeError(result));
    }
    // This fails only outside a single-threaded apartment.
    CoRegisterMessageFilter(&messageFilter, nullptr);
}

Apartment::~Apartment() {
    CoRegisterMessageFilter(nullptr, nullptr);
    CoUninitialize();
}

void repaintAndDropInput() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam)); // That one is for the main loop.
            return;
        }
        if (!isInput(message.message)) {
            DispatchMessageW(&message);
        }
    }
}

} // namespace runtime
