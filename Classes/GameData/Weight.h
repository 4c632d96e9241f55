// The one weighted random choice of the game: the mission draw, the flower
// variation roll, the summon draws and the fortune wheel use it.
#pragma once

#include <vector>

class Weight {
public:
    // Closed interval of the numbers one entry owns.
    struct WeightRegion {
        int low = 0;
        int high = 0;
    };

    // Entry i owns S + 1 to S + w (S the sum of the weights before it); one
    // draw d = rand() % total + 1 picks the first entry owning d. -1, with
    // no draw, for an empty list or a total below 1.
    static int GetWeightIndex(const std::vector<int>& weights);
};
