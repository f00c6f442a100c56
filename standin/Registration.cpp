#include "standin/Registration.h"

#include "standin/ObjectModel.h"
#include "standin/Objects.h"

#include <oleauto.h>

#include <array>
#include <filesystem>
#include <stdexcept>

namespace standin {
namespace {

using Microsoft::WRL::ComPtr;

constexpr GUID libraryId{0x7f3b6c53, 0x1d94, 0x4e0a, {0x9b, 0x6e, 0x52, 0xc8, 0x0d, 0x47, 0xa1, 0x3f}};

void check(HRESULT result) {
    if (FAILED(result)) {
        throw std::runtime_error{"registration failed with error " + std::to_string(result)};
    }
}

bool runsUnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::filesystem::path ownFile() {
    std::array<wchar_t, 4096> file{};
    GetModuleFileNameW(nullptr, file.data(), file.size());
    return file.data();
}

void setClassKey(const std::wstring& key, const std::wstring& value) {
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(), bytes);
    check(HRESULT_FROM_WIN32(status));
}

/// COM carries a dispatch interface between processes only if a type library describes it. Empty entries do.
void registerInterfaces(const std::filesystem::path& libraryFile) {
    ComPtr<ICreateTypeLib2> library;
    check(CreateTypeLib2(SYS_WIN64, libraryFile.c_str(), library.GetAddressOf()));
    check(library->SetGuid(libraryId));
    check(library->SetVersion(1, 0));
    check(library->SetName(std::wstring{L"Standin"}.data()));
    for (const Role* role : roles) {
        const std::string_view name = role->name;
        ComPtr<ICreateTypeInfo> entry;
        check(library->CreateTypeInfo(std::wstring{name.begin(), name.end()}.data(), TKIND_DISPATCH,
                                      entry.GetAddressOf()));
        check(entry->SetGuid(interfaceOf(*role)));
        check(entry->LayOut());
    }
    check(library->SaveAllChanges());

    ComPtr<ITypeLib> saved;
    check(LoadTypeLibEx(libraryFile.c_str(), REGKIND_REGISTER, saved.GetAddressOf()));
}

} // namespace

void registerServer() {
    if (!runsUnderWine()) {
        throw std::runtime_error{"it registers itself only under Wine, never in the place of Solid Edge"};
    }
    std::array<wchar_t, 39> classText{};
    StringFromGUID2(classId, classText.data(), classText.size());
    const std::wstring classKey = std::wstring{L"CLSID\\"} + classText.data();

    setClassKey(std::wstring{programmaticId} + L"\\CLSID", classText.data());
    setClassKey(classKey + L"\\LocalServer32", L'"' + ownFile().wstring() + L'"');
    registerInterfaces(ownFile().replace_extension("tlb"));
}

} // namespace standin
