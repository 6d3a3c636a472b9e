#include "Modeler/KORMmPrism.h"

#include "KORIPrism.h"
#include "KORIRevol.h"
#include "Modeler/KORMmRevol.h"
#include "TIE_KORIPrism.h"
#include "TIE_KORIRevol.h"

#include <cmath>

KORImplementClass(KORMmPrism, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIPrism, KORMmPrism)
KORImplementClass(KORMmRevol, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIRevol, KORMmRevol)

namespace
{
// Limit types of a prism: a length, up to next, up to last, up to a plane, up to a surface.
constexpr int KORMmLastLimitType = 5;
} // namespace

// The container checks the direction before making the prism.
KORMmPrism::KORMmPrism(const char* iType, const double* iDirection)
  : KORFeature(KORUnicodeString(iType), KORUnicodeString(""))
{
  SetDirection(iDirection);
}

int KORMmPrism::SetStartLimitType(int iType)
{
  if (iType < 0 || iType > KORMmLastLimitType)
    return 0;
  _startType = iType;
  return 1;
}

int KORMmPrism::SetEndLimitType(int iType)
{
  if (iType < 0 || iType > KORMmLastLimitType)
    return 0;
  _endType = iType;
  return 1;
}

int KORMmPrism::SetLimitObject(KORISpecObject* iObject, KORISpecObject_var& oLimit)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  const bool ofThisPart = implementation && implementation->IsAKindOf("KORFeature") &&
                          static_cast<KORFeature*>(implementation)->GetDocument() == GetDocument() &&
                          implementation != this;
  if (iObject && !ofThisPart)
    return 0;
  oLimit = iObject ? KORISpecObject_var(static_cast<KORISpecObject*>(static_cast<KORFeature*>(implementation)))
                   : KORISpecObject_var();
  return 1;
}

int KORMmPrism::SetDirection(const double* iDirection)
{
  if (!iDirection || !std::isfinite(iDirection[0]) || !std::isfinite(iDirection[1]) || !std::isfinite(iDirection[2]))
    return 0;
  const double length = std::hypot(iDirection[0], iDirection[1], iDirection[2]);
  if (!(length > 0) || !std::isfinite(length))
    return 0;
  for (int i = 0; i < 3; ++i)
    _direction[i] = iDirection[i] / length;
  return 1;
}

void KORMmPrism::GetDirection(double* oDirection) const
{
  if (!oDirection)
    return;
  for (int i = 0; i < 3; ++i)
    oDirection[i] = _direction[i];
}
