/*
 * Answers COM calls from the table of members. Factory makes an application object with a new
 * Conversation, and the objects reached from there share it, and with it the hooks and the
 * session. Creations, calls, first narrowings and releases are each put to hooks.onStep as a line
 * of text, and an exception from there makes the step fail, except for a release. The Conversation
 * goes with its last object, and then reports the end if the session was told to quit.
 */
#include "standin/Objects.h"

#include "standin/Session.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace standin {
namespace {

using Microsoft::WRL::ComPtr;

/// IUnknown for a heap object with one interface. Its first ComPtr makes its first reference.
template <typename Interface>
class Counted : public Interface {
public:
    virtual ~Counted() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        // alsoAnswersFor may report a step, so it is asked last, once the two plain interfaces are
        // ruled out.
        if (id != IID_IUnknown && id != __uuidof(Interface) && !alsoAnswersFor(id)) {
            return E_NOINTERFACE;
        }
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references)); }

    STDMETHODIMP_(ULONG) Release() override {
        // Kept in a local variable, because references is gone after the delete.
        const LONG left = InterlockedDecrement(&references);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

private:
    virtual bool alsoAnswersFor(REFIID /*id*/) { return false; }

    LONG references = 0;
};

/// Shared by the objects of one session, and gone with the last of them.
struct Conversation {
    explicit Conversation(Hooks serverHooks) : hooks{std::move(serverHooks)} {}
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    // Like Solid Edge, the stand-in outlives a client that only lets go of it.
    ~Conversation() {
        if (session.wasToldToQuit()) {
            hooks.onFinished();
        }
    }

    Hooks hooks;
    Session session;
};

bool argumentsFit(const Member& member, const DISPPARAMS& given) {
    if (member.argument == VT_EMPTY) {
        return given.cArgs == 0;
    }
    const auto name = given.cNamedArgs == 0 ? std::nullopt : std::optional{*given.rgdispidNamedArgs};
    // To put a depth takes one VT_R8 named DISPID_PROPERTYPUT; the same number passed by position
    // does not fit.
    return given.cArgs == 1 && given.rgvarg->vt == member.argument && name == member.argumentName;
}

// The end of a step's text, as in "Models.Item(1)". A type not listed, such as the string for
// Open, adds nothing, and neither does a missing argument.
std::string describe(const VARIANT& argument) {
    switch (argument.vt) {
    case VT_I2:
        return '(' + std::to_string(argument.iVal) + ')';
    case VT_I4:
        return '(' + std::to_string(argument.lVal) + ')';
    case VT_R8:
        return '(' + exactText(argument.dblVal) + ')';
    case VT_BOOL:
        return argument.boolVal == VARIANT_TRUE ? "(True)" : "(False)";
    default:
        return "";
    }
}

// The message travels in the EXCEPINFO, whose string the caller has to free. A caller that passed
// none gets the bare result code.
HRESULT report(const std::exception& error, EXCEPINFO* exception) {
    if (exception) {
        const std::string_view text = error.what();
        *exception = {};
        exception->bstrDescription = SysAllocString(std::wstring{text.begin(), text.end()}.c_str());
        exception->scode = E_FAIL;
    }
    return DISP_E_EXCEPTION;
}

class Object final : public Counted<IDispatch> {
public:
    Object(const Role& ownRole, std::shared_ptr<Conversation> ownConversation)
        : role{ownRole}, conversation{std::move(ownConversation)} {}

    // The body runs before the members are destroyed, so the last release is reported ahead of
    // onFinished.
    ~Object() override { allows(std::string{"release "} + role.name); }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** /*info*/) override {
        return E_NOTIMPL;
    }

    // Names are not resolved, so a client has to call by dispatch id.
    STDMETHODIMP GetIDsOfNames(REFIID /*reserved*/, LPOLESTR* /*names*/, UINT /*count*/, LCID /*locale*/,
                               DISPID* /*ids*/) override {
        return E_NOTIMPL;
    }

    // An unknown member or an argument that does not fit is refused before any step is reported.
    // Exceptions from then on become DISP_E_EXCEPTION, as none may cross a COM call.
    STDMETHODIMP Invoke(DISPID id, REFIID /*reserved*/, LCID /*locale*/, WORD kind, DISPPARAMS* given,
                        VARIANT* result, EXCEPINFO* exception, UINT* /*badArgument*/) override {
        const auto* member = std::ranges::find_if(members, [&](const Member& candidate) {
            return candidate.owner == &role && candidate.id == id && candidate.kind == kind;
        });
        if (member == members.end()) {
            return DISP_E_MEMBERNOTFOUND;
        }
        if (!argumentsFit(*member, *given)) {
            return DISP_E_TYPEMISMATCH;
        }
        try {
            answer(*member, given->cArgs == 0 ? VARIANT{} : *given->rgvarg, result);
            return S_OK;
        } catch (const std::exception& error) {
            return report(error, exception);
        }
    }

private:
    // Marshalling asks more than once; only the first time is a step.
    bool alsoAnswersFor(REFIID id) override {
        if (id != interfaceOf(role)) {
            return false;
        }
        // A permission is remembered but a refusal is not, so the next request asks the hook
        // again.
        narrowed = narrowed || allows(std::string{"narrow "} + role.name);
        return narrowed;
    }

    // For callers that cannot let an exception out: a destructor and QueryInterface. A hook may
    // throw only what derives from std::exception, as anything else ends the program here.
    bool allows(const std::string& step) const noexcept {
        try {
            conversation->hooks.onStep(step);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // The order matters: a hook that throws leaves the session untouched, and a number is read
    // only after the effect has been applied.
    void answer(const Member& member, const VARIANT& argument, VARIANT* result) const {
        conversation->hooks.onStep(std::string{role.name} + '.' + member.name + describe(argument));
        // In the table only the Item members take a VT_I2, and each collection has a single item,
        // counted from 1.
        if (argument.vt == VT_I2 && argument.iVal != 1) {
            throw std::runtime_error{"There is no such item."};
        }
        conversation->session.apply(member.effect, argument);

        if (result && member.object) {
            // A new object has no references yet. The ComPtr makes the first, and Detach hands it
            // to the caller without releasing it.
            result->pdispVal = ComPtr<IDispatch>{new Object{*member.object, conversation}}.Detach();
            result->vt = VT_DISPATCH;
        } else if (result && member.number) {
            result->dblVal = conversation->session.part().get(member.number);
            result->vt = VT_R8;
        }
    }

    const Role& role;
    std::shared_ptr<Conversation> conversation;
    bool narrowed = false;
};

class Factory final : public Counted<IClassFactory> {
public:
    explicit Factory(Hooks serverHooks) : hooks{std::move(serverHooks)} {}

    STDMETHODIMP CreateInstance(IUnknown* /*outer*/, REFIID id, void** object) override {
        *object = nullptr;
        try {
            hooks.onStep("create");
            const ComPtr<IDispatch> created = new Object{application, std::make_shared<Conversation>(hooks)};
            // created holds its own reference meanwhile, so if the interface is refused the new
            // object is deleted on return.
            return created->QueryInterface(id, object);
        } catch (const std::exception&) {
            // A refused creation leaves no Conversation that could report the end later.
            hooks.onFinished();
            return CO_E_SERVER_EXEC_FAILURE;
        }
    }

    STDMETHODIMP LockServer(BOOL /*lock*/) override { return S_OK; }

private:
    // Copied into a new Conversation at each creation, so two application objects share no
    // session.
    Hooks hooks;
};

} // namespace

ComPtr<IClassFactory> makeFactory(Hooks hooks) {
    return new Factory{std::move(hooks)};
}

} // namespace standin
