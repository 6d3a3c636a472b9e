#ifndef KOREarlySpecBrpLocation_h
#define KOREarlySpecBrpLocation_h

#include "KOREarlySpecAttr.h"

// The feature that keeps a label in a document (type "BrpLocation").
class KOREarlySpecBrpLocation : public KOREarlySpecAttr
{
  KORDeclareClass

public:
  KOREarlySpecBrpLocation(const char* iName, KORBaseUnknown* iContainer);
  int GetSize() const override;
  // A new feature of the same kind in the container, its data copied.
  KOREarlySpecBrpLocation* CopyIn(KORBaseUnknown* iContainer) const;
};

#endif
