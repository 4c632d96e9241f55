// One seed of the garden's seed tray: the seed's picture, count and shortened
// name, the press animation, and the picture dragged over the garden when the
// player lifts the seed out of the tray. It takes touches only through the tray.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class TextWidget;
class Touch;
} // namespace engine

class SeedInfo;

class SeedNode : public engine::Node {
public:
    static constexpr const char* kLayoutFile = "csb/seed_sow.csb";

    // Null when the seed has no record or its count is below 1.
    static SeedNode* create(int seedId);
    ~SeedNode() override;
    void onEnterTransitionDidFinish() override;

    using engine::Node::init;
    bool init(int seedId);
    // Shows the seed's current count.
    void refresh();
    // The bookkeeping of one seed sown on the plot: mission, achievement and
    // count. The count's decrease is first owed ("sow_<plot>") in the one
    // write of the mission and the achievement (with whatever the caller set
    // before, unflushed), then made in the database, so a kill repeats or loses
    // none of it. False, with nothing changed, when no seed is left.
    bool comsumed(int plotId);

    void onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);
    void onTouchedAnimation();
    void cancleAnimation();

    int getSeedId() const { return _seedId; }
    // Null until the seed was first dragged out.
    engine::Sprite* getDragPicture() const { return _dragPicture.get(); }

    // The name as the tray shows it: in Chinese the last 6 bytes dropped, in
    // other languages at most 12 bytes, cut at a character boundary.
    static std::string shortName(const std::string& name, const std::string& languageCode);

protected:
    SeedNode() = default;

private:
    bool holds(engine::Touch* touch) const;

    int _seedId = -1;
    engine::RefPtr<engine::Sprite> _dragPicture;
    SeedInfo* _seedInfo = nullptr;
    engine::TextWidget* _countText = nullptr;
};
