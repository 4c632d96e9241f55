#include "GameData/StoredValue.h"

#include "engine/platform/Settings.h"

namespace gamedata {

void storeBool(const std::string& key, bool value) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool(key, value);
    settings.flush();
}

void storeInt(const std::string& key, int value) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(key, value);
    settings.flush();
}

void storeString(const std::string& key, const std::string& value) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setString(key, value);
    settings.flush();
}

} // namespace gamedata
