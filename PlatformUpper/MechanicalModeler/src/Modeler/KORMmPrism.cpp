#include "Modeler/KORMmPrism.h"

#include "KORBRepBody.h"
#include "KORIPrism.h"
#include "KORIRevol.h"
#include "KORIShapeInOutAccess.h"
#include "KORMmSketch.h"
#include "Modeler/KORMmPadBody.h"
#include "Modeler/KORMmRevol.h"
#include "TIE_KORIPrism.h"
#include "TIE_KORIRevol.h"
#include "TIE_KORIShapeInOutAccess.h"

#include <cmath>

KORImplementClass(KORMmPrism, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIPrism, KORMmPrism)
KORImplementTIE(KORIShapeInOutAccess, KORMmPrism)
KORImplementClass(KORMmRevol, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIRevol, KORMmRevol)
KORImplementTIE(KORIShapeInOutAccess, KORMmRevol)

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

KORMmPrism::~KORMmPrism()
{
  if (_body)
    _body->Release();
}

void KORMmPrism::SetProfile(KORMmSketch* iSketch, const double* iLengths)
{
  _sketch = iSketch;
  _hasLengths = iLengths != nullptr;
  if (iLengths)
  {
    _lengths[0] = iLengths[0];
    _lengths[1] = iLengths[1];
  }
}

int KORMmPrism::GetOutputBody(KORBaseUnknown*& oBody)
{
  // The body of an earlier call goes: the sketch or direction may have changed since.
  if (_body)
    _body->Release();
  _body = nullptr;
  const auto* sketch = static_cast<const KORMmSketch*>(_sketch.GetPointer());
  const bool lengthLimits = _hasLengths && _startType == 0 && _endType == 0;
  if (sketch && lengthLimits && GetType() == KORUnicodeString("Pad"))
    _body = KORMmMakePadBody(_factory, *sketch, _lengths[0], _lengths[1], _direction);
  oBody = _body;
  return 0;
}
