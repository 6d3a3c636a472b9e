#include "KORMapMathFunctionX.h"

#include "KORClassNameMacros.h"
#include "KORMapX.h"
#include "KORMathInputError.h"

#include <cstring>

KORMapMathFunctionX::KORMapMathFunctionX(const KORMapX* iMap, short iDirection)
  : _map(iMap->Duplicate()), _direction(iDirection)
{
}

KORMapMathFunctionX::~KORMapMathFunctionX() { delete _map; }

KORImplementIsA(KORMapMathFunctionX, KORMathFunctionX)

double KORMapMathFunctionX::Eval(const double& iT) const
{
  const KORCurve* from = _direction ? _map->GetRefCurve() : _map->GetCurve();
  return _map->GetEquivalentDouble(from, iT, 0);
}

KORMathFunctionX* KORMapMathFunctionX::Duplicate() const
{
  KORMathInputError error(0x20009);
  error.SetParameters(2, "Duplicate", " ");
  error.Throw(__FILE__, __LINE__);
}
