#ifndef KORSelSetsContainer_h
#define KORSelSetsContainer_h

#include "KORExtensionAdapter.h"

// The extension of the late type "KORSelSetsCont" that marks a document's container of selection sets:
// it serves KORISelSetsContainer and has no state of its own.
class KORSelSetsContainer : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSelSetsContainer(KORBaseUnknown* iContainer) : KORExtensionAdapter(iContainer) {}
};

#endif
