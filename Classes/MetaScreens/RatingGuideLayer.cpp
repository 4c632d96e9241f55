#include "MetaScreens/RatingGuideLayer.h"

RatingGuideLayer* RatingGuideLayer::showInNode(engine::Node*, int) { return nullptr; }
