// Reads the engine's JSON layout files (and the older ".json" widget files)
// through the search paths, builds their node trees and timelines, and runs
// the layout pass. Failures are logged with the file's path and answered
// with null.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Timeline.h"

namespace engine {

class Node;
class Widget;

class LayoutReader {
public:
    // How deep layout files may nest other layout files.
    static constexpr int kMaxNesting = 8;
    // How many nodes one load may build, its nested files included; the
    // nodes beyond are skipped with a log line.
    static constexpr int kMaxNodes = 10000;

    // The file's node tree (autoreleased), laid out for the sizes in the file.
    static Node* load(const std::string& path);
    // The file's timeline (autoreleased, not yet running), or null when the
    // file has none or cannot be read.
    static Timeline* loadTimeline(const std::string& path);
    // An older widget file: its root must be a widget.
    static Widget* loadWidgetFile(const std::string& path);

    // The same from text already in memory; `source` names it in log lines.
    static Node* loadFromText(const std::string& text, const std::string& source);
    static std::shared_ptr<const TimelineData> timelineFromText(const std::string& text,
                                                                const std::string& source);

    // The layout pass: every descendant with a layout component re-applies it
    // for its parent's present size, parents before children, and panels with
    // a linear or relative layout place their widgets.
    static void layout(Node* root);
};

} // namespace engine
