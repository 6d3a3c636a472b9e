#ifndef KORIProduct_h
#define KORIProduct_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIProduct;

// The product of a part: the representation files linked to it (a mock-up of type "zvr", ...).
class KORIProduct : public KORBaseUnknown
{
  KORDeclareInterface(KORIProduct)

public:
  // Links the file iPath of type iType under the name iName (may be empty), active when iActivate is
  // 1. oRepresentation, when given, receives the link (not referenced). 1 when linked; 0, with nothing
  // linked, for an empty type or path.
  virtual int AddRepresentation(const char* iType, const char* iPath, const char* iName,
                                KORISpecObject** oRepresentation, int iActivate) = 0;
};

KORDeclareHandler(KORIProduct, KORBaseUnknown);

#endif
