#ifndef KORIMovable_h
#define KORIMovable_h

#include "KORInterfaceMacros.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"

extern const IID IID_KORIMovable;

// An object that a simulation moves: its position and its bounding sphere.
class KORIMovable : public KORBaseUnknown
{
  KORDeclareInterface(KORIMovable)

public:
  // With no context, the position in its father's frame (absolute for an object with no father); with
  // a context object, the position in the context's absolute frame. 1 when answered.
  virtual int GetPosition(KORMathTransformation& oPosition, KORBaseUnknown* iContext) = 0;
  // Writes the position as GetPosition reads it; 1 when done (then the object's modify event).
  virtual int SetPosition(const KORMathTransformation& iPosition, KORBaseUnknown* iContext) = 0;
  // The bounding sphere in the object's own frame; 0 when it has none.
  virtual int GetBoundingSphere(KORMathPoint& oCentre, double& oRadius) = 0;
  // The kind of movable object (KORSiMuMovableType).
  virtual int GetMovableType() = 0;
};

KORDeclareHandler(KORIMovable, KORBaseUnknown);

#endif
