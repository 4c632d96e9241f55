// The game's language ("zh" or "en") with its two effects: the resource
// search paths (the language folder first) and the text table by numeric id
// from "config/strings.csv". The launch base builds it first thing.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "VimbaFramework/Util/SingleTon.h"

extern const char* KEY_LANHUAGE;

namespace vimbaFramework {

class Localization : public SingleTon<Localization> {
public:
    ~Localization() override = default;

    // The text of the id; an id the table lacks is logged and gives "". The
    // reference stays valid until the next language change.
    const std::string& getString(int id);
    // The stored "languageCode" ("" when absent).
    std::string getLanguageCode();
    // Switches the language for the rest of the run and reloads the garden;
    // a code that comes out as the stored one (after any code other than
    // "zh" becomes "en") changes nothing.
    void setLanguage(const std::string& code);

    // Replaces the engine's search paths by every language path joined with
    // every entry of the list.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adds the joins of every language path with path behind the search paths.
    void addSearchPath(const std::string& path);

    // Reloads the garden in the new language after setLanguage; the
    // application shell installs it (it goes through the scene switcher).
    static void setReloadGardenHook(std::function<void()> hook);

private:
    friend class SingleTon<Localization>;
    Localization();

    static std::string normalise(const std::string& code);
    void _initSearchPath(const std::string& code);
    void _loadStrings();

    std::string _resourceRoot = "res";
    std::string _baseFolder = "res-normal";
    std::vector<std::string> _searchPaths;
    std::unordered_map<int, std::string> _strings;
    std::vector<std::string> _extraPaths;
};

} // namespace vimbaFramework
