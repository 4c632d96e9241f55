// The outfit store over its real file in the temporary writable folder:
// wearing, saving, matching, naming and deleting, each checked on the manager
// that did it and again on a fresh manager reading the file (a restart);
// files damaged or edited outside the game; writes that fail; and a child
// process killed while it saves.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "DressUp/DressDataManager.h"
#include "EngineTest.h"
#include "GameData/CollectionDelegateManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace {

using Outfit = std::map<std::string, long>;

// An outfit lives in two places: its items in the property list file and its name in the settings.
// The helpers reach both, so a test can damage the file, fix the clock that gives out ids, or
// start over as a new run would.
class OutfitStoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Settings::instance().clearAll();
        // After clearAll(), which wipes the language too. The proposed outfit names depend on it.
        setLanguage("en");
    }
    static void setLanguage(const std::string& code) {
        engine::Settings::instance().setString("languageCode", code);
    }
    std::string file() const { return writable_ + DressDataManager::kFileName; }
    // Gives an empty text when the file does not exist.
    std::string fileText() const {
        std::ifstream in(file());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before the next manager reads it.
    void writeFile(const std::string& text) const { std::ofstream(file()) << text; }
    // The id of a saved outfit is the clock's second: after at(100), saveCustomSuit returns 100
    // and the outfit sits under the key "100".
    static void at(long long seconds) { engine::Clock::setFixedSeconds(seconds); }
    // What a restart gives: a new manager over the file and the settings read again.
    static std::unique_ptr<DressDataManager> restart() {
        // Both halves are read again: the names through this reload, the outfits by the new
        // manager.
        engine::Settings::instance().reload();
        return std::make_unique<DressDataManager>();
    }
};

// act runs once and check twice, first on the manager that acted and then on a restarted one. A
// check must therefore leave things as it found them, such as the language it switches.
struct StoreCase {
    const char* name;
    std::function<void(DressDataManager&)> act;
    std::function<void(DressDataManager&)> check;
};

