// A layer beneath a screen that counts the back keys reaching it, for tests
// that a screen lets the back key go on to the layers registered before it.
#pragma once

#include "VimbaFramework/LayerBase/CFLayer.h"

namespace testing_support {

class BackKeyWitness : public CFLayer {
public:
    // A new witness on parent, under what the test adds afterwards.
    static BackKeyWitness* addTo(engine::Node* parent) {
        auto* witness = new BackKeyWitness();
        witness->init();
        witness->autorelease();
        parent->addChild(witness);
        return witness;
    }
    bool onBackKeyDown() override { return ++backs > 0; }
    int backs = 0;
};

} // namespace testing_support
