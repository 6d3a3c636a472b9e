#ifndef KORConstraintTangent_h
#define KORConstraintTangent_h

#include "KORConstraint.h"

class KORConstraintTangentRep;

// Fixes the slope y'(x) at x (kind 2).
class KORConstraintTangent : public KORConstraint
{
public:
  KORConstraintTangent(KORPrimaryFunction* iPiece, double iX, double iValue);
  ~KORConstraintTangent() override;

  int GetType() override;
  // Made on the first call, the same one afterwards.
  virtual KORConstraintRep* GetRep();
  void Update() override;

private:
  KORConstraintTangentRep* _rep = nullptr;
};

#endif