TEST_F(OutfitStoreTest, EveryRuleHoldsBeforeAndAfterARestart) {
    const StoreCase cases[] = {
        {"fresh installation", [](DressDataManager&) {},
         [](DressDataManager& m) {
             EXPECT_TRUE(m.getLatestDressData().empty());
             // With nothing worn there is nothing to save, even though no saved outfit matches
             // either.
             EXPECT_FALSE(m.canSaveCustomSuit());
             EXPECT_EQ(m.getDefaultSuitName(), "My Wears 0");
             setLanguage("zh");
             EXPECT_EQ(m.getDefaultSuitName(), "我的穿搭0");
             // Set back because the same check runs again after the restart and expects the
             // English name first.
             setLanguage("en");
         }},
        {"one dress worn", [](DressDataManager& m) { m.saveUserLatestDressData("dress", 1000007); },
         [](DressDataManager& m) {
             EXPECT_EQ(m.getLatestDressData(), (Outfit{{"dress", 1000007}}));
             // The one entry is the worn outfit. Wearing something does not create a saved outfit.
             EXPECT_EQ(m.dressData.asDictionary().size(), 1u);
             EXPECT_TRUE(m.getAllCustomSuit().empty());
         }},
        {"a second item of one category replaces the first",
         [](DressDataManager& m) {
             m.saveUserLatestDressData("shoes", 1000008);
             m.saveUserLatestDressData("shoes", 1000017);
         },
         [](DressDataManager& m) {
             EXPECT_EQ(m.getLatestDressData(), (Outfit{{"shoes", 1000017}}));
         }},
        {"saving is allowed again only after a change",
         [](DressDataManager& m) {
             m.saveUserLatestDressData("dress", 1000007);
             at(100);
             m.saveCustomSuit("first");
             // Putting on the item already worn is no change, so the worn outfit still equals the
             // saved one.
             m.saveUserLatestDressData("dress", 1000007);
         },
         [](DressDataManager& m) { EXPECT_FALSE(m.canSaveCustomSuit()); }},
        {"another item allows saving again",
         [](DressDataManager& m) {
             m.saveUserLatestDressData("dress", 1000007);
             at(100);
             m.saveCustomSuit("first");
             m.saveUserLatestDressData("dress", 1000016);
         },
         [](DressDataManager& m) { EXPECT_TRUE(m.canSaveCustomSuit()); }},
        {"the worn outfit has a category the saved one lacks",
         [](DressDataManager& m) {
             m.saveUserLatestDressData("dress", 1000007);
             m.saveUserLatestDressData("shoes", 1000008);
             at(100);
             m.saveCustomSuit("two");
             m.saveUserLatestDressData("hair_style", 1000001);
         },
         [](DressDataManager& m) {
             // The worn outfit has hair_style and outfit 100 does not, so they differ although
             // dress and shoes agree.
             EXPECT_FALSE(m.isEqualToLatestSuit("100"));
             EXPECT_TRUE(m.canSaveCustomSuit());
         }},
        {"the saved outfit has a category the worn one lacks",
         [](DressDataManager& m) {
             m.saveUserLatestDressData("dress", 1000007);
             m.saveUserLatestDressData("shoes", 1000008);
             at(100);
             m.saveCustomSuit("two");
             // Written as a wider outfit than the worn one.
             m.dressData.dictionary()["100"].dictionary()["hair_style"] = engine::PropertyValue(1000001);
             // Puts on the same shoes just to have the store written, so that the entry edited in
             // memory above is in the file for the restart.
             m.saveUserLatestDressData("shoes", 1000008);
         },
         [](DressDataManager& m) {
             // The comparison goes through the categories of the worn outfit. Dress and shoes both
             // match, and the extra hair_style in outfit 100 is not looked at. The case before
             // this one shows the other direction, where the extra category does count.
             EXPECT_TRUE(m.isEqualToLatestSuit("100"));
             EXPECT_FALSE(m.canSaveCustomSuit());
         }},
        {"the proposed name counts the worn outfit",
         [](DressDataManager& m) {
             m.saveUserLatestDressData("dress", 1000007);
             at(100);
             m.saveCustomSuit("a");
             m.saveUserLatestDressData("dress", 1000016);
             at(200);
             m.saveCustomSuit("b");
         },
         [](DressDataManager& m) {
             // Two saved outfits and the worn one make three entries, hence the 3. A new store has
             // none and proposes 0.
             EXPECT_EQ(m.getDefaultSuitName(), "My Wears 3");
             setLanguage("zh");
             EXPECT_EQ(m.getDefaultSuitName(), "我的穿搭3");
             setLanguage("en");
         }},
        {"two saves in one second keep the first outfit and the last name",
         [](DressDataManager& m) {
             m.saveUserLatestDressData("dress", 1000007);
             at(100);
             EXPECT_EQ(m.saveCustomSuit("first"), 100);
             m.saveUserLatestDressData("dress", 1000016);
             // The id 100 is taken, so the outfit already there stays and dress 1000016 is not
             // saved, but the name is stored again and becomes "second".
             EXPECT_EQ(m.saveCustomSuit("second"), 100);
         },
         [](DressDataManager& m) {
             EXPECT_EQ(m.getDressDataByID(100L), (Outfit{{"dress", 1000007}}));
             EXPECT_EQ(m.getCustomSuitNameByID(100), "second");
             EXPECT_EQ(m.getAllCustomSuit().size(), 1u);
         }},
        {"saves at 100, 300 and 200 s",
         [](DressDataManager& m) {
             // Out of order on purpose, so that a lookup relying on the order of saving would
             // return the wrong outfit.
             for (long t : {100L, 300L, 200L}) {
                 // Gives each outfit a dress of its own, such as 1000300 at 300 s, so every save
                 // follows a change and a mixed-up id would show.
                 m.saveUserLatestDressData("dress", 1000000 + t);
                 at(t);
                 EXPECT_EQ(m.saveCustomSuit(("at " + std::to_string(t)).c_str()), t);
             }
         },
         [](DressDataManager& m) {
             const auto all = m.getAllCustomSuit();
             std::set<std::string> keys;
             for (const auto& entry : all) keys.insert(entry.first);
             EXPECT_EQ(keys, (std::set<std::string>{"100", "200", "300"}));
             EXPECT_EQ(m.getDressDataByID(300L), (Outfit{{"dress", 1000300}}));
             EXPECT_EQ(m.getCustomSuitNameByID(200), "at 200");
             EXPECT_EQ(m.getCustomSuitNameByID(999), "");
             // The worn outfit can be read through the same call as a saved one, under its own
             // key.
             EXPECT_EQ(m.getDressDataByID(std::string("defaultKey")), m.getLatestDressData());
         }},
        {"deleting keeps the name and the other outfits",
         [](DressDataManager& m) {
             m.saveUserLatestDressData("dress", 1000007);
             at(100);
             m.saveCustomSuit("kept");
             m.saveUserLatestDressData("dress", 1000016);
             at(200);
             m.saveCustomSuit("gone");
             m.deleteCustomSuit(200);
         },
         [](DressDataManager& m) {
             EXPECT_TRUE(m.getDressDataByID(200L).empty());
             // Deleting takes the outfit out of the file but leaves its name in the settings.
             EXPECT_EQ(m.getCustomSuitNameByID(200), "gone");
             EXPECT_EQ(m.getAllCustomSuit().size(), 1u);
             // Dress 1000016 is still worn and its saved copy is gone. Outfit 100 holds 1000007,
             // so nothing matches and saving is allowed.
             EXPECT_TRUE(m.canSaveCustomSuit());
         }},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as a new installation. The file, the settings and the clock all outlive
        // a manager, so all three are put back.
        std::filesystem::remove(file());
        engine::Settings::instance().clearAll();
        setLanguage("en");
        at(testing_support::kStartSeconds);
        {
            DressDataManager manager;
            c.act(manager);
            c.check(manager);
        }
        // The first manager is already destroyed here, so the new one knows only what had reached
        // the file and the settings.
        c.check(*restart());
    }
}

