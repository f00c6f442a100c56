// The Windows headers, owners for Windows' handles, and Windows' errors as failures.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <type_traits>

namespace runtime {

template <auto destroy>
struct Destroyer {
    template <typename Handle>
    void operator()(Handle handle) const noexcept {
        destroy(handle);
    }
};

template <typename Handle, auto destroy>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Destroyer<destroy>>;

using Bitmap = Owned<HBITMAP, DeleteObject>;
using MemoryContext = Owned<HDC, DeleteDC>;

/// Windows' own words for an error, with its code.
std::wstring describeError(HRESULT error);

/// Throws a Failure of this sentence and the thread's last error.
[[noreturn]] void throwLastError(const wchar_t* failure);

/// Passes on the result of a call that gives zero or null when it fails.
template <typename Result>
Result checked(Result result, const wchar_t* failure) {
    if (!result) {
        throwLastError(failure);
    }
    return result;
}

/// One of the program's bitmap resources.
Bitmap loadBitmap(const wchar_t* name);

SIZE sizeOf(const Bitmap& bitmap);

/// Unscaled, with its top-left corner at the given point.
void drawBitmap(HDC target, POINT corner, const Bitmap& bitmap);

} // namespace runtime
