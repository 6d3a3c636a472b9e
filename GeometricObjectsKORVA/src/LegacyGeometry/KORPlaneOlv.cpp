#include "KORPlaneOlv.h"

#include "KORDictionary.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceSupport.h"
#include "KORPlane.h"
#include "TIE_KORPlane.h"

#include <cmath>

KORImplementClass(KORPlaneOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORPlane, KORPlaneOlv)

namespace
{
const int legacyPlaneLateTypes =
  (KORDictionary::Instance().AddLateTypeExtension("KOR_4_1", KORPlane::MetaObject(), &KORPlaneOlv::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KOR_4_24", KORPlane::MetaObject(), &KORPlaneOlv::CreateItself), 0);
} // namespace

KORExtensionAdapter* KORPlaneOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPlaneOlv(iElementObject);
}

int KORPlaneOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x6090004 ? 1 : 0;
}

void KORPlaneOlv::Placement(double* oValues) const
{
  int count = 9, code = 0;
  autfon();
  girmat(GetMnum(), GetJele(), count, oValues, code);
  autfof();
  if (code)
    RaiseGeometryError(code);
}

KORMathPlane KORPlaneOlv::GetAxis() const
{
  double values[9];
  Placement(values);
  return KORMathPlane(KORMathPoint(values[0], values[1], values[2]), KORMathVector(values[3], values[4], values[5]),
                      KORMathVector(values[6], values[7], values[8]));
}

void KORPlaneOlv::GetAxis(KORMathPlane& oPlane) const { oPlane = GetAxis(); }

void KORPlaneOlv::GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const
{
  const KORMathPlane plane = GetAxis();
  oOrigin = plane.GetOrigin();
  oFirst = plane.GetFirstDirection(), oSecond = plane.GetSecondDirection();
}

void KORPlaneOlv::GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const
{
  const KORMathPlane plane = GetAxis();
  oPoint = plane.GetOrigin();
  oNormal = plane.GetFirstDirection() ^ plane.GetSecondDirection();
}

void KORPlaneOlv::SetAxis(const KORMathPlane& iPlane)
{
  const KORMathPoint& o = iPlane.GetOrigin();
  const KORMathDirection& d1 = iPlane.GetFirstDirection();
  const KORMathDirection& d2 = iPlane.GetSecondDirection();
  const double values[9] = {o.GetX(),  o.GetY(),  o.GetZ(),  d1.GetX(), d1.GetY(),
                            d1.GetZ(), d2.GetX(), d2.GetY(), d2.GetZ()};
  for (double value : values)
    if (!std::isfinite(value))
      RaiseGeometryError(KOROlvSurfaceSupport::kRefused);
  if (!((d1 ^ d2).Norm() > 0.0))
    RaiseGeometryError(KOROlvSurfaceSupport::kRefused);
  int address = 0, type = 0, subtype = 0, model = 0, code = 0;
  giucnv(GetJele(), address, type, subtype, model, code);
  if (code)
    RaiseGeometryError(code);
  int work = 0;
  moddes(address, 2, 9, values, '1', work, code);
  if (code)
    RaiseGeometryError(code);
}

KORSurParam KORPlaneOlv::GetStartLimit() const
{
  const double infinite = GetInfinite();
  return CreateParam(-infinite, 1L, -infinite, 1L);
}

KORSurParam KORPlaneOlv::GetEndLimit() const
{
  const double infinite = GetInfinite();
  return CreateParam(infinite, 1L, infinite, 1L);
}

KORSurLimits KORPlaneOlv::GetLimits() const { return KORSurLimits(GetStartLimit(), GetEndLimit(), KORVerifyOrder); }

KORSurLimits KORPlaneOlv::GetInternalLimits(long, long) const { return GetLimits(); }

KORSurLimits KORPlaneOlv::GetMaxLimits() const
{
  const double infinite = GetInfinite();
  return KORSurLimits({-infinite, 1}, {-infinite, 1}, {infinite, 1}, {infinite, 1}, &_monoPatch, KORVerifyOrder);
}

const KORSurface* KORPlaneOlv::GetGeometricRep() const { return QuerySurface(KORPlane::ClassId()); }

KORCurve* KORPlaneOlv::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory*) const
{
  const int iso = iIso == KORIsoParameterU ? 1 : 2;
  const double value = iso == 1 ? iParam.GetParamU() : iParam.GetParamV();
  const double infinite = GetInfinite();
  const int patches[2] = {1, 1};
  int line = 0, code = 0;
  ypwiso(GetJele(), patches, iso, value, -infinite, infinite, line, code);
  if (code)
    RaiseGeometryError(code);
  auto* answer = static_cast<KORLine*>(KORVABindInterface(line, "KORLine", 1));
  if (!answer)
    gieras(GetMnum(), line, code);
  return answer;
}
