#ifndef KORListPtrKORSelectionSetPath_h
#define KORListPtrKORSelectionSetPath_h

#include "KORListOfPtr.h"

class KORSelectionSetPath;

// Paths rebuilt from members of selection sets, in order, not referenced by the list.
class KORListPtrKORSelectionSetPath : public KORListOfPtr<KORSelectionSetPath>
{
public:
  using KORListOfPtr<KORSelectionSetPath>::KORListOfPtr;
};

#endif
