#include "KORConstraintTangent.h"

#include "KORConstraintTangentRep.h"

KORConstraintTangent::KORConstraintTangent(KORPrimaryFunction* iPiece, double iX, double iValue) : KORConstraint(iPiece)
{
  SetConstraint(iX, iValue);
}

KORConstraintTangent::~KORConstraintTangent()
{
  delete _rep;
  _rep = nullptr;
}

int KORConstraintTangent::GetType() { return 2; }

KORConstraintRep* KORConstraintTangent::GetRep()
{
  if (!_rep)
    _rep = new KORConstraintTangentRep(this);
  return _rep;
}

void KORConstraintTangent::Update()
{
  if (_rep)
    _rep->Update();
}
