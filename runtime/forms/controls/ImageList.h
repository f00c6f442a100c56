// Pictures of one size for a toolbar or a tree, found by key.
#pragma once

#include "runtime/forms/controls/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class ImageList {
public:
    /// Each key names a bitmap resource. A picture larger than the image size loses its margin, because
    /// scaling would blur it. Pixels of the mask colour are transparent.
    ImageList(SIZE imagePixels, Colour mask, std::vector<std::wstring> imageKeys);

    HIMAGELIST handle() const { return images.get(); }
    SIZE imageSize() const { return size; }
    int indexOf(std::wstring_view key) const;

private:
    SIZE size;
    std::vector<std::wstring> keys;
    Owned<HIMAGELIST, ImageList_Destroy> images;
};

} // namespace runtime
