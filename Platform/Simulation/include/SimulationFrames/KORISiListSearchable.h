#ifndef KORISiListSearchable_h
#define KORISiListSearchable_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORISiListSearchable;

// A simulation list that stands on its own in the document (found by searches and shown in the tree),
// as opposed to one made only to serve another object. Offering the interface is what counts; the
// operation answers the list's name.
class KORISiListSearchable : public KORBaseUnknown
{
  KORDeclareInterface(KORISiListSearchable)

public:
  virtual const char* GetSearchName() = 0;
};

KORDeclareHandler(KORISiListSearchable, KORBaseUnknown);

#endif
