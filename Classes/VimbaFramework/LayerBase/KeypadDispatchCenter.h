// Owns the process's one keyboard listener and offers the back key to the
// registered layers, from the most recently entered to the oldest. Every
// CFLayer registers from its enter to its exit.
#pragma once

#include "engine/base/Ref.h"

namespace engine {
class KeyListener;
}

class KeypadDispatchCenter : public engine::Ref {
public:
    // Made on the first call, never destroyed.
    static KeypadDispatchCenter* getInstance();

    ~KeypadDispatchCenter() override;

    // Appends the object (retained); registering twice gives two entries.
    void addDelegate(engine::Ref* object);
    // Drops the earliest registration of the object; nothing when absent.
    void removeDelegate(engine::Ref* object);
    bool isRegistered(const engine::Ref* object) const;
    std::size_t delegateCount() const { return _delegates.size(); }

    // Offers the back key newest first; stops at the first true answer.
    virtual void keyBackClicked();
    virtual void keyMenuClicked();

private:
    KeypadDispatchCenter();

    engine::RefVector<engine::Ref> _delegates;
    engine::KeyListener* _keyListener = nullptr; // retained

    static KeypadDispatchCenter* _instance;
};