TEST_F(OutfitStoreTest, SavingAnnouncesTheOutfitAndStoresItsName) {
    // Keeps every event in order, so the comparison below also fails on a second or an unexpected
    // event.
    struct Recorder : CollectionDelegate {
        std::vector<std::tuple<long, int, bool>> events;
        void onCollectionItemStatusChanged(long id, int type, bool flag) override {
            events.emplace_back(id, type, flag);
        }
    } recorder;
    CollectionDelegateManager::getInstance()->addDelegate(&recorder);
    DressDataManager* manager = DressDataManager::getInstance();
    manager->saveUserLatestDressData("dress", 1000007);
    at(100);
    EXPECT_EQ(manager->saveCustomSuit(""), 100);
    // The recorder lives on the stack. It has to be taken off before the test ends, or the
    // delegate manager would keep a pointer to a dead object.
    CollectionDelegateManager::getInstance()->removeDelegate(&recorder);
    EXPECT_EQ(recorder.events, (std::vector<std::tuple<long, int, bool>>{{100, 5, true}}));
    // An empty name is stored like any other. The key has to exist, because reading it without a
    // default would look the same as a missing name.
    EXPECT_TRUE(engine::Settings::instance().has("SUIT_NAME_PREFIX_100"));
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getString("SUIT_NAME_PREFIX_100", "<none>"), "");
}

TEST_F(OutfitStoreTest, DeletingAnAbsentIdRewritesTheSameFile) {
    DressDataManager manager;
    manager.saveUserLatestDressData("dress", 1000007);
    at(100);
    manager.saveCustomSuit("one");
    const std::string before = fileText();
    // With the file gone, its text can only come from a new write. Deleting an unknown id thus
    // still writes the whole store from memory, byte for byte as before.
    std::filesystem::remove(file());
    manager.deleteCustomSuit(4242);
    EXPECT_EQ(fileText(), before);
}

