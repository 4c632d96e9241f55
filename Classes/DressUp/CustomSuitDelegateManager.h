// The saved-outfit choice channel: the play space on stage registers while it
// is there; the handbook dispatches the player's choice to it. A listener
// removed during a dispatch is not called.
#pragma once

#include "DressUp/CustomSuitDelegate.h"
#include "VimbaFramework/Util/DelegateManager.h"
#include "VimbaFramework/Util/SingleTon.h"

class CustomSuitDelegateManager : public SingleTon<CustomSuitDelegateManager>,
                                  public DelegateManager<CustomSuitDelegate> {
public:
    ~CustomSuitDelegateManager() override;
};
