/*
 * Keeps an id only when it has text at creation and otherwise stays an empty text; str() looks a
 * kept id up again at each call.
 */
#include "GameData/LocalizedText.h"

#include <cstdlib>

#include "VimbaFramework/Util/Localization.h"

LocalizedText LocalizedText::fromId(const std::string& idText) {
    LocalizedText text;
    const int id = std::atoi(idText.c_str());
    if (!vimbaFramework::Localization::getInstance()->getString(id).empty()) {
        text._hasId = true;
        text._id = id;
    }
    return text;
}

const std::string& LocalizedText::str() const {
    return _hasId ? vimbaFramework::Localization::getInstance()->getString(_id) : _text;
}