TEST_F(OutfitStoreTest, PythonReadsTheWrittenFile) {
    // The check needs an outside reader of property lists. Without Python the test is skipped, not
    // failed.
    if (std::system("python3 -c 'import plistlib' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    DressDataManager manager;
    manager.saveUserLatestDressData("dress", 1000007);
    manager.saveUserLatestDressData("shoes", 1000008);
    at(1767225600);
    manager.saveCustomSuit("mine");
    const std::string command =
        "python3 -c \"import plistlib,sys,json; "
        "print(json.dumps(plistlib.load(open(sys.argv[1],'rb')), sort_keys=True))\" " +
        file();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512] = {};
    // Reads one byte less than the buffer holds and goes on until the pipe ends, so the process
    // has finished its output before pclose waits for it.
    const size_t got = fread(buffer, 1, sizeof buffer - 1, pipe);
    EXPECT_EQ(pclose(pipe), 0);
    // The keys are sorted, and digits come before letters, so the saved outfit precedes
    // defaultKey. The line break at the end comes from print.
    EXPECT_EQ(std::string(buffer, got), "{\"1767225600\": {\"dress\": 1000007, \"shoes\": 1000008}, "
                                        "\"defaultKey\": {\"dress\": 1000007, \"shoes\": 1000008}}\n");
}

TEST_F(OutfitStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const struct {
        const char* name;
        const char* text;
    } damaged[] = {
        {"not a property list", "<plist><dict><key>defaultKey"},
        {"an array at the root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer>"
                                 "</array></plist>"},
        {"empty", ""},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file());
        // A copy left by the previous case would be renumbered by this one and no longer show what
        // this case alone leaves behind.
        std::filesystem::remove(file() + ".damaged");
        writeFile(c.text);
        // Has to exist before the manager, because the constructor reads the file and reports the
        // damage.
        engine::LogCapture log;
        DressDataManager manager;
        EXPECT_TRUE(log.contains("Outfit file '" + file() + "'")) << "not logged";
        EXPECT_TRUE(manager.getLatestDressData().empty());
        // The file is moved, not copied: the place is free again, and the text compared below is
        // exactly the damaged one.
        EXPECT_FALSE(std::filesystem::exists(file()));
        std::ifstream aside(file() + ".damaged");
        std::stringstream kept;
        kept << aside.rdbuf();
        EXPECT_EQ(kept.str(), c.text);
        // The store stays usable after the damage: the next change writes a new file, which a
        // restart can read.
        manager.saveUserLatestDressData("dress", 1000007);
        EXPECT_EQ(restart()->getLatestDressData(), (Outfit{{"dress", 1000007}}));
    }
}

TEST_F(OutfitStoreTest, DamagedCopiesAreNumberedAndStaleTemporaryFilesGo) {
    writeFile("first damage");
    // Built and destroyed in one statement. The constructor alone moves the damaged file aside, so
    // the next line writes to a free place.
    DressDataManager{};
    writeFile("second damage");
    // Looks like what a save leaves when it is cut off before the rename. The next manager has to
    // clear it away.
    std::ofstream(file() + ".tmp-ABC123") << "half a save";
    DressDataManager manager;
    EXPECT_FALSE(std::filesystem::exists(file() + ".tmp-ABC123"));
    std::ifstream newest(file() + ".damaged"), older(file() + ".damaged.1");
    std::string a, b;
    std::getline(newest, a);
    std::getline(older, b);
    // The newest copy has the plain name and the older one was moved on to ".1", so neither damage
    // overwrites the other.
    EXPECT_EQ(a, "second damage");
    EXPECT_EQ(b, "first damage");
}

// Something is where the file should be but cannot be read (a link to
// itself; as root, permissions do not stop a read): nothing is written over
// it, and once it reads, its outfits are kept with this session's.
TEST_F(OutfitStoreTest, AnUnreadableFileIsNeverWrittenOver) {
    // The link names itself, so opening it fails for every user although something is there. That
    // differs from a missing file, where the store may simply start empty.
    std::filesystem::create_symlink(DressDataManager::kFileName, file());
    engine::LogCapture log;
    DressDataManager manager;
    EXPECT_TRUE(log.contains("Outfit file '" + file() + "' could not be read"));
    manager.saveUserLatestDressData("dress", 1000016);
    // The item is worn in memory, but the write is refused, and the link is still there
    // afterwards.
    EXPECT_TRUE(log.contains("Failed to save outfits to '" + file() + "': the file there could not be read"));
    EXPECT_TRUE(std::filesystem::is_symlink(file()));

    // The place becomes readable while the manager is still running, now with a worn outfit and a
    // saved outfit 100 that this manager has never seen.
    std::filesystem::remove(file());
    writeFile(
        R"(<plist version="1.0"><dict><key>defaultKey</key><dict><key>shoes</key><integer>1000008</integer>
<key>dress</key><integer>1000007</integer></dict><key>100</key><dict><key>shoes</key><integer>1000008</integer>
</dict></dict></plist>)");
    at(200);
    // This save reads the file first and merges it with the outfits in memory before writing.
    manager.saveCustomSuit("this run");
    std::unique_ptr<DressDataManager> again = restart();
    // Where both have a category, this session wins: dress is 1000016, not the 1000007 of the
    // file. Shoes occur only in the file and are added.
    EXPECT_EQ(again->getLatestDressData(), (Outfit{{"dress", 1000016}, {"shoes", 1000008}}));
    EXPECT_EQ(again->getDressDataByID(100L), (Outfit{{"shoes", 1000008}}));
    // Outfit 200 holds only what this session wore when saving, without the shoes that came from
    // the file.
    EXPECT_EQ(again->getDressDataByID(200L), (Outfit{{"dress", 1000016}}));
}

