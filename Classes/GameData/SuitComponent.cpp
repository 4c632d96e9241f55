/*
 * Fills a wardrobe item from a database row and keeps its viewed flag apart from it, in the
 * settings store. The flag's key is built from the id alone, so two records of the same item share
 * one flag.
 */
#include "GameData/SuitComponent.h"

#include "GameData/RecordFields.h"
#include "GameData/StoredValue.h"
#include "VimbaFramework/Util/SQLResult.h"
#include "engine/platform/Settings.h"

namespace {

const char* const kViewedPrefix = "Suit_Component_View_Status_Prefix_";

std::string viewedKey(int id) { return kViewedPrefix + std::to_string(id); }

} // namespace

bool SuitComponent::initFromDB(SQLResult* result, int row) {
    if (!result) return false;
    _id = result->findData<int>(row, "id");
    _suit_id = result->findData<long>(row, "suit_id");
    _name = LocalizedText::fromId(result->findData<std::string>(row, "name"));
    // Kept as raw text, because SuitDataManager uses it as the key of its per-category cache.
    _type = result->findData<std::string>(row, "type");
    _gold = result->findData<int>(row, "gold");
    _diamond = result->findData<int>(row, "diamond");
    _unlock = result->findData<bool>(row, "unlock");
    return true;
}

bool SuitComponent::IsViewed() { return engine::Settings::instance().getBool(viewedKey(get_id()), false); }

void SuitComponent::setIsViewed(bool viewed) { gamedata::storeBool(viewedKey(get_id()), viewed); }
