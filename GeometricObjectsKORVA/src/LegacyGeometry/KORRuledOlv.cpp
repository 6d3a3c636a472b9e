#include "KORRuledOlv.h"

#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KOROlvCodes.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceSupport.h"
#include "KORTabulatedCylinder.h"
#include "TIE_KORTabulatedCylinder.h"

#include <algorithm>

KORImplementClass(KORRuledOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORTabulatedCylinder, KORRuledOlv)

using KOROlvSurfaceSupport::kNotOffered;

KORRuledOlv::KORRuledOlv(KORBaseUnknown* iElementObject) : KORSurfaceOlv(iElementObject), _knotsU(3), _knotsV(3)
{
  // One arc per patch (the code is not examined: one arc each when the element answers none).
  int patches[2] = {1, 1}, code = 0;
  ysrsel(GetJele(), patches, code);
  _knotsU.SetUniformKnotVector(1, 0, std::max(1, patches[0]), 0.0, 1.0, 0);
  _knotsV.SetUniformKnotVector(1, 0, std::max(1, patches[1]), 0.0, 1.0, 0);
}

KORExtensionAdapter* KORRuledOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORRuledOlv(iElementObject);
}

int KORRuledOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x60d0004 ? 1 : 0;
}

int KORRuledOlv::RuledForm(double* oRule) const
{
  int kind = 0, profileAlongU = 0, work = 0, code = 0;
  gstisf(GetMnum(), GetJele(), kind, profileAlongU, oRule, work, code);
  if (code)
    RaiseGeometryError(code);
  return profileAlongU;
}

KORMathDirection KORRuledOlv::GetDirection() const
{
  double rule[3] = {0, 0, 0};
  RuledForm(rule);
  return KORMathDirection(KOROlvSurfaceSupport::VectorAt(rule));
}

void KORRuledOlv::GetDirection(KORMathDirection& oDirection) const { oDirection = GetDirection(); }

KORCurve* KORRuledOlv::GetProfile() const
{
  double rule[3];
  const int profileAlongU = RuledForm(rule);
  int curve = 0, code = 0;
  gsctis(GetMnum(), GetJele(), profileAlongU, 1, 0.0, curve, code);
  if (code)
    RaiseGeometryError(code);
  return KOROlvSurfaceSupport::BindNewBezierCurve(GetMnum(), curve);
}

double KORRuledOlv::GetEnd() const
{
  double rule[3];
  const int profileAlongU = RuledForm(rule);
  const KORSurParam start = GetStartLimit(), end = GetEndLimit();
  // Along the rule through the start: the end keeps the start's record in the profile's direction.
  const KORSurParam across =
    profileAlongU ? CreateParam(start.GetLocalParamU(), start.GetPatchNumberU(), end.GetLocalParamV(),
                                end.GetPatchNumberV())
                  : CreateParam(end.GetLocalParamU(), end.GetPatchNumberU(), start.GetLocalParamV(),
                                start.GetPatchNumberV());
  return (EvalPoint(across) - EvalPoint(start)).Norm();
}

void KORRuledOlv::GetProfileLimits(KORCrvLimits&) const { RaiseGeometryError(kNotOffered); }
void KORRuledOlv::Set(KORCurve*, const KORCrvLimits&, const KORMathDirection&, double, double)
{
  RaiseGeometryError(kNotOffered);
}
void KORRuledOlv::Extrapolation(const long&, const long&) { RaiseGeometryError(kNotOffered); }
void KORRuledOlv::SetProfile(KORCurve*) { RaiseGeometryError(kNotOffered); }
void KORRuledOlv::SetDirection(KORMathDirection) { RaiseGeometryError(kNotOffered); }
void KORRuledOlv::SetStart(double) { RaiseGeometryError(kNotOffered); }
void KORRuledOlv::SetEnd(double) { RaiseGeometryError(kNotOffered); }

KORSurParam KORRuledOlv::GetStartLimit() const { return GetSurfaceStartLimit(GetJele(), this); }
KORSurParam KORRuledOlv::GetEndLimit() const { return GetSurfaceEndLimit(GetJele(), this); }
KORSurLimits KORRuledOlv::GetLimits() const { return KORSurLimits(GetStartLimit(), GetEndLimit(), KORVerifyOrder); }
KORSurLimits KORRuledOlv::GetInternalLimits(long iPatchU, long iPatchV) const
{
  return GetSurfaceInternalLimits(GetJele(), iPatchU, iPatchV, this);
}

const KORSurface* KORRuledOlv::GetGeometricRep() const { return QuerySurface(KORTabulatedCylinder::ClassId()); }
