#include "KORConstraint.h"

#include "KORConstraintRep.h"

KORConstraint::KORConstraint(KORPrimaryFunction* iPiece) : _piece(iPiece) {}

KORConstraint::~KORConstraint()
{
  delete _baseRep;
  _baseRep = nullptr;
}

void KORConstraint::SetConstraint(double iX, double iValue)
{
  _x = iX;
  _value = iValue;
}

int KORConstraint::GetType() { return 0; }

void KORConstraint::Update()
{
  if (_baseRep)
    _baseRep->Update();
}

int KORConstraint::CompareKind(KORConstraint* iA, KORConstraint* iB)
{
  if (!iA || !iB)
    return (iA ? -1 : 0) + (iB ? 1 : 0);
  return iB->GetType() - iA->GetType();
}
