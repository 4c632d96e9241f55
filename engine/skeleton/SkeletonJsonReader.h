// Reads skeleton files (the subset of the skeleton JSON format this engine
// draws) into setup data whose attachments draw from an atlas's regions. Used by SkeletonModel.
#pragma once

#include <string>

#include "engine/skeleton/SkeletonRuntime.h"

namespace engine {

class SkeletonJsonReader {
public:
    // Null and a log line when the file is missing or damaged or an
    // attachment names a region the atlas lacks. The atlas must outlive the data.
    static spSkeletonData* readFile(const std::string& path, spAtlas* atlas, float scale = 1);
    static spSkeletonData* parse(const std::string& text, spAtlas* atlas, float scale,
                                 const std::string& nameForLog);
};

} // namespace engine
