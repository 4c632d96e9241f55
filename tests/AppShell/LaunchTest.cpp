/*
 * Empties the stage, the settings store and the audio player before a test, starts the game
 * application when asked, and looks at database files through short-lived SQLite connections of
 * its own. Every query or statement opens its file and closes it again, so no connection is shared
 * between the helpers or with the application. An old working copy has to be written before launch
 * for the start to meet it. restart empties the stage and rereads the settings but keeps app_, so
 * the next launch calls start on the same object.
 */
#include "LaunchTest.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "engine/platform/Application.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace shell_test {

void LaunchTest::SetUp() {
    ScreenTest::SetUp();
    // Nothing runs before the launch, as on a device.
    engine::Director::instance().reset();
    scene_ = nullptr;
    engine::Settings::instance().clearAll();
    engine::AudioPlayer::instance().reset();
    engine::Application::setDeviceLanguage("zh");
    useResources(std::string(GARDENROBE_PACKAGE) + "/");
}

std::vector<char> LaunchTest::bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

Rows LaunchTest::query(const std::string& path, const std::string& sql) {
    Rows rows;
    sqlite3* db = nullptr;
    // Read-only, so a missing file is a failure here and is not created as an empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path;
        // SQLite usually hands back a handle even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return {{"<no database>"}};
    }
    char* error = nullptr;
    auto collect = [](void* out, int n, char** values, char**) {
        std::vector<std::string> row;
        // An SQL NULL arrives as a null pointer, which a std::string cannot be built from, so it
        // becomes the text NULL.
        for (int i = 0; i < n; ++i) row.emplace_back(values[i] ? values[i] : "NULL");
        static_cast<Rows*>(out)->push_back(row);
        return 0;
    };
    if (sqlite3_exec(db, sql.c_str(), collect, &rows, &error) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << error;
    sqlite3_free(error);
    sqlite3_close(db);
    // No result still gives one row without columns, so rows[0] can be read; seedCount and
    // unlockOf turn that empty row into -1.
    if (rows.empty()) rows.push_back({});
    return rows;
}

void LaunchTest::exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string LaunchTest::fixture(const std::string& name) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/fixtures/" + name);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void LaunchTest::oldDatabase(const std::string& fixtureName) { exec(database(), fixture(fixtureName)); }

int LaunchTest::seedCount(long id) const {
    const Rows rows = query(database(), "select seedcount from SeedInfo where id = " + std::to_string(id));
    return rows[0].empty() ? -1 : std::stoi(rows[0][0]);
}

int LaunchTest::unlockOf(long id) const {
    const Rows rows = query(database(), "select unlock from SuitComponent where id = " + std::to_string(id));
    return rows[0].empty() ? -1 : std::stoi(rows[0][0]);
}

void LaunchTest::launch(engine::Size frame) {
    engine::Director& director = engine::Director::instance();
    director.setView(engine::View::create("launch", frame));
    if (!app_) app_ = std::make_unique<GameApplication>();
    ASSERT_TRUE(app_->start());
}

void LaunchTest::restart() {
    engine::Director::instance().reset();
    engine::Settings::instance().reload();
}

} // namespace shell_test
