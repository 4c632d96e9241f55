#include "GameData/Weight.h"

#include "VimbaFramework/Util/IntRange.h"
#include "VimbaFramework/Util/VXHelper.h"

int Weight::GetWeightIndex(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    // Weights whose total passes the int range are held to it rather than
    // wrapping into a negative total.
    std::vector<WeightRegion> regions(weights.size());
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        regions[i].low = vimbaFramework::saturatingAdd(sum, 1);
        sum = vimbaFramework::saturatingAdd(sum, weights[i] > 0 ? weights[i] : 0);
        regions[i].high = sum;
    }
    if (sum < 1) return -1;
    const int d = VXHelper::getInstance()->randomI(1, sum);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].low <= d && d <= regions[i].high) return static_cast<int>(i);
    }
    return -1;
}
