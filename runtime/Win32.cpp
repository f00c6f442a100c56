/*
 * Puts Windows' error codes into words, and loads, measures and draws bitmaps. A failed call ends
 * in throwLastError, which sets the text from describeError under the caller's own sentence.
 */
#include "runtime/Win32.h"

#include "runtime/Failure.h"

#include <array>

namespace runtime {

std::wstring describeError(HRESULT error) {
    constexpr DWORD asOneLine =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    // Zero-filled, so that when Windows has no text for the error, the result is the code alone.
    std::array<wchar_t, 512> words{};
    FormatMessageW(asOneLine, nullptr, static_cast<DWORD>(error), 0, words.data(), words.size(), nullptr);

    std::array<wchar_t, 32> code{};
    wsprintfW(code.data(), L"(Error 0x%08lX)", error);
    return std::wstring{words.data()} + code.data();
}

void throwLastError(const wchar_t* failure) {
    // Read before anything else, since a later Windows call could overwrite it.
    const DWORD error = GetLastError();
    throw Failure{failure}.followedBy(describeError(HRESULT_FROM_WIN32(error)));
}

Bitmap loadBitmap(const wchar_t* name) {
    // With 0 for width and height, and no LR_DEFAULTSIZE, the picture keeps its own size.
    HANDLE image = LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    return Bitmap{static_cast<HBITMAP>(checked(image, L"A picture could not be loaded."))};
}

SIZE sizeOf(const Bitmap& bitmap) {
    BITMAP description{};
    GetObjectW(bitmap.get(), sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

void drawBitmap(HDC target, POINT corner, const Bitmap& bitmap) {
    const MemoryContext source{CreateCompatibleDC(target)};
    SelectObject(source.get(), bitmap.get());
    const SIZE size = sizeOf(bitmap);
    BitBlt(target, corner.x, corner.y, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
}

} // namespace runtime
