// Loads the whole shipped catalogue as the game does and checks the rules the
// game relies on, so that a broken table or database row fails the build.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "ShippedCatalogue.h"
#include "TableFormat.h"
#include "VimbaFramework/Util/DBUtil.h"
#include "VimbaFramework/Util/SQLResult.h"

using namespace catalogue_check;

namespace {

// The trailing slash is needed because folder names such as "config" are appended to this string
// by plain concatenation.
const std::string kResources = std::string(PROJECT_ROOT) + "/Resources/";

// These nine keys serve twice: as the SuitInfo columns that hold item ids, and as the values
// allowed in the type column of SuitComponent. A new category therefore has to appear in both
// tables and here.
const std::vector<std::string> kCategoryKeys = {"hair_style", "makeup", "headwear", "earring", "necklace",
                                                "bracelet",   "dress",  "shoes",    "handbag"};

// Collects problems so that one run names every broken row, not only the first.
class Problems {
public:
    // A recorded line reads like "SeedInfo 2001001: shares its shop position", so the place comes
    // first and the reason second.
    void add(const std::string& where, const std::string& what) { list_.push_back(where + ": " + what); }
    // Nothing is recorded when ok is true, but C++ evaluates the arguments before the call either
    // way. Message expressions must therefore be valid for good rows too, and callers need an
    // early continue where a lookup could fail.
    void check(bool ok, const std::string& where, const std::string& what) {
        if (!ok) add(where, what);
    }
    bool empty() const { return list_.empty(); }
    std::string text() const { return joined(list_); }

private:
    std::vector<std::string> list_;
};

// The index counts from zero and the report from one, so rows[0] is printed as row 1.
std::string rowOf(const Table& table, std::size_t index) {
    return table.path + " row " + std::to_string(index + 1);
}

// GoogleTest builds a new fixture object and runs SetUp for each test, so each test works on its
// own freshly loaded catalogue. Entries that one test adds by indexing a map do not reach the next
// test.
class ShippedCatalogueTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        c = loadShippedCatalogue(GARDENROBE_DATABASE);
        // Each loop indexes rows by their numeric id. When an id occurs twice, the later row
        // replaces the earlier one and the map ends up smaller than the row list: 61 rows with one
        // repeated id give 60 entries. The tests compare those two sizes to detect repeats, so the
        // maps must be filled from the complete row lists.
        for (const auto& row : c.db["SeedInfo"].rows) seeds[toLong(row.at("id"))] = row;
        for (const auto& row : c.flowers.rows) flowers[toLong(row.at("id"))] = row;
        for (const auto& row : c.db["SuitInfo"].rows) suits[toLong(row.at("suit_id"))] = row;
        for (const auto& row : c.db["SuitComponent"].rows) items[toLong(row.at("id"))] = row;
        for (const auto& row : c.girls.rows) girls[toLong(row.at("girl_id"))] = row;
        for (const auto& row : c.scenes.rows) scenes[toLong(row.at("id"))] = row;
    }

    using Row = std::map<std::string, std::string>;
    // The loaded catalogue keeps the rows in file order, which the tests on row numbers need. The
    // maps below hold copies of the rows for lookup by id and lose both order and duplicates.
    ShippedCatalogue c;
    std::map<long, Row> seeds, flowers, suits, items, girls, scenes;
};

} // namespace

// ---------------------------------------------------------------- table bytes

struct FormatCase {
    // The name is relative to fixtures/format. The part before its first dot becomes the test's
    // name, so it must be unique in the list and made of letters, digits and underscores.
    const char* file;
    const char* problem; // text the report names; empty for a good file
};

// The body is empty because the cases need no shared set-up; the class gives the parameterised
// test its name and its parameter type.
class TableFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Each case feeds one fixture file to checkTableBytes. An empty expected text means that the file
// must produce no report at all; otherwise the report has to contain the given words.
TEST_P(TableFormatTest, ReportsWhatTheReaderWouldMisread) {
    const FormatCase& param = GetParam();
    const std::vector<std::string> problems =
        checkTableBytes(std::string(TEST_SOURCE_DIR) + "/fixtures/format/" + param.file);
    if (std::string(param.problem).empty()) {
        EXPECT_TRUE(problems.empty()) << joined(problems);
    } else {
        // This separates a checker that reported nothing from one that reported the wrong thing,
        // and ends the case before the text is searched.
        ASSERT_FALSE(problems.empty());
        // The match is on a part of the joined report, so the wording around the expected words
        // may change, and additional problems in the same file do not fail the case.
        EXPECT_NE(joined(problems).find(param.problem), std::string::npos) << joined(problems);
    }
}

