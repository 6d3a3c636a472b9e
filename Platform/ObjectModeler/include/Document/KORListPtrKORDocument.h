#ifndef KORListPtrKORDocument_h
#define KORListPtrKORDocument_h

#include "KORListOfPtr.h"

class KORDocument;

// Documents in order, not owned.
class KORListPtrKORDocument : public KORListOfPtr<KORDocument>
{
public:
  using KORListOfPtr<KORDocument>::KORListOfPtr;
};

#endif
