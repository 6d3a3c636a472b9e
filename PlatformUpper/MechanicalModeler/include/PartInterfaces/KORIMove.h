#ifndef KORIMove_h
#define KORIMove_h

#include "KORInterfaceMacros.h"

class KORMathTransformation;

extern const IID IID_KORIMove;

// A feature that can be moved: its placement becomes the transformation applied after the former one.
class KORIMove : public KORBaseUnknown
{
  KORDeclareInterface(KORIMove)

public:
  // Answers 1, or 0 with nothing changed for a transformation that is not finite or not invertible.
  virtual int Move(const KORMathTransformation& iTransformation) = 0;
};

KORDeclareHandler(KORIMove, KORBaseUnknown);

#endif
