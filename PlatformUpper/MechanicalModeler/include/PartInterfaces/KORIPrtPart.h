#ifndef KORIPrtPart_h
#define KORIPrtPart_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIPrtPart;

// The part of a part container: its tools (bodies). The answers are not referenced; null once the
// part's container has ended.
class KORIPrtPart : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtPart)

public:
  // The body that the part was created with.
  virtual KORISpecObject* GetMainTool() const = 0;
  // The body that receives new features.
  virtual KORISpecObject* GetCurrentTool() const = 0;
};

KORDeclareHandler(KORIPrtPart, KORBaseUnknown);

#endif
