#include "KORSurfaceImpl.h"

#include "BaseImplementations/KORUnavailableMethod.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "TIE_KORSurface.h"

#define KORSurfaceImplUnavailable(Operation) KORUnavailableMethod(KORSurfaceImpl, Operation)

KORImplementClass(KORSurfaceImpl, DataExtension, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORSurface, KORSurfaceImpl)

KORSurfaceImpl::~KORSurfaceImpl() = default;

KORBaseUnknown* KORSurfaceImpl::CreateItself() { return nullptr; }

void KORSurfaceImpl::GetBox(const KORSurLimits&, KORMathBox&) const { KORSurfaceImplUnavailable(GetBox); }
KORMathPoint KORSurfaceImpl::EvalPoint(const KORSurParam&) const { KORSurfaceImplUnavailable(EvalPoint); }
void KORSurfaceImpl::EvalPoint(const KORSurParam&, KORMathPoint&) const { KORSurfaceImplUnavailable(EvalPoint); }

void KORSurfaceImpl::EvalFirstDeriv(const KORSurParam&, KORMathVector&, KORMathVector&) const
{
  KORSurfaceImplUnavailable(EvalFirstDeriv);
}

void KORSurfaceImpl::EvalSecondDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&) const
{
  KORSurfaceImplUnavailable(EvalSecondDeriv);
}

void KORSurfaceImpl::EvalThirdDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&,
                                    KORMathVector&) const
{
  KORSurfaceImplUnavailable(EvalThirdDeriv);
}

void KORSurfaceImpl::EvalNormal(const KORSurParam&, KORMathDirection&) const { KORSurfaceImplUnavailable(EvalNormal); }
KORMathDirection KORSurfaceImpl::EvalNormal(const KORSurParam&) const { KORSurfaceImplUnavailable(EvalNormal); }

void KORSurfaceImpl::Eval(const KORSurLimits&, long, KORMathGridOfPoints*, KORMathGridOfVectors*,
                          KORMathGridOfVectors*) const
{
  KORSurfaceImplUnavailable(Eval);
}

void KORSurfaceImpl::EvalMultiple(const KORSurLimits&, long, long, const KORSurEvalCommand&, KORSurEvalResult&) const
{
  KORSurfaceImplUnavailable(EvalMultiple);
}

void KORSurfaceImpl::EvalLocal(const KORSurParam&, const KORSurEvalCommand&, KORSurEvalLocal&) const
{
  KORSurfaceImplUnavailable(EvalLocal);
}

KORCurve* KORSurfaceImpl::ExtractIsoParametricCurve(KORIsoParameter, const KORSurParam&, KORGeoFactory*) const
{
  KORSurfaceImplUnavailable(ExtractIsoParametricCurve);
}

unsigned char KORSurfaceImpl::IsClosedU() const { KORSurfaceImplUnavailable(IsClosedU); }
unsigned char KORSurfaceImpl::IsClosedV() const { KORSurfaceImplUnavailable(IsClosedV); }
void KORSurfaceImpl::GetMappingU(KORMathTransformation1D&) const { KORSurfaceImplUnavailable(GetMappingU); }
void KORSurfaceImpl::GetMappingV(KORMathTransformation1D&) const { KORSurfaceImplUnavailable(GetMappingV); }
short KORSurfaceImpl::GetOrientation() const { KORSurfaceImplUnavailable(GetOrientation); }
void KORSurfaceImpl::SetOrientation(short) { KORSurfaceImplUnavailable(SetOrientation); }
const KORKnotVector* KORSurfaceImpl::GetKnotVectorU() const { KORSurfaceImplUnavailable(GetKnotVectorU); }
const KORKnotVector* KORSurfaceImpl::GetKnotVectorV() const { KORSurfaceImplUnavailable(GetKnotVectorV); }

KORSurParam KORSurfaceImpl::CreateParam(const double&, const long&, const double&, const long&) const
{
  KORSurfaceImplUnavailable(CreateParam);
}

KORSurParam KORSurfaceImpl::CreateParam(const double&, const double&) const { KORSurfaceImplUnavailable(CreateParam); }

void KORSurfaceImpl::CreateParam(const double&, const long&, const double&, const long&, KORSurParam&) const
{
  KORSurfaceImplUnavailable(CreateParam);
}

void KORSurfaceImpl::CreateParam(const double&, const double&, KORSurParam&) const
{
  KORSurfaceImplUnavailable(CreateParam);
}

const KORSurParamReference* KORSurfaceImpl::GetParamReference() const
{
  KORSurfaceImplUnavailable(GetParamReference);
}

KORSurParam KORSurfaceImpl::GetStartLimit() const { KORSurfaceImplUnavailable(GetStartLimit); }
void KORSurfaceImpl::GetStartLimit(KORSurParam&) const { KORSurfaceImplUnavailable(GetStartLimit); }
KORSurParam KORSurfaceImpl::GetEndLimit() const { KORSurfaceImplUnavailable(GetEndLimit); }
void KORSurfaceImpl::GetEndLimit(KORSurParam&) const { KORSurfaceImplUnavailable(GetEndLimit); }
KORSurLimits KORSurfaceImpl::GetLimits() const { KORSurfaceImplUnavailable(GetLimits); }
void KORSurfaceImpl::GetLimits(KORSurLimits&) const { KORSurfaceImplUnavailable(GetLimits); }
KORSurLimits KORSurfaceImpl::GetMaxLimits() const { KORSurfaceImplUnavailable(GetMaxLimits); }
void KORSurfaceImpl::GetMaxLimits(KORSurLimits&) const { KORSurfaceImplUnavailable(GetMaxLimits); }

