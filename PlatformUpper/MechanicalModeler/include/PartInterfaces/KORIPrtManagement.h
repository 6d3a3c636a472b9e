#ifndef KORIPrtManagement_h
#define KORIPrtManagement_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIPrtManagement;

// Management of a part's tools.
class KORIPrtManagement : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtManagement)

public:
  // Makes a body of the part current; 0 (nothing changed) for anything else.
  virtual int SetCurrentTool(KORISpecObject* iTool) = 0;
};

KORDeclareHandler(KORIPrtManagement, KORBaseUnknown);

#endif