// Each bad fixture breaks one rule of the table text, and good.csv guards against a checker that
// complains about sound files. A new rule in the checker needs a fixture and a line here.
INSTANTIATE_TEST_SUITE_P(Fixtures, TableFormatTest,
                         ::testing::Values(FormatCase{"good.csv", ""},
                                           FormatCase{"bom.csv", "byte-order mark"},
                                           FormatCase{"lf_only.csv", "line feed alone"},
                                           FormatCase{"cr_only.csv", "carriage return alone"},
                                           FormatCase{"no_final_end.csv", "no CR LF"},
                                           FormatCase{"blank_line.csv", "is blank"},
                                           FormatCase{"unquoted_comma.csv", "3 cells under a header of 2"},
                                           FormatCase{"inner_quote.csv", "followed by text"},
                                           FormatCase{"text_after_quote.csv", "followed by text"}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             // GoogleTest accepts no dot in a test name, so "lf_only.csv" is cut
                             // to "lf_only". A name without a dot would stay whole, since find
                             // then returns npos and substr takes everything.
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// This uses plain TEST rather than the fixture: it reads the raw bytes of each file and does not
// depend on the catalogue having been loaded.
TEST(ShippedTables, EveryTableIsWellFormedText) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    // The count protects the test from passing on nothing, because a folder without tables would
    // also yield no problems. The floor works out at 72 files, and more tables are accepted.
    int tables = 0;
    for (const char* folder : {"config", "res-normal-zh/config", "res-normal-en/config"}) {
        // The walk is recursive so that it also reaches the flower tables in config/level_data. A
        // folder that does not exist makes the iterator throw, which fails the test.
        for (const auto& entry : fs::recursive_directory_iterator(kResources + folder)) {
            // Folders and files of other types are passed over. The extension is compared exactly,
            // so a table named with .CSV would not be counted.
            if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
            ++tables;
            // Findings from all files are gathered before anything is asserted, so one run shows
            // the bad bytes of the whole set.
            const std::vector<std::string> found = checkTableBytes(entry.path().string());
            problems.insert(problems.end(), found.begin(), found.end());
        }
    }
    // Nine tables, one level table per flower and the two text tables.
    EXPECT_GE(tables, 9 + 61 + 2);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// ---------------------------------------------------------------- loading

TEST_F(ShippedCatalogueTest, EveryTableLoadsWithTheColumnsTheGameReads) {
    Problems p;
    // The list holds pointers so that the tables are not copied. A table that cannot be read may
    // be reported several times, because the three checks do not depend on each other.
    for (const Table* table : {&c.flowers, &c.scenes, &c.girls, &c.levels, &c.exchange, &c.missions,
                               &c.guidance, &c.adsRewards, &c.dailyBonus}) {
        p.check(table->loaded, table->path, "cannot be read");
        p.check(!table->rows.empty(), table->path, "has no data rows");
        for (const std::string& column : table->missingColumns) p.add(table->path, "has no column " + column);
    }
    // Level tables are tested here for loading and columns; how many rows they hold is checked in
    // EveryFlowerHasFiveLevelsThatEndGrown.
    for (const auto& [id, table] : c.levelData) {
        p.check(table.loaded, table.path, "cannot be read");
        for (const std::string& column : table.missingColumns) p.add(table.path, "has no column " + column);
    }
    p.check(c.textsZhLoaded, "res-normal-zh/config/strings.csv", "cannot be read");
    p.check(c.textsEnLoaded, "res-normal-en/config/strings.csv", "cannot be read");
    // The same string is condition and message: it is empty when the database opened and was read
    // well, and otherwise carries the reason.
    p.check(c.dbProblem.empty(), GARDENROBE_DATABASE, c.dbProblem);
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- one id

TEST_F(ShippedCatalogueTest, FlowersSeedsAndSuitsShareOneId) {
    Problems p;
    // Sets of bare ids make it possible to test the three sources against each other in both
    // directions.
    std::set<long> flowerIds, seedIds, suitIds;
    for (const auto& [id, row] : flowers) flowerIds.insert(id);
    for (const auto& [id, row] : seeds) seedIds.insert(id);
    for (const auto& [id, row] : suits) suitIds.insert(id);
    // The map from SetUp has fewer entries than the table has rows exactly when an id was
    // repeated.
    p.check(flowers.size() == c.flowers.rows.size(), c.flowers.path, "repeats a flower id");
    p.check(seeds.size() == c.db["SeedInfo"].rows.size(), "SeedInfo", "repeats a seed id");
    p.check(suits.size() == c.db["SuitInfo"].rows.size(), "SuitInfo", "repeats a suit id");
    // Flowers are looked up among seeds and suits here, and the two loops below look the other
    // way. Together they prove the three id sets equal: with flowers 1, 2 and seeds 1, 2, 3, this
    // loop passes and the seed loop reports 3.
    for (long id : flowerIds) {
        p.check(seedIds.count(id) == 1, "flower " + std::to_string(id), "has no seed");
        p.check(suitIds.count(id) == 1, "flower " + std::to_string(id), "has no suit");
    }
    for (long id : seedIds)
        p.check(flowerIds.count(id) == 1, "seed " + std::to_string(id), "grows no flower");
    for (long id : suitIds)
        p.check(flowerIds.count(id) == 1, "suit " + std::to_string(id), "is summoned by no flower");

    // The fortune wheel hands out seeds 2001001 to 2001061.
    for (long id = 2001001; id <= 2001061; ++id)
        p.check(seedIds.count(id) == 1, "seed " + std::to_string(id),
                "is missing but the fortune wheel hands it out");
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- flowers

TEST_F(ShippedCatalogueTest, FlowerRowsFollowTheGrowthAndSummonRules) {
    Problems p;
    // Collects the picture-set numbers seen so far, so that a second flower using the same number
    // is noticed.
    std::set<int> spineIds;
    for (std::size_t i = 0; i < c.flowers.rows.size(); ++i) {
        const auto& f = c.flowers.rows[i];
        const std::string where = rowOf(c.flowers, i);
        const long id = toLong(f.at("id"));
        const int rarity = toInt(f.at("rarity"));
        p.check(rarity >= 1 && rarity <= 5, where, "rarity outside 1 to 5");
        // The key has to be spelled as the column is in the table, "groth_speed"; a corrected
        // spelling here would find no such column.
        const int speed = toInt(f.at("groth_speed"));
        p.check(speed >= 1 && speed <= 5, where, "growth speed outside 1 to 5");
        // insert returns false in second when the number is already in the set, so the later of
        // two flowers sharing a number is the one reported.
        p.check(spineIds.insert(toInt(f.at("ani_name"))).second && toInt(f.at("ani_name")) > 0, where,
                "picture-set number not positive and unique");

        // Variation at level 3: one weight per target, the flower itself among
        // the targets, every target a flower, weights positive.
        const std::vector<int> targets = toInts(f.at("change_id"));
        // Weights belong to targets by position, the first weight to the first target and so on,
        // which is why the two lists must have equal length.
        const std::vector<int> weights = toInts(f.at("flower_prob"));
        p.check(targets.size() == weights.size(), where, "variation targets and weights differ in number");
        // The test for an empty list comes first and stops the evaluation, so targets[0] is read
        // only when there is a first target.
        p.check(!targets.empty() && targets[0] == id, where,
                "first variation target is not the flower itself");
        for (int t : targets)
            p.check(flowers.count(t) == 1, where, "variation target " + std::to_string(t) + " is no flower");
        for (int w : weights) p.check(w > 0, where, "variation weight not positive");

        // Zero is refused and 100 is accepted, so a summon may be certain to win but may not be
        // hopeless.
        for (const char* chance : {"normal_prob", "magic_prob"})
            p.check(toInt(f.at(chance)) > 0 && toInt(f.at(chance)) <= 100, where,
                    std::string(chance) + " outside 1 to 100 percent");
        // Equal chances pass; a row fails only when the diamond summon has the lower number.
        p.check(toInt(f.at("magic_prob")) >= toInt(f.at("normal_prob")), where,
                "a diamond summon wins less often than a gold one");
        p.check(toInt(f.at("normal_coin")) > 0, where, "gold summon price not positive");
        p.check(toInt(f.at("magic_diamond")) > 0, where, "diamond summon price not positive");
    }
    EXPECT_TRUE(p.empty()) << p.text();
}

TEST_F(ShippedCatalogueTest, EveryFlowerHasFiveLevelsThatEndGrown) {
    Problems p;
    for (const auto& [id, f] : flowers) {
        // An empty level table is caught by the row count below and reported as having 0 levels.
        const Table& levels = c.levelData[id];
        const std::string where = "config/level_data/" + std::to_string(id) + ".csv";
        // The loop below indexes rows 0 to 4 directly, so any other row count must be reported and
        // skipped before it. Without the continue, a table with three rows would be read past its
        // end.
        if (levels.rows.size() != 5) {
            p.add(where, "has " + std::to_string(levels.rows.size()) + " levels, not 5");
            continue;
        }
        // Sums the gold of levels 2 to 5. The coin value of level 1 is left out, because gold is
        // counted on reaching a level and the flower starts at the first. Coins of 0, 10, 20, 30
        // and 40 give 100.
        int paid = 0;
        for (std::size_t l = 0; l < 5; ++l) {
            const auto& row = levels.rows[l];
            const std::string at = where + " level " + std::to_string(l + 1);
            const int coin = toInt(row.at("coin"));
            const int diamond = toInt(row.at("diamond"));
            p.check(coin >= 0 && diamond >= 0, at, "negative reward");
            // The index l counts from zero, so l < 4 covers levels 1 to 4 and the else branch
            // handles level 5.
            if (l < 4) {
                // Levels 1 to 4 run on a clock that a watering starts.
                p.check(toLong(row.at("period")) > 0, at, "period not positive: the flower never grows");
                p.check(toInt(row.at("need_water")) != 0, at,
                        "needs no water: a restart would grow it unwatered");
            } else {
                // Level 5 is final: a period would level the flower past 5
                // once a restart reads it as watered.
                p.check(toLong(row.at("period")) == 0, at, "the last level has a period");
                p.check(toInt(row.at("need_water")) == 0, at, "the last level needs water");
            }
            // Level 1 has no row before it, so the comparison with rows[l - 1] must not run for l
            // = 0, where the unsigned index would wrap round.
            if (l > 0) {
                p.check(coin > 0, at, "pays no gold on reaching the level");
                // Equal gold on neighbouring levels is accepted; 10, 20, 20, 30 passes and 10, 20,
                // 15, 30 fails at the third value.
                p.check(coin >= toInt(levels.rows[l - 1].at("coin")), at,
                        "pays less gold than the level before");
                paid += coin;
            }
        }
        // A seed bought for gold pays itself back over its growth.
        if (seeds.count(id) && toInt(seeds[id].at("coin")) > 0)
            p.check(paid > toInt(seeds[id].at("coin")), where,
                    "the flower earns less gold than its seed costs");
    }
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- seeds

TEST_F(ShippedCatalogueTest, SeedsHaveOnePriceAnOrderAndTheInstallGifts) {
    Problems p;
    // Holds the shop positions already taken, so two seeds cannot claim the same one.
    std::set<int> indexes;
    for (const auto& [id, s] : seeds) {
        const std::string where = "SeedInfo " + std::to_string(id);
        // The price check below compares two truth values and holds when they differ. Prices of
        // 500 and 0 pass, while 0 and 0 leave the seed without a price and 500 and 20 give it two.
        const int coin = toInt(s.at("coin"));
        const int diamond = toInt(s.at("diamond"));
        // The shop sells a seed for diamonds whenever it has a diamond price.
        p.check((coin > 0) != (diamond > 0), where, "needs exactly one of a gold and a diamond price");
        // The shipped count must be zero, since the first launch adds the gift seeds itself and a
        // count shipped in the row would come on top of them.
        p.check(toInt(s.at("seedcount")) == 0, where, "owned before the first launch gives it");
        p.check(indexes.insert(toInt(s.at("index"))).second, where, "shares its shop position");
        // The seed tray drops the last six bytes of a Chinese seed name.
        const std::string zh = c.textsZh.count(toInt(s.at("name"))) ? c.textsZh[toInt(s.at("name"))] : "";
        // Both characters of 种子 take three bytes in UTF-8, which makes the six bytes compared
        // here. The length must exceed six so that a name remains after the cut, and so that
        // size() - 6 cannot wrap on a short or missing text. 玫瑰种子 has 12 bytes and leaves 玫瑰.
        p.check(zh.size() > 6 && zh.compare(zh.size() - 6, 6, "种子") == 0, where,
                "Chinese name does not end in 种子");
    }
    // First-install gifts: 8 of 2001001 and 4 of 2001003.
    for (long gift : {2001001L, 2001003L})
        p.check(seeds.count(gift) == 1, "seed " + std::to_string(gift), "first-install gift missing");
    // The free store draws seeds without a diamond price.
    p.check(std::any_of(seeds.begin(), seeds.end(),
                        [](const auto& s) { return toInt(s.second.at("diamond")) == 0; }),
            "SeedInfo", "no seed can be drawn by the free store");
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- wardrobe

TEST_F(ShippedCatalogueTest, EverySuitHasNineItemsOnePerCategoryAndAModelGirl) {
    Problems p;
    // Groups the items by the suit they name themselves. This is one side of the link; the
    // category columns of SuitInfo are the other, and the test requires both to agree.
    std::map<long, std::vector<Row>> bySuit;
    for (const auto& [id, item] : items) bySuit[toLong(item.at("suit_id"))].push_back(item);
    p.check(items.size() == c.db["SuitComponent"].rows.size(), "SuitComponent", "repeats an item id");

    for (const auto& [suitId, suit] : suits) {
        const std::string where = "SuitInfo " + std::to_string(suitId);
        // Indexing creates an empty list for a suit that no item names, so such a suit is reported
        // with 0 items instead of 9.
        const std::vector<Row>& own = bySuit[suitId];
        p.check(own.size() == 9, where, std::to_string(own.size()) + " items instead of 9");
        std::set<std::string> categories;
        // A set of truth values shows whether a suit mixes currencies: all gold or all diamonds
        // leaves one element, a mixture leaves two. A suit without items leaves none and fails the
        // check as well.
        std::set<bool> paidInGold;
        for (const Row& item : own) {
            categories.insert(item.at("type"));
            paidInGold.insert(toInt(item.at("gold")) > 0);
        }
        // The handbook sells a locked suit for one currency, taken from its items.
        p.check(paidInGold.size() == 1, where, "items priced in both gold and diamonds");
        for (const std::string& key : kCategoryKeys) {
            // Finding all nine categories among exactly nine items means that each category occurs
            // once. With two dresses and no shoes the count of nine would still hold, but this
            // line reports the missing shoes.
            p.check(categories.count(key) == 1, where, "no item of category " + key);
            // The category key doubles as a column name, and the cell under it holds the id of the
            // suit's item for that category.
            const long itemId = toLong(suit.at(key));
            auto found = items.find(itemId);
            if (found == items.end()) {
                p.add(where, key + " names item " + std::to_string(itemId) + ", which does not exist");
                // The remaining checks read through found, which is not allowed when the lookup
                // reached the end of the map.
                continue;
            }
            p.check(found->second.at("type") == key, where, key + " names an item of another category");
            // Without this check a suit could point at a dress of the right category that belongs
            // to a different suit.
            p.check(toLong(found->second.at("suit_id")) == suitId, where,
                    key + " names an item of another suit");
        }
        p.check(girls.count(toLong(suit.at("reference_girl_id"))) == 1, where, "names no model girl");
    }
    // The loop above visits only items grouped under an existing suit. This second pass starts
    // from the items, so it also reaches those whose suit_id matches no suit.
    for (const auto& [id, item] : items) {
        const std::string where = "SuitComponent " + std::to_string(id);
        p.check(suits.count(toLong(item.at("suit_id"))) == 1, where, "belongs to no suit");
        p.check(std::find(kCategoryKeys.begin(), kCategoryKeys.end(), item.at("type")) != kCategoryKeys.end(),
                where, "category " + item.at("type") + " is not a wardrobe category");
        const int gold = toInt(item.at("gold"));
        const int diamond = toInt(item.at("diamond"));
        // As with seeds, the check holds only when one price is positive and the other is not.
        p.check((gold > 0) != (diamond > 0), where, "needs exactly one of a gold and a diamond price");
        // The cell is compared as text, so an empty cell or "01" fails too, not only a number such
        // as 2.
        p.check(item.at("unlock") == "0" || item.at("unlock") == "1", where, "unlock is neither 0 nor 1");
    }
    // The model's default dress and shoes.
    for (const auto& [id, key] :
         std::vector<std::pair<long, std::string>>{{1000007, "dress"}, {1000008, "shoes"}})
        p.check(items.count(id) && items[id].at("type") == key, "item " + std::to_string(id),
                "default " + key + " missing");
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- backgrounds and girls

TEST_F(ShippedCatalogueTest, BackgroundsIncludeTheDefaultsAndGirlsKeepTheirOwnUnlockKeys) {
    Problems p;
    p.check(scenes.size() == c.scenes.rows.size(), c.scenes.path, "repeats a background id");
    p.check(girls.size() == c.girls.rows.size(), c.girls.path, "repeats a girl id");
    // The pictures the game falls back to: scene/4001004.png in the garden,
    // scene/4001001.png in the dressing room; both free, so owned at once.
    for (const auto& [id, garden] : std::vector<std::pair<long, int>>{{4001004, 1}, {4001001, 0}}) {
        const std::string where = "background " + std::to_string(id);
        // Testing with count first keeps scenes[id] below from inserting an empty row for a
        // missing default, whose columns the loop further down would then fail to find.
        if (!scenes.count(id)) {
            p.add(where, "missing: it is the default picture");
            continue;
        }
        // Both sides are reduced to truth values, so any non-zero garden cell means the garden and
        // zero means the dressing room.
        p.check((toInt(scenes[id].at("garden")) != 0) == (garden != 0), where, "in the wrong play space");
        // Prices of 0 and 0 give a sum below 1 and pass, while 0 and 1 fail. A negative price
        // could hide a positive one in this sum, and the loop below reports negative prices
        // separately.
        p.check(toInt(scenes[id].at("coin_cost")) + toInt(scenes[id].at("diamond_cost")) < 1, where,
                "the default background is not free");
    }
    for (const auto& [id, s] : scenes) {
        const std::string where = "background " + std::to_string(id);
        p.check(toInt(s.at("coin_cost")) >= 0 && toInt(s.at("diamond_cost")) >= 0, where, "negative price");
        // Backgrounds and girls share the unlock key "KEY_UNLOCKED_PREFIX_" + id.
        p.check(girls.count(id) == 0, where, "shares its id, and so its unlock flag, with a model girl");
    }
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- levels, packages, missions

TEST_F(ShippedCatalogueTest, PlayerLevelsRiseRowByRow) {
    Problems p;
    // The test stops here when rows are missing, since the checks below look only at the rows that
    // exist and would not notice a table that ends too early.
    ASSERT_GE(c.levels.rows.size(), 20u) << "the grade badges need levels past 19";
    // Starting from 0 makes even the first level require at least 1 experience point.
    int previous = 0;
    for (std::size_t i = 0; i < c.levels.rows.size(); ++i) {
        const auto& row = c.levels.rows[i];
        const std::string where = rowOf(c.levels, i);
        // The game reads the row whose number is the level.
        p.check(toInt(row.at("level")) == static_cast<int>(i + 1), where, "row number and level differ");
        // The rise must be strict: with 100, 250, 250 the third row fails.
        p.check(toInt(row.at("experience")) > previous, where,
                "needs no more experience than the level before");
        p.check(toInt(row.at("diamond")) > 0, where, "gives no diamonds");
        // The value is taken over even from a row that failed, so each row is compared with its
        // direct neighbour and one bad value does not mark all later rows.
        previous = toInt(row.at("experience"));
    }
    EXPECT_TRUE(p.empty()) << p.text();
}

TEST_F(ShippedCatalogueTest, GoldPackagesPayMoreForMore) {
    Problems p;
    std::set<int> ids;
    // The gold per diamond of the previous priced row. Zero lets the first package pass whatever
    // its rate.
    double rate = 0;
    for (std::size_t i = 0; i < c.exchange.rows.size(); ++i) {
        const auto& row = c.exchange.rows[i];
        const std::string where = rowOf(c.exchange, i);
        p.check(toInt(row.at("id")) > 0 && ids.insert(toInt(row.at("id"))).second, where,
                "id not positive and unique");
        const int diamond = toInt(row.at("diamond"));
        // The bonus gold in the present column counts towards the payout, so a package can improve
        // its rate through the bonus alone.
        const int gold = toInt(row.at("coin")) + toInt(row.at("present"));
        p.check(diamond > 0 && toInt(row.at("coin")) > 0 && toInt(row.at("present")) >= 0, where,
                "price or payout not positive");
        // Guards the division. A row without a positive price has been reported above and leaves
        // the rate of the last valid row in place.
        if (diamond > 0) {
            // Rows are compared in table order. For example, 10 diamonds for 1000 gold give 100
            // and 50 diamonds for 5000 plus 500 give 110, which passes; 100 diamonds for 10000
            // gold would drop back to 100 and fail.
            p.check(static_cast<double>(gold) / diamond >= rate, where,
                    "a bigger package gives less gold a diamond");
            rate = static_cast<double>(gold) / diamond;
        }
    }
    EXPECT_TRUE(p.empty()) << p.text();
}

TEST_F(ShippedCatalogueTest, DailyMissionsOfferFourPicksBehindThePlaceholder) {
    Problems p;
    // Pick k (1 to 4) is data row k + 1; data row 1 is never read.
    ASSERT_EQ(c.missions.rows.size(), 5u) << "a placeholder row and four picks";
    std::set<int> kinds;
    std::set<std::string> types;
    // Starting at 1 skips the placeholder row, whose cells may hold anything without failing this
    // test.
    for (std::size_t i = 1; i < c.missions.rows.size(); ++i) {
        const auto& row = c.missions.rows[i];
        const std::string where = rowOf(c.missions, i);
        const int kind = toInt(row.at("mission_id"));
        // The range is tested before the insert, so a kind outside 1 to 5 never enters the set.
        // Four rows share five possible kinds, which leaves one kind unused.
        p.check(kind >= 1 && kind <= 5 && kinds.insert(kind).second, where,
                "kind not one of 1 to 5, or repeated");
        // Two missions with the same suffix would share whatever is stored under keys built from
        // it, so the suffix must be present and unique.
        p.check(!row.at("mission_type").empty() && types.insert(row.at("mission_type")).second, where,
                "key suffix empty or repeated");
        p.check(toInt(row.at("target")) > 0, where, "target not positive");
    }
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- meta-screen tables

TEST_F(ShippedCatalogueTest, TutorialStepsRunInRowOrderWithTheSeedDragAtStepEight) {
    Problems p;
    const auto& rows = c.guidance.rows;
    // The checks after the loop read rows[4] and rows[7] directly, so the test must stop here if
    // there are fewer than eight rows.
    ASSERT_GE(rows.size(), 8u);
    bool tapFromFive = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string where = rowOf(c.guidance, i);
        p.check(toInt(row.at("steps")) == static_cast<int>(i + 1), where,
                "step number is not the row number");
        const std::string& event = row.at("guidance_event");
        // An empty event is valid and marks a step that waits for neither a tap nor a drag; such a
        // step needs no target either.
        p.check(event.empty() || event == "click" || event == "move", where, "unknown event " + event);
        if (event == "click" || event == "move")
            p.check(!row.at("target_node_name").empty(), where, "a tap or drag step without a target");
        if (event == "click" && i + 1 >= 5) tapFromFive = true;
        const std::string& layout = row.at("desc_layout");
        // The length is tested first, so the three positions read afterwards exist. "C,T" passes,
        // while "T,C" fails because T is not a horizontal placement.
        p.check(layout.size() == 3 && std::string("LCR").find(layout[0]) != std::string::npos &&
                    layout[1] == ',' && std::string("BCT").find(layout[2]) != std::string::npos,
                where, "text box placement " + layout + " is not <L|C|R>,<B|C|T>");
        // atof returns 0 for text that is not a number, so an empty cell counts as no delay and
        // passes.
        p.check(std::atof(row.at("delay_time").c_str()) >= 0, where, "negative delay");
    }
    // The garden reports step 8 when a seed lands on plot 4.
    const auto& drag = rows[7];
    // From here on the checks pin single steps by position: rows[7] is step 8 and rows[4] is step
    // 5. Inserting a step earlier in the table shifts both, and the code that reports step 8 has
    // to move with it.
    EXPECT_EQ(drag.at("guidance_event"), "move");
    EXPECT_EQ(drag.at("end_node_name"), "farmland_4");
    EXPECT_NE(toInt(drag.at("need_move_stencil")), 0);
    // The target name of this step is a seed id written as text, so it can be converted to a
    // number and looked up among the seeds.
    EXPECT_TRUE(seeds.count(toLong(drag.at("target_node_name"))))
        << "the drag starts on the tray item of a seed";
    const std::set<std::string> gifts = {"2001001", "2001003"}; // the first-install gifts
    EXPECT_EQ(gifts.count(drag.at("target_node_name")), 1u) << "a seed every first run has";
    // Completing row 5 by a touch marks the tutorial done: it is a tap step,
    // so a run ended after it never starts the tutorial again.
    EXPECT_EQ(rows[4].at("guidance_event"), "click");
    EXPECT_FALSE(rows[4].at("target_node_name").empty());
    // Only a tap step from step 5 on marks the tutorial done.
    EXPECT_TRUE(tapFromFive);
    EXPECT_TRUE(p.empty()) << p.text();
}

TEST_F(ShippedCatalogueTest, FreeStoreOffersAndLoginBonusGiveRealRewards) {
    Problems p;
    // Holds the offer names already seen, because an offer has to be identified by its name alone.
    std::set<std::string> names;
    for (std::size_t i = 0; i < c.adsRewards.rows.size(); ++i) {
        const auto& row = c.adsRewards.rows[i];
        const std::string where = rowOf(c.adsRewards, i);
        p.check(!row.at("name").empty() && names.insert(row.at("name")).second, where,
                "name empty or repeated");
        p.check(toInt(row.at("type")) >= 1 && toInt(row.at("type")) <= 4, where, "reward type not 1 to 4");
        p.check(toInt(row.at("target")) > 0 && toInt(row.at("count")) > 0, where,
                "target or amount not positive");
    }
    // The loop below checks only the rows it finds, so the exact count is asserted first; a board
    // of six rows would otherwise pass.
    ASSERT_EQ(c.dailyBonus.rows.size(), 7u) << "one row per box of the seven-day board";
    for (std::size_t i = 0; i < c.dailyBonus.rows.size(); ++i) {
        const auto& row = c.dailyBonus.rows[i];
        const std::string where = rowOf(c.dailyBonus, i);
        p.check(toInt(row.at("day")) == static_cast<int>(i + 1), where, "day is not the box number");
        // The bonus id must be a seed id, since the login board gives out seeds and no other kind
        // of reward.
        p.check(seeds.count(toLong(row.at("bonus_id"))) == 1, where, "gives a seed that does not exist");
        p.check(toInt(row.at("bonus_qty")) > 0, where, "gives no seeds");
    }
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- texts

TEST_F(ShippedCatalogueTest, EveryTextIdResolvesInBothLanguages) {
    // All references are collected first and resolved in one pass at the end. A table with a new
    // text column therefore only needs another refer call to be checked in both languages.
    std::vector<std::pair<std::string, int>> refs; // where, id
    auto refer = [&](const std::string& where, const std::string& cell) {
        refs.emplace_back(where, toInt(cell));
    };
    for (std::size_t i = 0; i < c.flowers.rows.size(); ++i)
        for (const char* col : {"name", "description"})
            refer(rowOf(c.flowers, i) + " " + col, c.flowers.rows[i].at(col));
    for (std::size_t i = 0; i < c.scenes.rows.size(); ++i)
        for (const char* col : {"name", "description", "get_way"})
            refer(rowOf(c.scenes, i) + " " + col, c.scenes.rows[i].at(col));
    for (std::size_t i = 0; i < c.girls.rows.size(); ++i)
        for (const char* col : {"name", "description", "way_to_get", "usage"})
            refer(rowOf(c.girls, i) + " " + col, c.girls.rows[i].at(col));
    // Begins at the second row, because the placeholder mission is not shown and its text id need
    // not resolve.
    for (std::size_t i = 1; i < c.missions.rows.size(); ++i)
        refer(rowOf(c.missions, i) + " mission_desc", c.missions.rows[i].at("mission_desc"));
    // A desc_id of zero or less means a step without text, so it is not looked up.
    for (std::size_t i = 0; i < c.guidance.rows.size(); ++i)
        if (toInt(c.guidance.rows[i].at("desc_id")) > 0)
            refer(rowOf(c.guidance, i) + " desc_id", c.guidance.rows[i].at("desc_id"));
    // Lists the text columns of each database table. Their cells hold the number of a text and not
    // the text itself, though the columns are declared TEXT.
    const std::map<std::string, std::vector<const char*>> dbTexts = {{"SeedInfo", {"name", "description"}},
                                                                     {"SuitInfo", {"name", "way_to_get"}},
                                                                     {"SuitComponent", {"name"}}};
    for (const auto& [table, columns] : dbTexts)
        for (std::size_t i = 0; i < c.db[table].rows.size(); ++i)
            for (const char* col : columns)
                refer(table + " row " + std::to_string(i + 1) + " " + col, c.db[table].rows[i].at(col));
    // Texts the code shows by id: the shortage messages, the grade
    // conditions, the collected-item titles and the achievement texts.
    for (int id : {500100101, 500100102}) refs.emplace_back("text shown by the code", id);
    // Covers the nine ids 800101000 to 800101008.
    for (int i = 0; i <= 8; ++i) refs.emplace_back("grade condition", 800101000 + i);
    for (int id = 900101014; id <= 900101025; ++id) refs.emplace_back("collection title or achievement", id);

    Problems p;
    for (const auto& [where, id] : refs) {
        // Iterating over pointers avoids copying the text tables and lets the next line tell the
        // language by comparing addresses.
        for (const auto* texts : {&c.textsZh, &c.textsEn}) {
            const char* lang = texts == &c.textsZh ? "zh" : "en";
            auto found = texts->find(id);
            // A text must be longer than one byte. A single Chinese character takes three bytes in
            // UTF-8 and passes, while a lone Latin letter counts as empty.
            p.check(found != texts->end() && found->second.size() > 1, where,
                    "text " + std::to_string(id) + " missing or empty in " + lang);
        }
    }
    // Both tables hold the same ids, so no text falls back in one language.
    std::set<int> zh, en;
    for (const auto& [id, t] : c.textsZh) zh.insert(id);
    for (const auto& [id, t] : c.textsEn) en.insert(id);
    p.check(zh == en, "strings.csv", "the Chinese and English tables hold different ids");
    EXPECT_TRUE(p.empty()) << p.text();
}

TEST_F(ShippedCatalogueTest, TextsAreWrittenInTheirLanguage) {
    Problems p;
    // Common Chinese characters start with a byte from 0xE4 to 0xE9 in UTF-8, and continuation
    // bytes stay below 0xC0, so one byte from 0xE4 up marks Chinese text. The cast is needed
    // because char may be signed, and such bytes would then be negative and never reach the limit.
    for (const auto& [id, t] : c.textsZh)
        p.check(
            std::any_of(t.begin(), t.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0xE4; }),
            "zh text " + std::to_string(id), "holds no Chinese character: " + t);
    // Only ASCII passes, so a curly quotation mark or a long dash fails as well. Without the cast,
    // a signed char would be below 0x80 for any byte and the check could not fail.
    for (const auto& [id, t] : c.textsEn)
        p.check(
            std::all_of(t.begin(), t.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }),
            "en text " + std::to_string(id), "holds a character outside English text: " + t);
    // The message dialog's go-to-store button tells the gold shortage from the
    // diamond one by its text.
    p.check(c.textsZh[500100101].find("金币") != std::string::npos, "text 500100101", "does not name gold");
    p.check(c.textsZh[500100102].find("金币") == std::string::npos, "text 500100102", "names gold");
    p.check(c.textsEn[500100101].find("gold") != std::string::npos, "text 500100101", "does not name gold");
    p.check(c.textsEn[500100102].find("diamond") != std::string::npos, "text 500100102",
            "does not name diamonds");
    EXPECT_TRUE(p.empty()) << p.text();
}

// ---------------------------------------------------------------- database

TEST_F(ShippedCatalogueTest, DatabaseDeclaresTypedColumnsAndHoldsNoNull) {
    // Stops at once when the database could not be read, rather than listing each expected column
    // as missing.
    ASSERT_TRUE(c.dbProblem.empty()) << c.dbProblem;
    // Columns are matched by name, so their order in this list has no effect; the position of id
    // is checked separately at the end. A column the table has beyond this list is accepted if it
    // is typed and refuses NULL.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> expected = {
        {"SeedInfo",
         {{"id", "INTEGER"},
          {"name", "TEXT"},
          {"description", "TEXT"},
          {"coin", "INTEGER"},
          {"diamond", "INTEGER"},
          {"seedcount", "INTEGER"},
          {"index", "INTEGER"}}},
        {"SuitInfo",
         {{"suit_id", "INTEGER"},
          {"name", "TEXT"},
          {"way_to_get", "TEXT"},
          {"hair_style", "INTEGER"},
          {"makeup", "INTEGER"},
          {"headwear", "INTEGER"},
          {"earring", "INTEGER"},
          {"necklace", "INTEGER"},
          {"bracelet", "INTEGER"},
          {"dress", "INTEGER"},
          {"shoes", "INTEGER"},
          {"handbag", "INTEGER"},
          {"reference_girl_id", "INTEGER"}}},
        {"SuitComponent",
         {{"id", "INTEGER"},
          {"suit_id", "INTEGER"},
          {"name", "TEXT"},
          {"type", "TEXT"},
          {"gold", "INTEGER"},
          {"diamond", "INTEGER"},
          {"unlock", "INTEGER"}}},
    };
    Problems p;
    for (const auto& [name, columns] : expected) {
        const DbTable& table = c.db[name];
        std::map<std::string, DbColumn> declared;
        // This loop starts from the columns that exist and applies the general rules to them. The
        // one after it starts from the expected columns and finds those that are missing or
        // declared with the wrong type.
        for (const DbColumn& column : table.columns) {
            declared[column.name] = column;
            p.check(column.declaredType == "INTEGER" || column.declaredType == "TEXT",
                    name + "." + column.name,
                    "declared as '" + column.declaredType + "', not INTEGER or TEXT");
            p.check(column.notNull, name + "." + column.name, "may hold NULL");
        }
        for (const auto& [column, type] : columns) {
            auto found = declared.find(column);
            if (found == declared.end())
                p.add(name, "has no column " + column);
            else
                p.check(found->second.declaredType == type, name + "." + column, "not declared " + type);
        }
        // The checks above concern what the table declares; this one and the next concern the
        // values actually stored in its rows.
        for (const std::string& column : table.columnsWithNull) p.add(name + "." + column, "holds a NULL");
        for (const std::string& column : table.columnsWithWrongStorage)
            p.add(name + "." + column, "holds a value of another type than declared");
        p.check(!table.rows.empty(), name, "has no rows");
    }
    // The migration of an older database takes the first column as the id.
    for (const char* name : {"SeedInfo", "SuitComponent"})
        p.check(!c.db[name].columns.empty() && c.db[name].columns[0].name == "id", name,
                "does not start with id");
    EXPECT_TRUE(p.empty()) << p.text();
}

// The packaged file installed in the writable folder, read and written through
// the game's own database access with the statements the managers run.
TEST_F(ShippedCatalogueTest, GameStatementsWorkOnTheInstalledDatabase) {
    // The statements below write, so they run on a copy and the packaged file stays unchanged.
    // copy_file throws if the target already exists, so the writable folder must not hold a
    // database yet.
    std::filesystem::copy_file(GARDENROBE_DATABASE, writable_ + DEFAULT_DB_NAME);
    DBUtil* db = DBUtil::getInstance();
    ASSERT_TRUE(db->openDefaultDatabase());

    DBTable table = db->findAllData("SeedInfo", "order by id Asc");
    SQLResult seedRows(table);
    // The count must hold before any row is read by position. Rows come in ascending order of id,
    // so row 0 is the seed with the lowest id, 2001001.
    ASSERT_EQ(seedRows.getRows(), static_cast<int>(seeds.size()));
    EXPECT_EQ(seedRows.findData<long>(0, "id"), 2001001);
    // This has to be read before the update below, which sets the same cell to 8.
    EXPECT_EQ(seedRows.findData<int>(0, "seedcount"), 0);
    EXPECT_GT(seedRows.findData<int>(0, "coin"), 0);
    EXPECT_EQ(seedRows.findData<int>(0, "index"), toInt(seeds[2001001].at("index")));

    // A seed count and an unlock written as the managers write them read back as numbers.
    EXPECT_TRUE(db->updateData("SeedInfo", "seedcount = '8'", "id = '2001001'"));
    // The value is written as quoted text into a column declared INTEGER, and the reads below
    // confirm that it comes back as a number.
    EXPECT_TRUE(db->updateData("SuitComponent", "unlock = '1'", "id = '1000001'"));
    DBTable seed = db->findData("SeedInfo", "id = '2001001'");
    SQLResult seedRow(seed);
    EXPECT_EQ(seedRow.findData<int>(0, "seedcount"), 8);

    // Depends on the update above: the one row expected is hair item 1000001, just unlocked. It
    // also shows that no other hair style is shipped unlocked.
    DBTable hair = db->findData("SuitComponent", "type='hair_style' and unlock = '1' ");
    SQLResult hairRows(hair);
    ASSERT_EQ(hairRows.getRows(), 1);
    EXPECT_EQ(hairRows.findData<int>(0, "id"), 1000001);
    EXPECT_TRUE(hairRows.findData<bool>(0, "unlock"));
    EXPECT_EQ(hairRows.findData<std::string>(0, "type"), "hair_style");

    // The default dress and shoes are owned from the start; a suit reads its nine items.
    DBTable dress = db->findData("SuitComponent", "type='dress' and unlock = '1' ");
    SQLResult dressRows(dress);
    // No statement in this test unlocks a dress, so the single row shows what the packaged data
    // grants: item 1000007 and no other dress.
    ASSERT_EQ(dressRows.getRows(), 1);
    EXPECT_EQ(dressRows.findData<int>(0, "id"), 1000007);
    DBTable suit = db->findData("SuitComponent", "suit_id='2001001'");
    SQLResult suitRows(suit);
    EXPECT_EQ(suitRows.getRows(), 9);
    DBTable suitInfo = db->findAllData("SuitInfo", "order by suit_id Asc");
    SQLResult suitInfoRows(suitInfo);
    // Sorted by suit_id, the first row is suit 2001001, and its dress is the same item 1000007
    // that the query for owned dresses returned.
    EXPECT_EQ(suitInfoRows.findData<long>(0, "dress"), 1000007);
    EXPECT_EQ(suitInfoRows.findData<long>(0, "reference_girl_id"),
              toLong(suits[2001001].at("reference_girl_id")));

    // A wrong value is refused by the table rather than stored.
    EXPECT_FALSE(db->updateData("SuitComponent", "unlock = '2'", "id = '1000001'"));
    // The database object is reached through getInstance and outlives this test, so the connection
    // to the copied file is closed here, and closing must succeed.
    EXPECT_TRUE(db->closeDatabase());
}
