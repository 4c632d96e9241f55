#include "GameData/Weight.h"

#include <climits>

#include "VimbaFramework/Util/VXHelper.h"

int Weight::GetWeightIndex(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    // The bounds are summed in 64 bits: weights whose total passes the int
    // range are held to it rather than wrapping into a negative total.
    std::vector<WeightRegion> regions(weights.size());
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const long long low = sum + 1;
        sum += weights[i] > 0 ? weights[i] : 0;
        if (sum > INT_MAX) sum = INT_MAX;
        regions[i].low = static_cast<int>(low > INT_MAX ? INT_MAX : low);
        regions[i].high = static_cast<int>(sum);
    }
    if (sum < 1) return -1;
    const int d = VXHelper::getInstance()->randomI(1, static_cast<int>(sum));
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].low <= d && d <= regions[i].high) return static_cast<int>(i);
    }
    return -1;
}
