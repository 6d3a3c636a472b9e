#include "KORITOVObjectHashTable.h"

#include "KORITOVObject.h"

KORBaseUnknown* KORITOVObjectHashTable::KeyObjectLocate(int iTag) { return KeyInterfaceLocate(iTag); }