TEST_F(OutfitStoreTest, ForeignEntriesStayInTheFileAndAreNeverWorn) {
    writeFile(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>defaultKey</key><dict><key>dress</key><integer>1000007</integer><key>../x</key><integer>5</integer>
<key>shoes</key><string>1000008</string><key>makeup</key><integer>99999999999</integer></dict>
<key>notes</key><string>hello</string>
<key>0100</key><dict><key>dress</key><integer>1</integer></dict>
<key>abc</key><dict><key>dress</key><integer>2</integer></dict>
<key>200</key><string>not an outfit</string>
<key>300</key><dict><key>dress</key><integer>1000016</integer><key>../x</key><integer>7</integer></dict>
</dict></plist>
)");
    DressDataManager manager;
    // Started after the manager, so the message about "../x" found below comes from reading the
    // outfits, not from loading the file.
    engine::LogCapture log;
    // Three of the four worn entries drop out: "../x" is no category name, the shoes are a string
    // instead of a number, and the makeup number is too large for an item.
    EXPECT_EQ(manager.getLatestDressData(), (Outfit{{"dress", 1000007}}));
    EXPECT_EQ(manager.getDressDataByID(300L), (Outfit{{"dress", 1000016}}));
    EXPECT_TRUE(log.contains("../x"));
    const auto all = manager.getAllCustomSuit();
    // Just 300 counts as a saved outfit: "notes" and "abc" are no ids, "0100" starts with a zero,
    // and "200" holds a string instead of items.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.begin()->first, "300");
    EXPECT_TRUE(manager.getDressDataByID(std::string("abc")).empty());
    // Counts the worn outfit and 300. Foreign entries do not raise the number.
    EXPECT_EQ(manager.getDefaultSuitName(), "My Wears 2");
    EXPECT_TRUE(manager.canSaveCustomSuit());

    // A change rewrites the file with every foreign entry as it was.
    manager.saveUserLatestDressData("hair_style", 1000001);
    std::unique_ptr<DressDataManager> again = restart();
    // Reads the raw tree, since the getters leave out the very entries that are checked here.
    const auto& root = again->dressData.asDictionary();
    EXPECT_EQ(root.at("notes").asString(), "hello");
    EXPECT_EQ(root.at("0100").asDictionary().at("dress").asInt(), 1);
    EXPECT_EQ(root.at("abc").asDictionary().at("dress").asInt(), 2);
    EXPECT_EQ(root.at("200").asString(), "not an outfit");
    const auto& worn = root.at("defaultKey").asDictionary();
    EXPECT_EQ(worn.at("../x").asInt(), 5);
    EXPECT_EQ(worn.at("shoes").asString(), "1000008");
    // Beyond the range of 32 bits, so this also shows that the number was not cut short on its way
    // through the file.
    EXPECT_EQ(worn.at("makeup").asInt(), 99999999999LL);
    EXPECT_EQ(again->getLatestDressData(), (Outfit{{"dress", 1000007}, {"hair_style", 1000001}}));
}

