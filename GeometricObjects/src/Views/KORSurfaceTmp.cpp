#include "KORSurfaceTmp.h"

#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

KORImplementClass(KORSurfaceTmp, Implementation, KORBaseUnknown, GeometricObjects)

KORSurfaceTmp::KORSurfaceTmp(const KORSurface* iSource, const KORMathTransformation& iTransformation)
  : KORGeometryTmp(iSource, iTransformation)
{
}

KORSurfaceTmp::~KORSurfaceTmp() = default;

void KORSurfaceTmp::GetBox(const KORSurLimits&, KORMathBox&) const {}
unsigned char KORSurfaceTmp::HasImplicitEquation() const { return 0; }

KORMathPoint KORSurfaceTmp::EvalPoint(const KORSurParam&) const
{
  RaiseUnavailableMethod("EvalPoint");
  return KORMathPoint(0.0, 0.0, 0.0);
}

void KORSurfaceTmp::EvalPoint(const KORSurParam&, KORMathPoint&) const {}
void KORSurfaceTmp::EvalFirstDeriv(const KORSurParam&, KORMathVector&, KORMathVector&) const {}
void KORSurfaceTmp::EvalSecondDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&) const {}

void KORSurfaceTmp::EvalThirdDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&,
                                   KORMathVector&) const
{
}

KORMathDirection KORSurfaceTmp::EvalNormal(const KORSurParam&) const { return KORMathDirection(); }
void KORSurfaceTmp::EvalNormal(const KORSurParam&, KORMathDirection& oNormal) const { oNormal = KORMathDirection(); }
void KORSurfaceTmp::EvalMultiple(const KORSurLimits&, long, long, const KORSurEvalCommand&, KORSurEvalResult&) const {}
void KORSurfaceTmp::EvalLocal(const KORSurParam&, const KORSurEvalCommand&, KORSurEvalLocal&) const {}

KORCurve* KORSurfaceTmp::ExtractIsoParametricCurve(KORIsoParameter, const KORSurParam&, KORGeoFactory*) const
{
  return nullptr;
}

unsigned char KORSurfaceTmp::IsClosedU() const { return 0; }
unsigned char KORSurfaceTmp::IsClosedV() const { return 0; }
void KORSurfaceTmp::GetMappingU(KORMathTransformation1D&) const {}
void KORSurfaceTmp::GetMappingV(KORMathTransformation1D&) const {}
short KORSurfaceTmp::GetOrientation() const { return 0; }
void KORSurfaceTmp::SetOrientation(short) {}
unsigned char KORSurfaceTmp::IsInvariant(const KORMathTransformation&, KORMathTransformation2D*) const { return 0; }

unsigned char KORSurfaceTmp::IsConfused(const KORMathTransformation&, const KORSurface*,
                                        KORMathTransformation2D*) const
{
  return 0;
}

const KORKnotVector* KORSurfaceTmp::GetKnotVectorU() const { return nullptr; }
const KORKnotVector* KORSurfaceTmp::GetKnotVectorV() const { return nullptr; }

KORSurParam KORSurfaceTmp::CreateParam(const double&, const long&, const double&, const long&) const
{
  return KORSurParam();
}

KORSurParam KORSurfaceTmp::CreateParam(const double&, const double&) const { return KORSurParam(); }
void KORSurfaceTmp::CreateParam(const double&, const long&, const double&, const long&, KORSurParam&) const {}
void KORSurfaceTmp::CreateParam(const double&, const double&, KORSurParam&) const {}
const KORSurParamReference* KORSurfaceTmp::GetParamReference() const { return nullptr; }
KORSurParam KORSurfaceTmp::GetStartLimit() const { return KORSurParam(); }
void KORSurfaceTmp::GetStartLimit(KORSurParam&) const {}
KORSurParam KORSurfaceTmp::GetEndLimit() const { return KORSurParam(); }
void KORSurfaceTmp::GetEndLimit(KORSurParam&) const {}
KORSurLimits KORSurfaceTmp::GetLimits() const { return KORSurLimits(); }
void KORSurfaceTmp::GetLimits(KORSurLimits&) const {}
KORSurLimits KORSurfaceTmp::GetMaxLimits() const { return KORSurLimits(); }
void KORSurfaceTmp::GetMaxLimits(KORSurLimits&) const {}
KORSurLimits KORSurfaceTmp::GetInternalLimits(long, long) const { return KORSurLimits(); }
void KORSurfaceTmp::GetInternalLimits(long, long, KORSurLimits&) const {}
KORSurLimits KORSurfaceTmp::GetInternalMaxLimits(long, long) const { return KORSurLimits(); }
void KORSurfaceTmp::GetInternalMaxLimits(long, long, KORSurLimits&) const {}
void KORSurfaceTmp::SetLimits(const KORSurLimits&) {}
KORMathSetOfLongs* KORSurfaceTmp::GetNumberOfComponent() const { return nullptr; }
void KORSurfaceTmp::GetNumberOfComponent(long&, long&) const {}
void KORSurfaceTmp::Lock() {}
void KORSurfaceTmp::Unlock() {}

