#ifndef KORListPtrKORBaseUnknown_h
#define KORListPtrKORBaseUnknown_h

#include "KORListOfPtr.h"

class KORBaseUnknown;

// Objects in order, ranked from 1, not referenced.
class KORListPtrKORBaseUnknown : public KORListOfPtr<KORBaseUnknown>
{
public:
  using KORListOfPtr<KORBaseUnknown>::KORListOfPtr;
};

#endif
