// The stand-in must be strict, or the tests that rest on it prove little.
#include "standin/Objects.h"

#include "runtime/Failure.h"
#include "runtime/automation/AutomationObject.h"
#include "tests/support/LocalClass.h"
#include "tests/support/Workshop.h"

#include <gtest/gtest.h>

namespace {

using runtime::AutomationObject;
using runtime::Failure;

constexpr std::int16_t first = 1;

runtime::Member id(long dispatchId) {
    return {dispatchId, L"Refused."};
}

struct Standin : testing::Test {
    support::Workshop workshop;
    std::filesystem::path file = workshop.makePart();
    support::LocalClass registered{
        standin::makeFactory({.onStep = [](const std::string& /*step*/) {}}).Get()};
    AutomationObject application = AutomationObject::create({standin::programmaticId, L"", L""});
    AutomationObject document =
        application.getObject(id(21)).getObject(id(6), runtime::TextByReference{file});
    AutomationObject models = document.getObject(id(24681));
    AutomationObject model = models.getObject(id(0), first);
    AutomationObject cut = model.getObject(id(10)).getObject(id(0), first);
};

TEST_F(Standin, RefusesWrongIdsKindsAndArguments) {
    EXPECT_THROW(application.getObject(id(22)), Failure);
    EXPECT_THROW(application.call(id(21)), Failure);
    EXPECT_THROW(application.getObject(id(21), first), Failure);
    EXPECT_THROW(models.getObject(id(0), 1.0), Failure);
    EXPECT_THROW(models.getObject(id(0), std::int16_t{2}), Failure);
    EXPECT_THROW(cut.getObject(id(8202)).getInt32(id(100), runtime::NamedInt32{.id = 1, .value = 1}),
                 Failure);
    EXPECT_THROW(document.call(id(6)), Failure);
    EXPECT_THROW(cut.narrow(L"{49852F7F-A403-11CE-818E-0800363A1E02}", L"A cut is no model."), Failure);
}

TEST_F(Standin, KeepsTheOldDepthUnlessClosedWithTrue) {
    cut.put(id(12299), 0.004);
    model.call(id(47));
    ASSERT_EQ(cut.getDouble(id(12299)), 0.004);
    document.call(id(6), false);
    application.call(id(40));
    EXPECT_EQ(support::storedDepth(file), "0.01");
}

} // namespace
