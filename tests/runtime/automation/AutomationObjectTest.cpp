// Answers that the stand-in never gives: other types, empty ones, and other ways to fail.
#include "runtime/automation/AutomationObject.h"

#include "runtime/Failure.h"
#include "tests/support/LocalClass.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using runtime::AutomationObject;

/// Gives one answer to every call, and is its own factory.
struct Parrot final : IDispatch, IClassFactory {
    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        // The class has two COM bases, each with its own table of methods, so a request for the
        // factory must get the address of that base. The other two interfaces share the IDispatch
        // base, which comes first.
        const bool known = id == IID_IUnknown || id == IID_IDispatch || id == IID_IClassFactory;
        *object = id == IID_IClassFactory ? static_cast<void*>(static_cast<IClassFactory*>(this)) : this;
        return known ? S_OK : E_NOINTERFACE;
    }
    // Nothing is counted, because the test fixture owns the object. A Release never deletes it.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    // Hands out the factory itself, so the test can change the answers of the very object that the
    // program code holds.
    STDMETHODIMP CreateInstance(IUnknown*, REFIID id, void** object) override {
        return QueryInterface(id, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // The member asked for is ignored. Answer and exception are both written whatever the outcome,
    // so callers have to pass room for both. The copy is a plain one that takes no reference.
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO* error,
                        UINT*) override {
        *result = answer;
        *error = exception;
        return outcome;
    }

    VARIANT answer{};
    EXCEPINFO exception{};
    HRESULT outcome = S_OK;
};

// Starts from a double and lets Windows convert it in place. A failed conversion is not reported
// here, so a caller that depends on the type has to check it.
VARIANT variantOf(double value, VARTYPE type = VT_R8) {
    VARIANT variant{};
    variant.vt = VT_R8;
    variant.dblVal = value;
    VariantChangeType(&variant, &variant, 0, type);
    return variant;
}

// The value stays zero, so for VT_DISPATCH, VT_UNKNOWN and VT_BSTR this is a null pointer of the
// right type.
VARIANT nothingOfType(VARTYPE type) {
    VARIANT variant{};
    variant.vt = type;
    return variant;
}

// Returns a text even if nothing is thrown, so that a missing failure shows up as a plain
// mismatch. Other exceptions pass through.
std::wstring failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const runtime::Failure& failure) {
        return failure.message();
    }
    return L"no failure";
}

struct Automation : testing::Test {
    // The order matters: the parrot has to be there before it is registered, and registered before
    // create looks for the class. Destruction runs the other way, so the parrot outlives both of
    // its users.
    Parrot parrot;
    support::LocalClass registered{&parrot};
    AutomationObject object = AutomationObject::create({standin::programmaticId, L"Parrot", L"Not created."});
    runtime::Member member{1, L"Not read."};
};

TEST_F(Automation, TakesANumberOfAnyType) {
    for (const VARENUM type : {VT_UI1, VT_I2, VT_I4, VT_I8, VT_R4, VT_R8, VT_CY, VT_DECIMAL}) {
        parrot.answer = variantOf(20, type);
        // Makes sure that the conversion took place. Otherwise the loop could test VT_R8 again and
        // again.
        ASSERT_EQ(parrot.answer.vt, type);
        EXPECT_EQ(object.getDouble(member), 20) << type;
        EXPECT_EQ(object.getInt32(member, {}), 20) << type;
    }
}

TEST_F(Automation, FailsForWhatIsNoFiniteNumber) {
    using Limits = std::numeric_limits<double>;
    // VT_EMPTY is the treacherous one, because the usual Windows conversion turns it into 0, which
    // would pass for a measured value.
    for (const VARIANT& answer :
         {nothingOfType(VT_EMPTY), nothingOfType(VT_NULL), nothingOfType(VT_DISPATCH), nothingOfType(VT_BSTR),
          variantOf(Limits::quiet_NaN()), variantOf(Limits::infinity())}) {
        parrot.answer = answer;
        EXPECT_THROW(object.getDouble(member), runtime::Failure) << answer.vt;
        EXPECT_THROW(object.getInt32(member, {}), runtime::Failure) << answer.vt;
    }
}

TEST_F(Automation, TakesOnlyAnObjectForAnObject) {
    // The right type is not enough: the first two hold null pointers and must fail like the empty
    // answer and the number.
    for (const VARIANT& answer :
         {nothingOfType(VT_DISPATCH), nothingOfType(VT_UNKNOWN), nothingOfType(VT_EMPTY), variantOf(1)}) {
        parrot.answer = answer;
        EXPECT_THROW(object.getObject(member), runtime::Failure) << answer.vt;
    }
    parrot.answer = nothingOfType(VT_UNKNOWN);
    // The cast chooses one of the two IUnknown bases, as the conversion would be ambiguous without
    // it.
    parrot.answer.punkVal = static_cast<IDispatch*>(&parrot);
    EXPECT_NO_THROW(object.getObject(member));
}

TEST_F(Automation, GivesTheBestReasonThatItHas) {
    const auto read = [&] { object.getDouble(member); };

    // Each step adds a better reason and keeps what was set before it: first the bare result of
    // the call, then the code inside the exception, then a description.
    parrot.outcome = RPC_E_CALL_REJECTED;
    EXPECT_THAT(failureOf(read), testing::StartsWith(L"Not read.\r\n\r\nParrot is busy"));

    parrot.outcome = DISP_E_EXCEPTION;
    parrot.exception.scode = E_ACCESSDENIED;
    EXPECT_THAT(failureOf(read), testing::EndsWith(L"(Error 0x80070005)"));

    // A server may put off filling in the exception until it is asked. The description appears
    // only if this function is called, and it then takes the place of the error code.
    parrot.exception.pfnDeferredFillIn = [](EXCEPINFO* exception) {
        exception->bstrDescription = SysAllocString(L"Told late.");
        return S_OK;
    };
    EXPECT_EQ(failureOf(read), L"Not read.\r\n\r\nTold late.");

    // No class is registered under this name, so create itself must fail, with its own opening
    // text and not that of a member.
    EXPECT_THAT(failureOf([] {
                    AutomationObject::create({L"Not.Installed", L"Nobody", L"Not created."});
                }),
                testing::StartsWith(L"Not created."));
}

} // namespace
