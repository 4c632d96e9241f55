// The rate-the-game prompt. For now only its entry: the garden's summon
// result asks it to show itself, and it decides on its own conditions.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

class RatingGuideLayer : public StudioLayer {
public:
    static constexpr int kZOrder = 100;

    // Shows the prompt in the parent when its conditions hold; null when it
    // shows nothing. Until the prompt is built it never shows.
    static RatingGuideLayer* showInNode(engine::Node* parent, int kind);

protected:
    RatingGuideLayer() = default;
};
