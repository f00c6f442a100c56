// How the user-interface thread behaves while it waits for a server.
#pragma once

#include "runtime/Win32.h"

#include <objbase.h>
#include <wrl/client.h>

#include <optional>

namespace runtime {

/// For as long as it lives, the thread's outgoing COM calls keep the windows painted, drop keys and clicks,
/// and are tried again when a server is busy. Keep it no longer than a conversation: file dialogs, input
/// methods and screen readers make such calls too, and would lose what the user types.
class MessageFilter final : IMessageFilter {
public:
    MessageFilter();
    ~MessageFilter();

    MessageFilter(const MessageFilter&) = delete;
    MessageFilter& operator=(const MessageFilter&) = delete;

private:
    STDMETHODIMP QueryInterface(REFIID id, void** object) override;

    // COM holds it only while it is registered, which ends with the destructor.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP_(DWORD) HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override;
    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK, DWORD elapsedMs, DWORD rejection) override;
    STDMETHODIMP_(DWORD) MessagePending(HTASK, DWORD, DWORD) override;

    Microsoft::WRL::ComPtr<IMessageFilter> previous;
    std::optional<ULONGLONG> gaveUpAt;
};

/// Handles the messages that are waiting, but throws away keys and clicks. Kept for later, they would start
/// commands long after they were given, or dismiss a message before anyone has read it.
void repaintAndDropInput();

} // namespace runtime
