// The amount popup "csb/get.csb": a gained amount with its icon, shown on the
// running scene and removed at the last frame of its "in". The game data shows
// gained experience with it, the screens gained gold, diamonds and seeds.
//
//   AmountPopup::Options options;
//   options.hidden = {AmountPopup::kSeedIcon, AmountPopup::kExpIcon};
//   options.icon = AmountPopup::kGoldIcon;        // its picture replaced by options.picture
//   options.picture = "ui/plant/currency/gold.png";
//   AmountPopup::show(amount, options);
#pragma once

#include <string>
#include <vector>

#include "VimbaFramework/LayerBase/PopupFlow.h"

class AmountPopup {
public:
    static constexpr const char* kLayoutFile = "csb/get.csb";
    // The layout's three sprites; a popup hides those it does not need.
    static constexpr const char* kSeedIcon = "seed_icon";
    static constexpr const char* kExpIcon = "exp_icon";
    static constexpr const char* kGoldIcon = "gold";

    struct Options {
        // Sprites hidden.
        std::vector<const char*> hidden;
        // The sprite whose picture becomes picture (left as laid out when
        // either is empty).
        const char* icon = nullptr;
        std::string picture;
        int zOrder = PopupFlow::kTopZOrder;
        // Sized to the visible size and laid out again once on the scene.
        bool fitToVisibleSize = false;
    };

    // Adds the popup to the running scene with its text "quantity" set to the
    // amount in decimal and plays "in". Null without a running scene (logged)
    // or a layout.
    static engine::Node* show(int amount, const Options& options);
};
