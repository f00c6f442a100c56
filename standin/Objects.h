// The stand-in's COM objects.
#pragma once

#include <windows.h>

#include <unknwn.h>
#include <wrl/client.h>

#include <functional>
#include <string>

namespace standin {

constexpr const wchar_t* programmaticId = L"SolidEdge.Application";

/// The stand-in's own, not Solid Edge's.
constexpr CLSID classId{0x7f3b6c52, 0x1d94, 0x4e0a, {0x9b, 0x6e, 0x52, 0xc8, 0x0d, 0x47, 0xa1, 0x3f}};

struct Hooks {
    /// Hears of each step before it is taken, and refuses it by throwing a std::exception. The steps read
    /// "create", "narrow Cut", "Cut.PutDepth(0.005)" and "release Cut"; a release can't be refused.
    std::function<void(const std::string& step)> onStep;

    /// The last object is gone, and the server was told to quit or never came to be used.
    std::function<void()> onFinished = [] {};
};

/// Each object that it makes is the application object of a session of its own.
Microsoft::WRL::ComPtr<IClassFactory> makeFactory(Hooks hooks);

} // namespace standin