KORSurLimits KORSurfaceImpl::GetInternalMaxLimits(long, long) const
{
  KORSurfaceImplUnavailable(GetInternalMaxLimits);
}

void KORSurfaceImpl::GetInternalMaxLimits(long, long, KORSurLimits&) const
{
  KORSurfaceImplUnavailable(GetInternalMaxLimits);
}

KORSurLimits KORSurfaceImpl::GetInternalLimits(long, long) const { KORSurfaceImplUnavailable(GetInternalLimits); }

void KORSurfaceImpl::GetInternalLimits(long, long, KORSurLimits&) const
{
  KORSurfaceImplUnavailable(GetInternalLimits);
}

void KORSurfaceImpl::SetLimits(const KORSurLimits&) { KORSurfaceImplUnavailable(SetLimits); }

KORMathSetOfLongs* KORSurfaceImpl::GetNumberOfComponent() const { KORSurfaceImplUnavailable(GetNumberOfComponent); }

void KORSurfaceImpl::GetNumberOfComponent(long&, long&) const { KORSurfaceImplUnavailable(GetNumberOfComponent); }

void KORSurfaceImpl::Lock() { KORSurfaceImplUnavailable(Lock); }
void KORSurfaceImpl::Unlock() { KORSurfaceImplUnavailable(Unlock); }
void KORSurfaceImpl::OpenEquation() { KORSurfaceImplUnavailable(OpenEquation); }
void KORSurfaceImpl::CloseEquation() const { KORSurfaceImplUnavailable(CloseEquation); }

void KORSurfaceImpl::GetEquation(long, long, const KORMathFunctionXY*&, const KORMathFunctionXY*&,
                                 const KORMathFunctionXY*&) const
{
  KORSurfaceImplUnavailable(GetEquation);
}

void KORSurfaceImpl::GetGlobalEquation(const KORMathFunctionXY*&, const KORMathFunctionXY*&,
                                       const KORMathFunctionXY*&) const
{
  KORSurfaceImplUnavailable(GetGlobalEquation);
}

KORMathFunctionRN* KORSurfaceImpl::GetImplicitEquation() const { KORSurfaceImplUnavailable(GetImplicitEquation); }
unsigned char KORSurfaceImpl::HasImplicitEquation() const { KORSurfaceImplUnavailable(HasImplicitEquation); }

KORMathCurve* KORSurfaceImpl::GetMathCurve(KORIsoParameter, const KORSurParam&) const
{
  KORSurfaceImplUnavailable(GetMathCurve);
}

unsigned char KORSurfaceImpl::HasMathCurve(KORIsoParameter, const KORSurParam&) const
{
  KORSurfaceImplUnavailable(HasMathCurve);
}

KORMathBox KORSurfaceImpl::GetInternalBoundingBox(long, long) const
{
  KORSurfaceImplUnavailable(GetInternalBoundingBox);
}

void KORSurfaceImpl::GetInternalBoundingBox(long, long, KORMathBox&) const
{
  KORSurfaceImplUnavailable(GetInternalBoundingBox);
}

KORMathBox KORSurfaceImpl::GetInternalMaxBoundingBox(long, long) const
{
  KORSurfaceImplUnavailable(GetInternalMaxBoundingBox);
}

void KORSurfaceImpl::GetInternalMaxBoundingBox(long, long, KORMathBox&) const
{
  KORSurfaceImplUnavailable(GetInternalMaxBoundingBox);
}

void KORSurfaceImpl::GetDirBox(KORMathDirBox&) const { KORSurfaceImplUnavailable(GetDirBox); }
void KORSurfaceImpl::GetInternalDirBox(long, long, KORMathDirBox&) const
{
  KORSurfaceImplUnavailable(GetInternalDirBox);
}

KORSurface::KORSolutionDiagnostic KORSurfaceImpl::GetParam(const KORMathPoint&, KORSurParam&,
                                                           const KORSurLimits&) const
{
  KORSurfaceImplUnavailable(GetParam);
}

KORSurface::KORSolutionDiagnostic KORSurfaceImpl::GetParam(const KORMathPoint&, KORSurParam&) const
{
  KORSurfaceImplUnavailable(GetParam);
}

KORSurface::KORSolutionDiagnostic KORSurfaceImpl::GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&,
                                                                   const KORSurParam&, const KORSurParam&,
                                                                   double&) const
{
  KORSurfaceImplUnavailable(GetParamOnIsopar);
}

unsigned char KORSurfaceImpl::Compare(const KORSurParam&, const KORSurParam&) const
{
  KORSurfaceImplUnavailable(Compare);
}

KORIsoParameter KORSurfaceImpl::IsLinear() const { KORSurfaceImplUnavailable(IsLinear); }
KORIsoParameter KORSurfaceImpl::IsCircular() const { KORSurfaceImplUnavailable(IsCircular); }
const KORSurface* KORSurfaceImpl::GetGeometricRep() const { KORSurfaceImplUnavailable(GetGeometricRep); }

KORSurface* KORSurfaceImpl::CreateOffset(KORGeoFactory*, const double&, const KORSurLimits&,
                                         KORMathTransformation2D*&) const
{
  KORSurfaceImplUnavailable(CreateOffset);
}

unsigned char KORSurfaceImpl::IsConfused(const KORMathTransformation&, const KORSurface*,
                                         KORMathTransformation2D*) const
{
  KORSurfaceImplUnavailable(IsConfused);
}

unsigned char KORSurfaceImpl::IsInvariant(const KORMathTransformation&, KORMathTransformation2D*) const
{
  KORSurfaceImplUnavailable(IsInvariant);
}
