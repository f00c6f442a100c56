// Both conversations, whole and with each step failing, against the stand-in's objects in this process.
#include "partlink/OpenPart.h"

#include "runtime/Failure.h"
#include "tests/support/Conversations.h"
#include "tests/support/LocalClass.h"
#include "tests/support/Workshop.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using namespace support;

bool threadHasMessageFilter() {
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
    CoRegisterMessageFilter(nullptr, filter.GetAddressOf());
    CoRegisterMessageFilter(filter.Get(), nullptr);
    return filter.Get() != nullptr;
}

struct PartLink : testing::Test {
    static constexpr std::size_t never = std::numeric_limits<std::size_t>::max();

    partlink::Measurements read() const {
        partlink::OpenPart part{file};
        EXPECT_TRUE(part.hasClosedProfile());
        const partlink::Measurements measured = part.measure();
        part.saveAndClose();
        part.quit();
        return measured;
    }

    void write() const { partlink::writePocketDepth(file, 12.5); }

    /// Has the server refuse the steps from the first to the last, and returns the failure's message.
    std::wstring failureOf(const std::function<void()>& conversation, std::size_t first, std::size_t last) {
        heard.clear();
        refused = {first, last};
        try {
            conversation();
        } catch (const runtime::Failure& failure) {
            return failure.message();
        }
        ADD_FAILURE() << "no failure";
        return L"";
    }

    /// After the failed step come only: a close without saving if the part was open, a quit if the server
    /// was started, and releases, the last of them the application's.
    void expectCleanUpAfter(const Steps& conversation, std::size_t failed) const {
        Steps expected;
        if (failed > indexOf(conversation, "Documents.Open") && conversation[failed] != "Application.Quit") {
            expected.emplace_back("Document.Close(False)");
        }
        if (failed > 0) {
            expected.emplace_back("Application.Quit");
            EXPECT_EQ(heard.back(), "release Application");
        }
        Steps cleanUp{heard.begin() + static_cast<long>(failed) + 1, heard.end()};
        std::erase_if(cleanUp, [](const std::string& step) { return step.starts_with("release"); });
        EXPECT_EQ(cleanUp, expected);
    }

    void hear(const std::string& step) {
        const std::size_t index = heard.size();
        heard.push_back(step);
        if (!threadHasMessageFilter()) {
            unfiltered.push_back(step);
        }
        if (index >= refused.first && index <= refused.second) {
            throw std::runtime_error{"Refusal " + std::to_string(index) + '.'};
        }
    }

    Workshop workshop;
    std::filesystem::path file = workshop.makePart();
    Steps heard;
    Steps unfiltered;
    std::pair<std::size_t, std::size_t> refused{never, never};
    LocalClass registered{
        standin::makeFactory({.onStep = [this](const std::string& step) { hear(step); }}).Get()};
};

TEST_F(PartLink, ReadsMillimetresWithExactlyTheAgreedCalls) {
    workshop.makePart({.area = "0.0004", .depth = "0.005", .base = "0.02"});
    const partlink::Measurements measured = read();
    EXPECT_EQ(heard, reading);
    EXPECT_EQ(measured.areaMm2, 400);
    EXPECT_EQ(measured.depthMm, 5);
    EXPECT_EQ(measured.baseHeightMm, 20);
}

TEST_F(PartLink, WritesMetresWithExactlyTheAgreedCalls) {
    write();
    EXPECT_EQ(heard, writing);
    EXPECT_EQ(storedDepth(file), "0.0125");
}

TEST_F(PartLink, CleansUpWhicheverStepOfAReadFails) {
    for (const std::size_t step : indexesExcept(reading, {"release"})) {
        SCOPED_TRACE(reading[step]);
        failureOf([this] { read(); }, step, step);
        expectCleanUpAfter(reading, step);
    }
}

TEST_F(PartLink, CleansUpAndSavesNothingHalfDoneWhicheverStepOfAWriteFails) {
    for (const std::size_t step : indexesExcept(writing, {"release"})) {
        SCOPED_TRACE(writing[step]);
        failureOf([this] { write(); }, step, step);
        expectCleanUpAfter(writing, step);
        EXPECT_EQ(storedDepth(file), writing[step] == "Application.Quit" ? "0.0125" : "0.01");
    }
}

TEST_F(PartLink, ReportsTheFirstFailureWhenTheCleanUpFailsToo) {
    const std::size_t step = indexOf(writing, "Model.Recompute");
    EXPECT_EQ(failureOf([this] { write(); }, step, never),
              L"The model could not be brought up to date with the new depth.\r\n\r\nRefusal " +
                  std::to_wstring(step) + L".\r\n\r\nThe part has not been changed.");
    expectCleanUpAfter(writing, step);
}

TEST_F(PartLink, FiltersMessagesFromItsFirstCallToItsLastReleaseAndNoLonger) {
    EXPECT_FALSE(threadHasMessageFilter());
    read();
    EXPECT_FALSE(threadHasMessageFilter());
    for (const char* step : {"create", "Documents.Open", "Model.Recompute"}) {
        failureOf([this] { write(); }, indexOf(writing, step), indexOf(writing, step));
        EXPECT_FALSE(threadHasMessageFilter()) << step;
    }
    EXPECT_EQ(unfiltered, Steps{});
}

TEST_F(PartLink, FailsForAMeasurementTooLargeForMillimetres) {
    workshop.makePart({.area = "1e305"});
    EXPECT_THROW(read(), runtime::Failure);
}

} // namespace
