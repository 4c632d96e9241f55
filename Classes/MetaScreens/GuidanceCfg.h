// One step of the first-run tutorial: a row of "config/guidance_cfg1.csv"
// (tap a node, drag from one node to another, or show a text for a while).
// The tutorial overlay creates and owns one record per row.
#pragma once

#include <string>
#include <vector>

namespace vimbaFramework {
class CSVParse;
}

class GuidanceCfg final {
public:
    // Event kinds of the "guidance_event" column.
    enum Event { EVENT_CLICK = 0, EVENT_MOVE = 1, EVENT_TIMED = 2 };

    GuidanceCfg() = default;
    ~GuidanceCfg() = default; // the records are never handled through a base

    // Fills the record from the row; a cell of a missing column reads "".
    bool initFromCSV(vimbaFramework::CSVParse* table, int row);

    virtual int getStep() const { return _step; }
    virtual int getEvent() const { return _event; }
    virtual std::vector<std::string> getTargetNodeNames() const { return _targetNodeNames; }
    virtual std::vector<std::string> getEndNodeNames() const { return _endNodeNames; }
    virtual int getNeedMoveStencil() const { return _needMoveStencil; }
    virtual float getDelayTime() const { return _delayTime; }
    virtual std::string getDescrition() const { return _descrition; }
    virtual std::vector<std::string> getLayout() const { return _layout; }
    virtual int getIsShowDescAnimation() const { return _isShowDescAnimation; }

private:
    int _step = 0;
    int _event = EVENT_TIMED;
    std::vector<std::string> _targetNodeNames;
    std::vector<std::string> _endNodeNames;
    int _needMoveStencil = 0;
    float _delayTime = 0;
    std::string _descrition;
    std::vector<std::string> _layout;
    int _isShowDescAnimation = 0;
};
