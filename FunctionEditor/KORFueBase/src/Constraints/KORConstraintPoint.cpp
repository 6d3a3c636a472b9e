#include "KORConstraintPoint.h"

#include "KORConstraintPointRep.h"

KORConstraintPoint::KORConstraintPoint(KORPrimaryFunction* iPiece, double iX, double iValue) : KORConstraint(iPiece)
{
  SetConstraint(iX, iValue);
}

KORConstraintPoint::~KORConstraintPoint()
{
  delete _rep;
  _rep = nullptr;
}

int KORConstraintPoint::GetType() { return 1; }

KORConstraintRep* KORConstraintPoint::GetRep()
{
  if (!_rep)
    _rep = new KORConstraintPointRep(this);
  return _rep;
}

void KORConstraintPoint::Update()
{
  if (_rep)
    _rep->Update();
}