void KORSurfaceTmp::GetEquation(long, long, const KORMathFunctionXY*&, const KORMathFunctionXY*&,
                                const KORMathFunctionXY*&) const
{
}

void KORSurfaceTmp::GetGlobalEquation(const KORMathFunctionXY*&, const KORMathFunctionXY*&,
                                      const KORMathFunctionXY*&) const
{
}

KORMathFunctionRN* KORSurfaceTmp::GetImplicitEquation() const { return nullptr; }
KORMathCurve* KORSurfaceTmp::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }
unsigned char KORSurfaceTmp::HasMathCurve(KORIsoParameter, const KORSurParam&) const { return 0; }
KORMathBox KORSurfaceTmp::GetInternalBoundingBox(long, long) const { return KORMathBox(); }

void KORSurfaceTmp::GetInternalBoundingBox(long, long, KORMathBox&) const
{
  RaiseUnavailableMethod("GetInternalBoundingBox");
}

KORMathBox KORSurfaceTmp::GetInternalMaxBoundingBox(long, long) const { return KORMathBox(); }
void KORSurfaceTmp::GetInternalMaxBoundingBox(long, long, KORMathBox&) const {}
void KORSurfaceTmp::GetDirBox(KORMathDirBox&) const {}
void KORSurfaceTmp::GetInternalDirBox(long, long, KORMathDirBox&) const {}

KORSurface::KORSolutionDiagnostic KORSurfaceTmp::GetParam(const KORMathPoint&, KORSurParam&,
                                                          const KORSurLimits&) const
{
  return static_cast<KORSurface::KORSolutionDiagnostic>(0);
}

KORSurface::KORSolutionDiagnostic KORSurfaceTmp::GetParam(const KORMathPoint&, KORSurParam&) const
{
  return static_cast<KORSurface::KORSolutionDiagnostic>(0);
}

KORSurface::KORSolutionDiagnostic KORSurfaceTmp::GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&,
                                                                  const KORSurParam&, const KORSurParam&,
                                                                  double&) const
{
  return static_cast<KORSurface::KORSolutionDiagnostic>(0);
}

unsigned char KORSurfaceTmp::Compare(const KORSurParam&, const KORSurParam&) const { return 0; }

KORIsoParameter KORSurfaceTmp::IsLinear() const
{
  RaiseUnavailableMethod("IsLinear");
  return static_cast<KORIsoParameter>(1);
}

KORIsoParameter KORSurfaceTmp::IsCircular() const
{
  RaiseUnavailableMethod("IsCircular");
  return static_cast<KORIsoParameter>(1);
}

const KORSurface* KORSurfaceTmp::GetGeometricRep() const { return nullptr; }

KORSurface* KORSurfaceTmp::CreateOffset(KORGeoFactory*, const double&, const KORSurLimits&,
                                        KORMathTransformation2D*&) const
{
  return nullptr;
}

void KORSurfaceTmp::Eval(const KORSurLimits&, long, KORMathGridOfPoints*, KORMathGridOfVectors*,
                         KORMathGridOfVectors*) const
{
}

void KORSurfaceTmp::OpenEquation() {}
void KORSurfaceTmp::CloseEquation() const {}