TEST_F(OutfitStoreTest, AFailedWriteIsLoggedAndTheNextWriteStoresEverything) {
    DressDataManager manager;
    manager.saveUserLatestDressData("dress", 1000007);
    // A folder in the file's place makes the rename of the new file fail.
    std::filesystem::remove(file());
    // The folder is not empty either, so it cannot be replaced by a file or removed as an empty
    // folder.
    std::filesystem::create_directories(file() + "/blocked");
    {
        engine::LogCapture log;
        manager.saveUserLatestDressData("shoes", 1000008);
        EXPECT_FALSE(log.lines().empty());
    }
    // The failed write does not undo the change: both items are still worn in memory.
    EXPECT_EQ(manager.getLatestDressData(), (Outfit{{"dress", 1000007}, {"shoes", 1000008}}));
    std::filesystem::remove_all(file());
    // Each write stores the whole outfit data, not just the last change, so the shoes from the
    // failed write reach the file together with the hair.
    manager.saveUserLatestDressData("hair_style", 1000001);
    EXPECT_EQ(restart()->getLatestDressData(),
              (Outfit{{"dress", 1000007}, {"hair_style", 1000001}, {"shoes", 1000008}}));
}

// A child saves outfits in a loop and reports each id once saveCustomSuit has
// returned; the parent kills it after a random number of reports. Whatever
// the instant, the file parses and holds every reported outfit, each with its
// name stored.
TEST_F(OutfitStoreTest, AKillDuringSavesNeverLosesASavedOutfit) {
    // A fixed seed gives the same report counts on every run. The exact moment of each kill still
    // varies.
    std::mt19937 random(20260101);
    std::set<long> reported;
    long next = 1000;
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const long first = next;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            engine::setLogSink([](const std::string&) {});
            // Built in the child, so it loads the outfits that earlier rounds left in the file.
            DressDataManager manager;
            for (long t = first;; ++t) {
                // A new dress for every second makes each outfit differ from the last, and the
                // clock set below makes its id equal to t.
                manager.saveUserLatestDressData("dress", t);
                engine::Clock::setFixedSeconds(t);
                const long id = manager.saveCustomSuit("kill");
                // Sent only after the save has returned, so a reported id is a promise that the
                // outfit is stored. A write this small to a pipe is not split, so the parent never
                // sees half an id. _exit keeps the child from running the test program's own
                // cleanup.
                if (write(fds[1], &id, sizeof id) != static_cast<ssize_t>(sizeof id)) _exit(1);
            }
        }
        // The parent must close its copy of the writing end, or the draining loop below would wait
        // forever for an end of file.
        close(fds[1]);
        // 0 to 39 reports. With 0 the kill can land while the child is still loading or in its
        // first save.
        const int reports = static_cast<int>(random() % 40);
        long id = 0;
        for (int i = 0; i < reports && read(fds[0], &id, sizeof id) == static_cast<ssize_t>(sizeof id); ++i) {
            reported.insert(id);
            next = id + 1;
        }
        kill(child, SIGKILL);
        // Reports written before the kill landed are saved as well.
        while (read(fds[0], &id, sizeof id) == static_cast<ssize_t>(sizeof id)) {
            reported.insert(id);
            next = id + 1;
        }
        close(fds[0]);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes to the file while it is
        // checked.
        waitpid(child, &status, 0);
        // Skips the id that may have been saved without being reported. If 1005 was the last
        // report, 1006 may already be in the file, so the next round starts at 1007.
        next += 1;

        engine::PropertyValue root = engine::PropertyList::read(file());
        // Until some outfit has been reported there may be no file at all, so there is nothing to
        // check yet.
        if (reported.empty()) continue;
        ASSERT_EQ(root.kind(), engine::PropertyValue::Kind::Dictionary) << "round " << round;
        // The set grows over all rounds, so each round also checks that the outfits of earlier
        // rounds have survived.
        for (long saved : reported)
            ASSERT_EQ(root.asDictionary().count(std::to_string(saved)), 1u)
                << saved << " lost in round " << round;
        // No outfit of the file without the name it was saved under.
        engine::Settings::instance().reload();
        for (const auto& entry : root.asDictionary()) {
            // The worn outfit is not a saved one and has no name. The other entries include one
            // saved but not yet reported, so the name has to be stored before the outfit is.
            if (entry.first == DressDataManager::kWornKey) continue;
            ASSERT_EQ(engine::Settings::instance().getString(DressDataManager::kNamePrefix + entry.first),
                      "kill")
                << entry.first << " in round " << round;
        }
    }
    // Guards against a run in which the child hardly saved anything and the checks above had
    // little to look at.
    EXPECT_GT(reported.size(), 20u);
}

} // namespace
