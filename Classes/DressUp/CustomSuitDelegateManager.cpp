/*
 * Gives the channel's defaulted virtual destructor its single out-of-line definition.
 */
#include "DressUp/CustomSuitDelegateManager.h"

CustomSuitDelegateManager::~CustomSuitDelegateManager() = default;
