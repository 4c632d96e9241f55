#include "MetaScreens/DailyBonusLayer.h"

#include "engine/scene/Scene.h"

bool DailyBonusLayer::show(BONUS_SHOW_TYPE type) {
    if (type != BONUS_SHOW_BY_PLAYER) return false;
    engine::Scene* scene = PopupFlow::runningScene("DailyBonusLayer::show no running scene");
    if (!scene) return false;
    DailyBonusLayer* board = create();
    if (!board) return false;
    scene->addChild(board, kZOrder);
    return true;
}

DailyBonusLayer* DailyBonusLayer::create() { return engine::initCreated(new DailyBonusLayer()); }

bool DailyBonusLayer::init() { return CFLayer::init(); }
