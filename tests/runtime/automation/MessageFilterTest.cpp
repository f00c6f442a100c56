// The message filter, called directly: Wine never asks it about a rejected call.
#include "runtime/automation/MessageFilter.h"

#include "runtime/automation/Apartment.h"

#include <gmock/gmock.h>

namespace {

TEST(MessageFilter, RetriesABusyServerForTwoMinutesButItsCleanUpOnlyForSeconds) {
    const runtime::Apartment apartment;
    runtime::MessageFilter registered;
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
    CoRegisterMessageFilter(nullptr, filter.GetAddressOf());
    ASSERT_NE(filter.Get(), nullptr);

    // An answer under 100 would mean "at once", and spin.
    const auto shortPause = testing::AllOf(testing::Ge(100U), testing::Le(1000U));
    constexpr auto giveUp = static_cast<DWORD>(-1);
    EXPECT_THAT(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), shortPause);
    EXPECT_THAT(filter->RetryRejectedCall(nullptr, 119'999, SERVERCALL_RETRYLATER), shortPause);
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 120'000, SERVERCALL_RETRYLATER), giveUp);

    EXPECT_THAT(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), shortPause);
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 5000, SERVERCALL_RETRYLATER), giveUp);

    Sleep(6200); // A call that began more than a second after that has the full time again.
    EXPECT_THAT(filter->RetryRejectedCall(nullptr, 5000, SERVERCALL_RETRYLATER), shortPause);
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), giveUp);
}

} // namespace
