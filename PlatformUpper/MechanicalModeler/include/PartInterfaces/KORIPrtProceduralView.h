#ifndef KORIPrtProceduralView_h
#define KORIPrtProceduralView_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIPrtProceduralView;

// The place of a feature in the part's procedural view (the ordered history of the part).
class KORIPrtProceduralView : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtProceduralView)

public:
  // Inserts the feature after the reference feature, or at the end of the current tool's history
  // when the reference is null. Answers 1, or 0 when it is already inserted.
  virtual int InsertInProceduralView(KORISpecObject* iReference) = 0;
};

KORDeclareHandler(KORIPrtProceduralView, KORBaseUnknown);

#endif
