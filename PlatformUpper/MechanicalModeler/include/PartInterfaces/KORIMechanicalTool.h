#ifndef KORIMechanicalTool_h
#define KORIMechanicalTool_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIMechanicalTool;

// A tool (body) of a part: what answers it is a body, not a feature inside one.
class KORIMechanicalTool : public KORBaseUnknown
{
  KORDeclareInterface(KORIMechanicalTool)
};

KORDeclareHandler(KORIMechanicalTool, KORBaseUnknown);

#endif
