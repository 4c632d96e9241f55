/*
 * Decides when two entries may share one record; a field left out would let intern drop its
 * change.
 */
#include "Collection/CollectionInfo.h"

bool CollectionInfo::sameAs(const CollectionInfo& o) const {
    return _id == o._id && _name == o._name && _iconPath == o._iconPath &&
           _collectedNumber == o._collectedNumber && _isOwned == o._isOwned && _type == o._type &&
           _color == o._color;
}
