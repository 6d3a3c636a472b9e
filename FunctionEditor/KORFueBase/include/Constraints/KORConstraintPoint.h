#ifndef KORConstraintPoint_h
#define KORConstraintPoint_h

#include "KORConstraint.h"

class KORConstraintPointRep;

// Fixes the value y(x) at x (kind 1).
class KORConstraintPoint : public KORConstraint
{
public:
  KORConstraintPoint(KORPrimaryFunction* iPiece, double iX, double iValue);
  ~KORConstraintPoint() override;

  int GetType() override;
  // Made on the first call, the same one afterwards.
  virtual KORConstraintRep* GetRep();
  void Update() override;

private:
  KORConstraintPointRep* _rep = nullptr;
};

#endif
