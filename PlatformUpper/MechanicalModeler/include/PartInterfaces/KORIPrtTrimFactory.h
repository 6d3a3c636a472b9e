#ifndef KORIPrtTrimFactory_h
#define KORIPrtTrimFactory_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"

class KORISpecObject;

extern const IID IID_KORIPrtTrimFactory;

// The trim factory: a feature of the current tool that combines two operands and keeps or removes
// chosen faces of them. It answers the new feature with one reference for the caller, or null when it
// fails.
class KORIPrtTrimFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtTrimFactory)

public:
  // iFirst: the shape trimmed; iSecond: the body trimmed with it, or null; the face selections (B-rep
  // features) removed and kept; four options passed on as they are.
  virtual KORISpecObject* CreateTrim(KORISpecObject* iFirst, KORISpecObject* iSecond,
                                     const KORListValKORBaseUnknown_var& iRemove,
                                     const KORListValKORBaseUnknown_var& iKeep, int iOption1, int iOption2,
                                     int iOption3, int iOption4) = 0;
};

KORDeclareHandler(KORIPrtTrimFactory, KORBaseUnknown);

#endif
