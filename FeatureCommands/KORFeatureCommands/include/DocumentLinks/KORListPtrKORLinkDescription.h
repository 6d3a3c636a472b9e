#ifndef KORListPtrKORLinkDescription_h
#define KORListPtrKORLinkDescription_h

#include "KORListOfPtr.h"

class KORLinkDescription;

// Rows of links in order; the links information that holds the list owns them.
class KORListPtrKORLinkDescription : public KORListOfPtr<KORLinkDescription>
{
public:
  using KORListOfPtr<KORLinkDescription>::KORListOfPtr;
};

#endif
