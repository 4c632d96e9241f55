/*
 * Builds a screen from three child layers and answers the back key while it is on stage. init
 * creates the children, the addTo methods sort nodes into them, and onEnter and onExit bracket the
 * time in which KeypadDispatchCenter can ask this layer.
 */
#include "VimbaFramework/LayerBase/CFLayer.h"

#include "VimbaFramework/LayerBase/KeypadDispatchCenter.h"

CFLayer* CFLayer::create() { return engine::initCreated(new CFLayer()); }

CFLayer::~CFLayer() = default;

bool CFLayer::init() {
    // On failure the child pointers stay null, and the addTo methods then ignore their nodes.
    if (!engine::Layer::init()) return false;
    _backFunc = nullptr;
    _bgLayer = engine::Layer::create();
    _contentLayer = engine::Layer::create();
    _uiLayer = engine::Layer::create();
    for (engine::Layer* layer : {_bgLayer, _contentLayer, _uiLayer}) layer->setPosition(0, 0);
    // A node's own z-order counts within its child layer: one added to the background at 200 still
    // lies below the content layer at 50.
    addChild(_bgLayer, kBgLayerZOrder);
    addChild(_contentLayer, kContentLayerZOrder);
    addChild(_uiLayer, kUILayerZOrder);
    return true;
}

void CFLayer::onEnter() {
    // Registering before the children enter puts a nested layer after the
    // one that holds it, so the inner one is asked first.
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    engine::Layer::onEnter();
}

void CFLayer::onExit() {
    engine::Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

bool CFLayer::onBackKeyDown() {
    // Returning false passes the key on to the next older layer.
    if (_backFunc) return _backFunc();
    return false;
}

void CFLayer::setBackFunc(std::function<bool()> backFunc) { _backFunc = std::move(backFunc); }

void CFLayer::addToBgLayer(engine::Node* node, int zOrder, int tag) {
    if (_bgLayer && node) _bgLayer->addChild(node, zOrder, tag);
}

void CFLayer::addToContentLayer(engine::Node* node, int zOrder, int tag) {
    if (_contentLayer && node) _contentLayer->addChild(node, zOrder, tag);
}

void CFLayer::addToUILayer(engine::Node* node, int zOrder, int tag) {
    if (_uiLayer && node) _uiLayer->addChild(node, zOrder, tag);
}

bool CFLayer::isNodeVisiable(engine::Node* node) const {
    if (!node) return false;
    // Starts at the node itself and climbs to the root: a visible button in a hidden panel gives
    // false. Being on stage is not checked.
    for (engine::Node* n = node; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}
