// Listener of the saved-outfit choice: the handbook's saved-outfits tab
// announces the outfit the player picked to wear, and the play space on stage
// (the dressing room or the garden) acts on it.
#pragma once

class CustomSuitDelegate {
public:
    // customSuitId: the saved outfit's id (its save time in seconds).
    virtual void onCustomSuitChooseAction(long customSuitId) = 0;
};
