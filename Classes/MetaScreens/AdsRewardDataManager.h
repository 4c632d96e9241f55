// The free store's offers of "config/AdsRewardConfig.csv": the videos watched
// towards each offer and the drawn reward of the offers that pay a random
// wardrobe item or seed, both kept in the settings store under the offer's key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MetaScreens/AdsRewardItemData.h"
#include "VimbaFramework/Util/SingleTon.h"

class AdsRewardDataManager : public SingleTon<AdsRewardDataManager> {
public:
    static constexpr const char* kTableFile = "config/AdsRewardConfig.csv";
    static constexpr const char* kCountSuffix = "_COUNT_SUFIX";
    static constexpr const char* kRewardIdSuffix = "_REWARD_ID_SUFIX";

    // Reads the table; an offer with a target below 1 is logged and left out.
    AdsRewardDataManager();
    ~AdsRewardDataManager() override = default;

    // The last offer of that name; null when none.
    AdsRewardItemData* getRewardItem(const std::string& name);
    // Every offer's name in file order, duplicates included.
    std::vector<std::string> getRewardItemName();
    int getItemCurrentCount(const std::string& name);
    // Adds n to the stored count and flushes.
    void increaseItemSuccessCount(std::string name, int n);
    bool canGetItemReward(const std::string& name);
    // The stored reward id, drawing one when none is stored (may be empty).
    std::string getRewardProductID(const std::string& name);
    // Draws a new reward id uniformly, stores and flushes it; empty (nothing
    // stored) when there is no candidate.
    std::string randomNextRewardProductID(const std::string& name);
    // Count back to 0 (flushed with the new draw or the caller's next flush)
    // and a new draw.
    void clearCurrentRewardItemData(const std::string& name);
    // The candidates a draw of that offer picks from, decimal ids.
    std::vector<std::string> candidatesOf(const std::string& name);

private:
    // Kept until the process ends; callers hold plain pointers.
    std::vector<std::unique_ptr<AdsRewardItemData>> _items;
};
