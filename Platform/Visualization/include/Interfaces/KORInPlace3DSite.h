#ifndef KORInPlace3DSite_h
#define KORInPlace3DSite_h

#include "KORInterfaceMacros.h"

class KORMathTransformation;

extern const IID IID_KORInPlace3DSite;

// An element of a path that places what lies under it in 3D (a positioned sub-assembly).
// GetPositioning fills the transformation from its children's frame to its own and answers 0 when it
// has one; the mode is kept for callers that pass one.
class KORInPlace3DSite : public KORBaseUnknown
{
  KORDeclareInterface(KORInPlace3DSite)

public:
  virtual int GetPositioning(KORMathTransformation& oPositioning, int iMode) = 0;
};

KORDeclareHandler(KORInPlace3DSite, KORBaseUnknown);

#endif
