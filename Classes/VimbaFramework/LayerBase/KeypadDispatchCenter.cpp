#include "VimbaFramework/LayerBase/KeypadDispatchCenter.h"

#include "VimbaFramework/LayerBase/KeypadDelegate.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

KeypadDispatchCenter* KeypadDispatchCenter::_instance = nullptr;

namespace {
// The keyboard listener's place among the fixed-priority listeners.
constexpr int kKeyListenerPriority = 1;
} // namespace

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    if (!_instance) _instance = new KeypadDispatchCenter();
    return _instance;
}

KeypadDispatchCenter::KeypadDispatchCenter() {
    engine::log("%s", "KeypadDispatchCenter");
    _keyListener = engine::KeyListener::create();
    // Our own reference, which the destructor gives back; the dispatcher
    // keeps one of its own.
    _keyListener->retain();
    _keyListener->onPressed = [](int keyCode, engine::InputEvent*) {
        engine::log("%s %d onKeyPressed", "operator()", keyCode);
    };
    _keyListener->onReleased = [this](int keyCode, engine::InputEvent*) {
        engine::log("%s %d onKeyReleased", "operator()", keyCode);
        if (keyCode == engine::KEY_BACK) keyBackClicked();
    };
    engine::Director::instance().input().addListener(_keyListener, kKeyListenerPriority);
}

KeypadDispatchCenter::~KeypadDispatchCenter() {
    if (_keyListener) {
        engine::Director::instance().input().removeListener(_keyListener);
        _keyListener->release();
    }
}

void KeypadDispatchCenter::addDelegate(engine::Ref* object) { _delegates.push_back(object); }

void KeypadDispatchCenter::removeDelegate(engine::Ref* object) { _delegates.erase(object); }

bool KeypadDispatchCenter::isRegistered(const engine::Ref* object) const {
    return _delegates.contains(object);
}

void KeypadDispatchCenter::keyBackClicked() {
    // A handler may take layers off the stage, its own included, which
    // unregisters them while we walk. Walk a copy: it keeps every entry
    // alive for its call, and entries that left meanwhile are not asked.
    const engine::RefVector<engine::Ref> snapshot = _delegates;
    for (std::size_t i = snapshot.size(); i-- > 0;) {
        engine::Ref* object = snapshot[i];
        if (!_delegates.contains(object)) continue;
        auto* delegate = dynamic_cast<KeypadDelegate*>(object);
        if (!delegate) continue;
        if (delegate->onBackKeyDown()) return;
    }
}

void KeypadDispatchCenter::keyMenuClicked() {}
