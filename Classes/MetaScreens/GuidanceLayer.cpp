#include "MetaScreens/GuidanceLayer.h"

void GuidanceLayer::stepComlete(int) {}
