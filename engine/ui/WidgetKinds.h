// Type tests for the node kinds of layout files: each answers whether a node
// is of that kind and gives it as that kind, or null. A search by name with a
// wanted kind is `findAs<Button>(root, "btn_ok")`.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/PagePanel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Widget.h"

namespace engine {

// The node as a T, or null when it is null or of another kind.
template <class T>
T* nodeAs(Node* node) {
    return dynamic_cast<T*>(node);
}

// The first node of that name under root (root first, then depth first) as a
// T, or null when there is none or it is of another kind.
template <class T>
T* findAs(Node* root, const std::string& name) {
    return root ? dynamic_cast<T*>(root->findByName(name)) : nullptr;
}

inline bool isWidget(Node* n) { return nodeAs<Widget>(n) != nullptr; }
inline bool isButton(Node* n) { return nodeAs<Button>(n) != nullptr; }
inline bool isCheckBox(Node* n) { return nodeAs<CheckBox>(n) != nullptr; }
inline bool isTextWidget(Node* n) { return nodeAs<TextWidget>(n) != nullptr; }
inline bool isTextEntry(Node* n) { return nodeAs<TextEntry>(n) != nullptr; }
inline bool isEditBox(Node* n) { return nodeAs<EditBox>(n) != nullptr; }
inline bool isSlider(Node* n) { return nodeAs<Slider>(n) != nullptr; }
inline bool isProgressBar(Node* n) { return nodeAs<ProgressBar>(n) != nullptr; }
inline bool isImageWidget(Node* n) { return nodeAs<ImageWidget>(n) != nullptr; }
inline bool isPanel(Node* n) { return nodeAs<Panel>(n) != nullptr; }
inline bool isScrollPanel(Node* n) { return nodeAs<ScrollPanel>(n) != nullptr; }
inline bool isPagePanel(Node* n) { return nodeAs<PagePanel>(n) != nullptr; }

} // namespace engine
