/*
 * Keeps the language code, the folder search order and the text table in step. Construction and
 * setLanguage both run _initSearchPath and then _loadStrings; the first starts from the device's
 * language, the second from a requested one. The base paths stay in _searchPaths, and
 * setSearchPaths and addSearchPath join their extra entries to them before passing the result to
 * the engine.
 */
#include "VimbaFramework/Util/Localization.h"

#include <algorithm>
#include <cstdlib>

#include "VimbaFramework/Util/CSVParse.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

const char* KEY_LANHUAGE = "languageCode";

namespace vimbaFramework {

namespace {

const char* const kStringsTable = "config/strings.csv";

// A static inside a function is built on first use, so the hook can be installed before any
// Localization exists.
std::function<void()>& reloadGardenHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void Localization::setReloadGardenHook(std::function<void()> hook) { reloadGardenHook() = std::move(hook); }

Localization::Localization() {
    // The device's language replaces any code stored by an earlier run.
    _initSearchPath(engine::Application::deviceLanguage());
    _loadStrings();
}

std::string Localization::normalise(const std::string& code) { return code == "zh" ? "zh" : "en"; }

void Localization::_initSearchPath(const std::string& requested) {
    // Appends to _resourceRoot, which must therefore be "res" on entry. For "zh" the paths become
    // res-normal-zh, res-normal and fonts, in that order.
    _resourceRoot += "-normal";
    const std::string code = normalise(requested);
    engine::Settings& settings = engine::Settings::instance();
    settings.setString(KEY_LANHUAGE, code);
    settings.flush();
    engine::log("Localization::_initSearchPath() pLanuageCode =  %s", code.c_str());

    _resourceRoot += "-" + code;
    _searchPaths.push_back(_resourceRoot);
    engine::log("Localization::_initSearchPath() searchPath =  %s", _resourceRoot.c_str());
    _searchPaths.push_back(_baseFolder);
    _searchPaths.push_back("fonts");
    engine::Files::instance().setSearchPaths(_searchPaths);
}

void Localization::_loadStrings() {
    _strings.clear();
    CSVParse* table = CSVParse::create(kStringsTable, false);
    if (!table) return;
    // The columns are found once; a missing one reads as "" in every row.
    const auto idColumn = static_cast<uint32_t>(table->findColsData(0, "id"));
    const auto infoColumn = static_cast<uint32_t>(table->findColsData(0, "info"));
    for (uint32_t row = 1; row < table->getRows(); ++row) {
        // atoi gives 0 for text that does not start with a number, so such rows share id 0.
        const int id = std::atoi(table->getData(row, idColumn));
        // The first row of an id wins.
        _strings.emplace(id, table->getData(row, infoColumn));
    }
}

const std::string& Localization::getString(int id) {
    // Static, so the returned reference outlives the call.
    static const std::string kEmpty;
    const auto found = _strings.find(id);
    if (found == _strings.end()) {
        engine::log("Localization--> can't find string by id : %d, please check config table.", id);
        return kEmpty;
    }
    return found->second;
}

std::string Localization::getLanguageCode() {
    return engine::Settings::instance().getString(KEY_LANHUAGE, "");
}

void Localization::setLanguage(const std::string& requested) {
    const std::string code = normalise(requested);
    if (code == getLanguageCode()) return;
    engine::Settings& settings = engine::Settings::instance();
    settings.setString(KEY_LANHUAGE, code);
    settings.flush();
    // Back to the starting values; otherwise the suffixes would pile up as
    // res-normal-zh-normal-en.
    _resourceRoot = "res";
    _baseFolder = "res-normal";
    _searchPaths.clear();
    _initSearchPath(code);
    _loadStrings();
    // Runs last, so the garden reloads with the new paths and texts in place; an unset hook is
    // skipped.
    if (reloadGardenHook()) reloadGardenHook()();
}

void Localization::setSearchPaths(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    _extraPaths = paths;
    std::vector<std::string> joined;
    for (const std::string& language : _searchPaths) {
        for (const std::string& extra : paths) {
            // Plain concatenation: res-normal-zh and /ui give res-normal-zh/ui, so the entry must
            // bring its own slash.
            joined.push_back(language + extra);
            engine::log("Localization::_initSearchPath() paths = %s", joined.back().c_str());
        }
    }
    engine::Files::instance().setSearchPaths(joined);
}

void Localization::addSearchPath(const std::string& path) {
    // A path already listed, also by setSearchPaths, is not joined again.
    if (std::find(_extraPaths.begin(), _extraPaths.end(), path) != _extraPaths.end()) return;
    _extraPaths.push_back(path);
    for (const std::string& language : _searchPaths) {
        const std::string joined = language + path;
        engine::log("Localization::_initSearchPath() paths = %s", joined.c_str());
        engine::Files::instance().addSearchPath(joined);
    }
}

} // namespace vimbaFramework
