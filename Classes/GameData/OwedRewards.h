// Rewards the player has paid for or earned but not yet received, kept in the
// settings store so that a kill, a closed screen or a scene change between
// the payment and the credit neither loses nor repeats them.
//
//   pay:    OwedRewards::owe("wheel", OwedRewards::SEED, 1, 2001003);
//           VirtualCurrencyManager::getInstance()->costDiamond(10);   // flushes both
//   credit: OwedRewards::credit("wheel");     // or forget() in the flush of a credit of one's own
//
// Every entry lives under the one key "OWED_REWARDS" as
// "source|kind|amount|id|before" pieces joined by ";". A seed entry notes the
// seed count before its database update ("before"), so a cut between the
// update and the clearing neither repeats nor loses it. The launch credits
// whatever is still owed right after the game database is in place.
#pragma once

#include <string>
#include <vector>

class OwedRewards {
public:
    static constexpr const char* kKey = "OWED_REWARDS";

    enum Kind : int {
        GOLD = 0,
        DIAMOND = 1,
        SEED = 2,
        ITEM = 3, // a wardrobe item won, unlocked in the game database (id: the item)
    };

    // A wardrobe item won, owed until the game database marks it owned; not
    // flushed: the payment's write that follows stores it.
    static void oweItem(const std::string& source, long itemId);
    struct Entry {
        std::string source;
        int kind = GOLD;
        int amount = 0;
        long id = -1;    // the seed id of a seed entry, the item id of an item entry
        int before = -1; // the seed count noted before the database update; -1 not yet
    };

    // Sets (or replaces) the entry of that source without flushing: the
    // payment that follows flushes it.
    static void owe(const std::string& source, Kind kind, int amount, long id = -1);
    // A change of a seed count still owed to the game database (a seed spent:
    // -1), noted with the count before it and not flushed: the write that
    // follows stores it with what the change belongs to; creditSeed (or the
    // launch) then applies it once.
    static void oweSeedChange(const std::string& source, int delta, long id, int before);
    // The entry of that source, when one is owed and readable.
    static bool find(const std::string& source, Entry* entry);
    static bool isOwed(const std::string& source);
    // A new amount for an owed entry (a doubled reward), flushed.
    static void setAmount(const std::string& source, int amount);
    // Drops the entry without flushing: the credit that follows flushes it.
    static void forget(const std::string& source);
    // Credits the entry straight into the balance or the seed stock and
    // clears it; false when none was owed. The reason goes to the log.
    static bool credit(const std::string& source, const char* reason);
    // Credits a seed entry: the count before is noted and flushed, the
    // database updated, then the entry cleared and flushed. False when the
    // entry is not a readable seed entry.
    static bool creditSeed(const std::string& source);
    // The launch: credits every readable entry (logged), noted seed entries
    // first; unreadable ones are logged and kept. Answers how many were credited.
    static int creditAll();

    // Every source owed now, readable or not (the raw piece when unreadable).
    static std::vector<std::string> sources();

private:
    static std::vector<std::string> pieces();
    static void storePieces(const std::vector<std::string>& pieces);
    // Stores the entry (unflushed) in place of any of its source, at the end.
    static void put(const Entry& entry);
    static bool parse(const std::string& piece, Entry* entry);
    static std::string format(const Entry& entry);
    static std::string sourceOf(const std::string& piece);
};
