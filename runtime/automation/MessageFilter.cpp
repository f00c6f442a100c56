#include "runtime/automation/MessageFilter.h"

namespace runtime {
namespace {

constexpr DWORD retryPauseMs = 250;
constexpr DWORD patienceMs = 2 * 60 * 1000;

// The calls that come straight after one was given up are its clean-up. The user is waiting to be told, and
// must not wait the full time again for each of them.
constexpr DWORD straightAfterMs = 1000;
constexpr DWORD cleanUpPatienceMs = 5000;

bool isInput(UINT id) {
    return (id >= WM_KEYFIRST && id <= WM_KEYLAST) || (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST) ||
           (id >= WM_NCMOUSEMOVE && id <= WM_NCXBUTTONDBLCLK);
}

} // namespace

MessageFilter::MessageFilter() {
    // This fails only outside a single-threaded apartment.
    CoRegisterMessageFilter(this, previous.GetAddressOf());
}

MessageFilter::~MessageFilter() {
    CoRegisterMessageFilter(previous.Get(), nullptr);
}

HRESULT MessageFilter::QueryInterface(REFIID id, void** object) {
    const bool known = id == IID_IUnknown || id == IID_IMessageFilter;
    *object = known ? static_cast<IMessageFilter*>(this) : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

DWORD MessageFilter::HandleInComingCall(DWORD /*callType*/, HTASK /*caller*/, DWORD /*elapsedMs*/,
                                        LPINTERFACEINFO /*call*/) {
    return SERVERCALL_ISHANDLED;
}

// A server says "retry later" while it is loading or working. Without a filter the call would just fail.
DWORD MessageFilter::RetryRejectedCall(HTASK /*callee*/, DWORD elapsedMs, DWORD rejection) {
    const ULONGLONG now = GetTickCount64();
    const bool isCleanUp = gaveUpAt && now < *gaveUpAt + straightAfterMs + elapsedMs;
    if (rejection == SERVERCALL_RETRYLATER && elapsedMs < (isCleanUp ? cleanUpPatienceMs : patienceMs)) {
        return retryPauseMs;
    }
    gaveUpAt = now;
    return static_cast<DWORD>(-1);
}

DWORD MessageFilter::MessagePending(HTASK /*callee*/, DWORD /*elapsedMs*/, DWORD /*nesting*/) {
    repaintAndDropInput();
    return PENDINGMSG_WAITDEFPROCESS;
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
