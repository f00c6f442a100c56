/*
 * Loads one bitmap for each key, brings it to the common size around its centre, and adds it to a
 * native image list in key order. A key's position in keys is therefore the index of its picture,
 * which is what indexOf returns.
 */
#include "runtime/forms/controls/ImageList.h"

#include "runtime/Failure.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr const wchar_t* imageFailure = L"A picture could not be prepared.";

HIMAGELIST createList(SIZE size) {
    return checked(ImageList_Create(size.cx, size.cy, ILC_COLOR24 | ILC_MASK, 0, 1), imageFailure);
}

Bitmap centreOf(const Bitmap& picture, SIZE size) {
    // CopyImage scales the picture to the wanted size; the unscaled original is then drawn over
    // it, and replaces those pixels wherever it reaches.
    Bitmap centre{static_cast<HBITMAP>(checked(
        CopyImage(picture.get(), IMAGE_BITMAP, size.cx, size.cy, LR_CREATEDIBSECTION), imageFailure))};
    const MemoryContext target{CreateCompatibleDC(nullptr)};
    SelectObject(target.get(), centre.get());
    const SIZE whole = sizeOf(picture);
    // A picture 20 pixels wide in a 16-pixel image starts at (16 - 20) / 2 = -2, and so loses two
    // pixels on either side.
    drawBitmap(target.get(), {(size.cx - whole.cx) / 2, (size.cy - whole.cy) / 2}, picture);
    return centre;
}

} // namespace

ImageList::ImageList(SIZE imagePixels, Colour mask, std::vector<std::wstring> imageKeys)
    : size{imagePixels}, keys{std::move(imageKeys)}, images{createList(imagePixels)} {
    for (const std::wstring& key : keys) {
        const Bitmap image = centreOf(loadBitmap(key.c_str()), imagePixels);
        checked(ImageList_AddMasked(handle(), image.get(), RGB(mask.red, mask.green, mask.blue)) >= 0,
                imageFailure);
    }
}

int ImageList::indexOf(std::wstring_view key) const {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) {
        throw Failure{L"There is no picture \"" + std::wstring{key} + L"\"."};
    }
    return static_cast<int>(found - keys.begin());
}

} // namespace runtime
