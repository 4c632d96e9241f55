/*
 * Reads one table row into a tutorial step. Numbers go through atoi and atof, so an empty or
 * non-numeric cell becomes 0, and list cells are split at their separator.
 */
#include "MetaScreens/GuidanceCfg.h"

#include <cstdlib>

#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/GameUtils.h"
#include "VimbaFramework/Util/Localization.h"

namespace {

std::vector<std::string> splitCell(vimbaFramework::CSVParse* table, int row, const char* column,
                                   const char* separator) {
    std::string cell = table->getDatas(static_cast<uint32_t>(row), column);
    return GameUtils::split(cell, separator);
}

} // namespace

bool GuidanceCfg::initFromCSV(vimbaFramework::CSVParse* table, int row) {
    // A refused call leaves the record as it was.
    if (!table || row < 0) return false;
    const auto r = static_cast<uint32_t>(row);
    _step = std::atoi(table->getDatas(r, "steps"));
    const std::string event = table->getDatas(r, "guidance_event");
    // Only the exact words "click" and "move" select those kinds; any other text, an empty cell
    // included, makes a timed step.
    _event = event == "click" ? EVENT_CLICK : event == "move" ? EVENT_MOVE : EVENT_TIMED;
    _targetNodeNames = splitCell(table, row, "target_node_name", "/");
    _endNodeNames = splitCell(table, row, "end_node_name", "/");
    _needMoveStencil = std::atoi(table->getDatas(r, "need_move_stencil"));
    _delayTime = static_cast<float>(std::atof(table->getDatas(r, "delay_time")));
    const int desc = std::atoi(table->getDatas(r, "desc_id"));
    // An empty desc_id reads as 0, which skips the lookup and leaves a new record without text.
    if (desc > 0) _descrition = vimbaFramework::Localization::getInstance()->getString(desc);
    _layout = splitCell(table, row, "desc_layout", ",");
    _isShowDescAnimation = std::atoi(table->getDatas(r, "show_ani"));
    return true;
}
