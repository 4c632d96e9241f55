// What a layer offers to answer the back key. KeypadDispatchCenter asks the
// layers on stage, newest first, until one answers true.
#pragma once

class KeypadDelegate {
public:
    // True when the key was handled; the older layers are then not asked.
    virtual bool onBackKeyDown() { return false; }

protected:
    // Not deleted through this interface: layers are released by the engine.
    ~KeypadDelegate() = default;
};
