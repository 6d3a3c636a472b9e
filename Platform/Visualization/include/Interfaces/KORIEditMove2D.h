#ifndef KORIEditMove2D_h
#define KORIEditMove2D_h

#include "KORInterfaceMacros.h"

class KORMathTransformation2D;

extern const IID IID_KORIEditMove2D;

// How an object of a 2D view is moved and resized by the user: the manipulator made for it, its state,
// the start of a move (the object's placement captured, then the first transformation applied), each
// further transformation (the whole displacement since the start) and the end.
class KORIEditMove2D : public KORBaseUnknown
{
  KORDeclareInterface(KORIEditMove2D)

public:
  // The 2D manipulator of the object (the caller owns it), or null.
  virtual KORBaseUnknown* CreateManipulator() = 0;
  virtual int GetMoveState() = 0;
  virtual void BeginMove(const KORMathTransformation2D& iTransformation) = 0;
  virtual void Move(const KORMathTransformation2D& iTransformation) = 0;
  virtual void EndMove(int iFlag) = 0;
};

KORDeclareHandler(KORIEditMove2D, KORBaseUnknown);

#endif
