#include "MetaScreens/BonusBase.h"

#include <cstdlib>

#include "VimbaFramework/Util/CSVParse.h"

BonusBase* BonusBase::initFromParser(vimbaFramework::CSVParse* table, int row) {
    if (!table) return this;
    const auto number = [&](const char* name) {
        const char* value = table->getDatas(static_cast<uint32_t>(row), name);
        return value ? std::atoi(value) : 0;
    };
    _day = number("day");
    _bonusType = number("bonus_type");
    _bonusId = number("bonus_id");
    _bonusQty = number("bonus_qty");
    return this;
}
