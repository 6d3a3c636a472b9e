#ifndef KORConstraintBend_h
#define KORConstraintBend_h

#include "KORConstraint.h"

class KORConstraintBendRep;

// Fixes the bend y''(x) at x (kind 3).
class KORConstraintBend : public KORConstraint
{
public:
  KORConstraintBend(KORPrimaryFunction* iPiece, double iX, double iValue);
  ~KORConstraintBend() override;

  int GetType() override;
  // Made on the first call, the same one afterwards.
  virtual KORConstraintRep* GetRep();
  void Update() override;

private:
  KORConstraintBendRep* _rep = nullptr;
};

#endif
