// Listener of the collection channel: something became the player's (a fully
// grown flower, a suit item, a model girl, a background, a saved outfit).
#pragma once

// The kind of a collection event, passed as int.
enum CollectionType : int {
    COLLECTION_FLOWER = 1,
    COLLECTION_SUIT = 2,
    COLLECTION_GIRL = 3,
    COLLECTION_SCENE = 4,
    COLLECTION_CUSTOM_SUIT = 5,
};

class CollectionDelegate {
public:
    // id: the flower, suit, girl, background or saved-outfit id; type: a
    // CollectionType; flag: true, except for a suit, where it tells whether
    // every item of the suit is now unlocked.
    virtual void onCollectionItemStatusChanged(long id, int type, bool flag) = 0;
};
