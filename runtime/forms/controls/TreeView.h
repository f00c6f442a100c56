// A tree of nodes with pictures, found by key.
#pragma once

#include "runtime/forms/controls/ImageList.h"

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class TreeView : public Control {
public:
    TreeView(Form& parent, const Bounds& bounds, const ImageList& imageList, Twips indentation);

    void clear();

    /// Adds a collapsed node as the last child of its parent, or at the top level when that key is empty.
    void addNode(std::wstring_view parentKey, const std::wstring& key, std::wstring caption,
                 std::wstring_view imageKey);

    /// Of every node, in the order added.
    const std::vector<std::wstring>& keys() const { return nodeKeys; }

    /// Fails for a key that is not there.
    void setExpanded(std::wstring_view key, bool expanded);

private:
    HTREEITEM itemOf(std::wstring_view key) const;

    const ImageList& images;
    std::vector<std::wstring> nodeKeys;
    std::vector<HTREEITEM> items; ///< In step with nodeKeys.
};

} // namespace runtime
