/*
 * Lets callers name nodes by key while the native tree works with item handles. Two parallel
 * vectors connect them: addNode appends to both once the control has accepted the node, clear
 * empties both together, and itemOf finds a key's position in one to read the handle from the
 * other.
 */
#include "runtime/forms/controls/TreeView.h"

#include "runtime/Failure.h"

#include <algorithm>

namespace runtime {

TreeView::TreeView(Form& parent, const Bounds& bounds, const ImageList& imageList, Twips indentation)
    : Control{parent,
              {.windowClass = WC_TREEVIEWW,
               .style = WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_NOTOOLTIPS,
               .extendedStyle = WS_EX_CLIENTEDGE},
              bounds},
      images{imageList} {
    // The control only borrows the list, so the ImageList has to outlive the tree.
    send(TVM_SETIMAGELIST, TVSIL_NORMAL, images.handle());
    send(TVM_SETINDENT, static_cast<WPARAM>(screen::toPixels(indentation)));
}

void TreeView::clear() {
    send(TVM_DELETEITEM, 0, TVI_ROOT);
    nodeKeys.clear();
    items.clear();
}

void TreeView::addNode(std::wstring_view parentKey, const std::wstring& key, std::wstring caption,
                       std::wstring_view imageKey) {
    TVINSERTSTRUCTW node{};
    // A parent has to be added before its children; otherwise itemOf throws here, before anything
    // is inserted.
    node.hParent = parentKey.empty() ? TVI_ROOT : itemOf(parentKey);
    node.hInsertAfter = TVI_LAST;
    node.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    node.item.pszText = caption.data();
    node.item.iImage = images.indexOf(imageKey);
    // The control keeps a separate picture for a selected node, and left at zero it would be the
    // list's first one.
    node.item.iSelectedImage = node.item.iImage;

    const LRESULT item = checked(send(TVM_INSERTITEMW, 0, &node), L"A tree could not be filled.");
    items.push_back(reinterpret_cast<HTREEITEM>(item));
    nodeKeys.push_back(key);
}

void TreeView::setExpanded(std::wstring_view key, bool expanded) {
    // Has to be read before the expansion, which may scroll the tree.
    const LRESULT topNode = send(TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE);
    send(TVM_EXPAND, expanded ? TVE_EXPAND : TVE_COLLAPSE, itemOf(key));
    if (expanded) {
        // The control scrolls to the new children, and would show only the end of a tree opened whole.
        send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, topNode);
    }
}

HTREEITEM TreeView::itemOf(std::wstring_view key) const {
    // Among equal keys the one added first is found.
    const auto found = std::ranges::find(nodeKeys, key);
    if (found == nodeKeys.end()) {
        throw Failure{L"The tree has no node \"" + std::wstring{key} + L"\"."};
    }
    return items[static_cast<std::size_t>(found - nodeKeys.begin())];
}

} // namespace runtime
