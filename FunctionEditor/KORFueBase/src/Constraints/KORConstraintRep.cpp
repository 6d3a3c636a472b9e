#include "KORConstraintRep.h"

KORConstraintRep::KORConstraintRep(KORConstraint* iConstraint)
  : _anchor(new KORMathPoint2Df(0.f, 0.f)), _constraint(iConstraint)
{
}

KORConstraintRep::~KORConstraintRep()
{
  delete _anchor;
  _anchor = nullptr;
}

void KORConstraintRep::Update() {}
