#ifndef KORListPtrKORFormat_h
#define KORListPtrKORFormat_h

#include "KORListOfPtr.h"

class KORFormat;

// The formats a conversion is asked for, which it does not own.
class KORListPtrKORFormat : public KORListOfPtr<KORFormat>
{
public:
  using KORListOfPtr<KORFormat>::KORListOfPtr;
};

#endif
