// The managers' owning record list: lookups by a repeated id, the two orders
// it lists in, the first row of an id winning, and records living exactly
// until they are removed or the list goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameData/RecordList.h"

namespace {

// Counts its own life: the constructor raises the counter it is given and the destructor lowers
// it, so a test can read from one int how many records exist at any moment. The tests put such
// records into the list under int ids, compare names to check order, and compare the counter to
// check when the list destroys what it owns.
struct Record {
    Record(std::string name, int* alive) : name(std::move(name)), alive(alive) { ++*alive; }
    ~Record() { --*alive; }
    std::string name;
    int* alive;
};

using Names = std::vector<std::string>;

// A null entry becomes "<null>", so it shows up as a mismatch in the comparison instead of
// crashing the test.
Names namesOf(const std::vector<Record*>& records) {
    Names names;
    for (const Record* record : records) names.push_back(record ? record->name : "<null>");
    return names;
}

class RecordListTest : public ::testing::Test {
protected:
    Record* add(int id, const char* name) { return list.add(id, std::make_unique<Record>(name, &alive)); }
    // Must stay declared above the list: members are destroyed in reverse order, so the records
    // the list still holds can lower this counter while it exists.
    int alive = 0;
    gamedata::RecordList<Record, int> list;
};

TEST_F(RecordListTest, RepeatedIdsAreFoundFirstLastOrAllInTheOrderKept) {
    const struct {
        int id;
        const char* name;
    } rows[] = {{30, "a"}, {10, "b"}, {30, "c"}, {20, "d"}, {30, "e"}};
    // The ids arrive out of order and 30 comes three times, so insertion order and id order give
    // different results.
    for (const auto& row : rows) add(row.id, row.name);

    EXPECT_EQ(list.find(30)->name, "a");
    EXPECT_EQ(list.findLast(30)->name, "e");
    EXPECT_EQ(namesOf(list.findAll(30)), (Names{"a", "c", "e"}));
    EXPECT_EQ(list.find(40), nullptr);
    EXPECT_EQ(list.findLast(40), nullptr);
    EXPECT_TRUE(list.findAll(40).empty());
    EXPECT_EQ(namesOf(list.all()), (Names{"a", "b", "c", "d", "e"}));
    // Ids ascend as 10, 20, 30, and the three records of id 30 keep the order they were added in.
    EXPECT_EQ(namesOf(list.byId()), (Names{"b", "d", "a", "c", "e"}));
    list.stableSort([](const Record* x, const Record* y) { return x->name > y->name; });
    EXPECT_EQ(namesOf(list.all()), (Names{"e", "d", "c", "b", "a"}));
    EXPECT_EQ(list.size(), 5u);
}

TEST_F(RecordListTest, TheFirstRecordOfAnIdWinsWhenAskedTo) {
    Record* first = list.addFirst(7, std::make_unique<Record>("first", &alive));
    EXPECT_EQ(list.addFirst(7, std::make_unique<Record>("second", &alive)), nullptr);
    EXPECT_EQ(alive, 1); // the second was dropped at once
    EXPECT_EQ(list.find(7), first);
    // A null record is refused even by the plain add, which otherwise accepts a repeated id; the
    // size stays 1.
    EXPECT_EQ(list.add(7, nullptr), nullptr);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(RecordListTest, RecordsStayValidUntilRemovedOrTheListGoes) {
    Record* kept = add(1, "kept");
    Record* dropped = add(2, "dropped");
    for (int i = 0; i < 100; ++i) add(3, "more"); // growing moves no record
    EXPECT_EQ(kept->name, "kept");
    EXPECT_EQ(alive, 102);

    EXPECT_TRUE(list.remove(dropped));
    EXPECT_EQ(alive, 101);
    // The pointer dangles from here on: it may be handed to the list as a value, but its fields
    // must not be read.
    EXPECT_FALSE(list.remove(dropped)); // no longer held
    // Lives on the stack and shares the counter, which goes from 101 back to 102 without the list
    // growing.
    Record stranger("stranger", &alive);
    EXPECT_FALSE(list.remove(&stranger));
    EXPECT_EQ(list.find(2), nullptr);
    EXPECT_EQ(list.find(1), kept);
    EXPECT_EQ(list.all().front(), kept);
    EXPECT_EQ(list.size(), 101u);

    {
        gamedata::RecordList<Record, int> other;
        other.add(1, std::make_unique<Record>("other", &alive));
        EXPECT_EQ(alive, 103);
    }
    EXPECT_EQ(alive, 102);
    list.clear();
    EXPECT_EQ(alive, 1); // the stranger alone
    EXPECT_TRUE(list.empty());
}

} // namespace
