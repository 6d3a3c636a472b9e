#include "KORConstraintBend.h"

#include "KORConstraintBendRep.h"

KORConstraintBend::KORConstraintBend(KORPrimaryFunction* iPiece, double iX, double iValue) : KORConstraint(iPiece)
{
  SetConstraint(iX, iValue);
}

KORConstraintBend::~KORConstraintBend()
{
  delete _rep;
  _rep = nullptr;
}

int KORConstraintBend::GetType() { return 3; }

KORConstraintRep* KORConstraintBend::GetRep()
{
  if (!_rep)
    _rep = new KORConstraintBendRep(this);
  return _rep;
}

void KORConstraintBend::Update()
{
  if (_rep)
    _rep->Update();
}
