// Base of every screen and popup: loads one layout file into the interface
// layer, sizes it to the screen, wires its buttons and check boxes to the
// overridable handlers and runs the file's timeline on the layout's root.
#pragma once

#include <string>
#include <type_traits>

#include "VimbaFramework/LayerBase/CFLayer.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

class StudioLayer : public CFLayer {
public:
    // Layout root in the interface layer: z-order and tag.
    static constexpr int kRootZOrder = 100;
    static constexpr int kRootTag = 0;

    // A plain layer set up by initWithCSBFile; null when the base cannot init.
    static StudioLayer* createWithCSB(const std::string& path);
    // A plain layer set up by initWithFile (older widget files).
    static StudioLayer* create(const std::string& path);

    ~StudioLayer() override;
    void onEnter() override;
    void onExit() override;

    // CFLayer::init, the layout's tree as root (sized to SCREEN_SIZE, laid
    // out, wired), its timeline running on the root. False only when the
    // base cannot init; a file that loads nothing leaves the root null.
    bool initWithCSBFile(const std::string& path);
    // CFLayer::init and an older widget file as root: no resizing, wiring or timeline.
    bool initWithFile(const std::string& path);

    // First call: a sprite centred on the screen in the background layer;
    // later calls swap its picture.
    void setBackground(const std::string& path);

    // Every button in the tree from node (node first, depth first) gets the
    // callback as touch listener, or this layer's onClick when it is empty.
    void setClickForBtns(engine::Node* node, engine::WidgetTouchCallback callback);
    // The same for check boxes, with onCBClick as the default.
    void setClickForCheckBoxs(engine::Node* node, engine::WidgetEventCallback callback);
    // Only the direct children of node that are buttons.
    void setBtnClickCall(engine::Node* node, engine::WidgetTouchCallback callback);
    // The check box of that name under the root plays the click-sound hook on every event.
    void setMusicClick(const std::string& name);
    // The check box of that name gets a listener that does nothing.
    void setMusicClick(const std::string& name, const std::string& otherName);

    // The click-sound hook: looks for "<name>_Audio" under the node and its
    // audio component of that name; the screens play their own sounds.
    void playEffectByNode(engine::Node* node);

    engine::Node* getRootNode() const { return _rootNode; }
    engine::Timeline* getTimeline() const { return _timeline.get(); }

    // The first node of that name under root (root first, then depth first)
    // as T (a pointer type, findViewByName<engine::Button*>), or null when
    // root is null or the node absent or of another kind. A non empty
    // callback becomes the touch listener of a found widget. The helper
    // singleton's search, and the one every screen finds its widgets with.
    template <typename T>
    static T findViewByName(engine::Node* root, const std::string& name,
                            const engine::WidgetTouchCallback& callback = nullptr) {
        static_assert(std::is_pointer_v<T>, "findViewByName takes a pointer type");
        return VXHelper::getInstance()->findViewByName<std::remove_pointer_t<T>>(root, name, callback);
    }

    // Every touch event of a wired button: onButtonClick, then after an
    // ended touch the click-sound hook.
    virtual void onClick(engine::Ref* sender, int type);
    // Every event of a wired check box: onCheckBoxClick, then the hook.
    virtual void onCBClick(engine::Ref* sender, int type);
    // Touch types 0 began, 1 moved, 2 ended, 3 cancelled; screens act on 2.
    virtual void onButtonClick(engine::Ref* sender, int type);
    // Check-box types 0 selected, 1 unselected (the box already changed).
    virtual void onCheckBoxClick(engine::Ref* sender, int type);

protected:
    StudioLayer() = default;

    // The layout's tree, a child of the interface layer; null when none loaded.
    engine::Node* _rootNode = nullptr;
    // Made by the first setBackground.
    engine::Sprite* _bgSprite = nullptr;
    // The layout's timeline running on the root, or null.
    engine::RefPtr<engine::Timeline> _timeline;
};
