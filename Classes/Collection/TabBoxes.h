// The tab check boxes of the handbook and the background chooser: a tap on
// the tab on show keeps it selected and changes nothing; a tap on another
// makes it the only selected one.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CheckBox;
class Node;
} // namespace engine

class TabBoxes {
public:
    // Unselects every box named in `boxes` under root, then selects the
    // current tab's box again (false) or takes the tapped box as the new tab
    // (true: tabName is its name, selected as the event left it).
    static bool choose(engine::Node* root, engine::CheckBox* tapped, int event,
                       const std::vector<const char*>& boxes, std::string& tabName);
};
