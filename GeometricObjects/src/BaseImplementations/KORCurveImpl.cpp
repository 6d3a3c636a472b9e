#include "KORCurveImpl.h"

#include "BaseImplementations/KORUnavailableMethod.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "TIE_KORCurve.h"

#define KORCurveImplUnavailable(Operation) KORUnavailableMethod(KORCurveImpl, Operation)

KORImplementClass(KORCurveImpl, DataExtension, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORCurve, KORCurveImpl)

KORCurveImpl::~KORCurveImpl() = default;

KORBaseUnknown* KORCurveImpl::CreateItself() { return nullptr; }

KORMathPoint KORCurveImpl::EvalPoint(const KORCrvParam&) const { KORCurveImplUnavailable(EvalPoint); }
KORMathVector KORCurveImpl::EvalFirstDeriv(const KORCrvParam&) const { KORCurveImplUnavailable(EvalFirstDeriv); }
KORMathVector KORCurveImpl::EvalSecondDeriv(const KORCrvParam&) const { KORCurveImplUnavailable(EvalSecondDeriv); }
KORMathVector KORCurveImpl::EvalThirdDeriv(const KORCrvParam&) const { KORCurveImplUnavailable(EvalThirdDeriv); }

void KORCurveImpl::Eval(const KORCrvLimits&, long, KORMathSetOfPoints*&, KORMathSetOfVectors*&,
                        KORMathSetOfVectors*&) const
{
  KORCurveImplUnavailable(Eval);
}

KORCrvParam KORCurveImpl::CreateParam(const double&, const long&) const { KORCurveImplUnavailable(CreateParam); }
KORCrvParam KORCurveImpl::CreateParam(const double&) const { KORCurveImplUnavailable(CreateParam); }

const KORCrvParamReference* KORCurveImpl::GetParamReference() const
{
  KORCurveImplUnavailable(GetParamReference);
}

long KORCurveImpl::GetNumberOfComponent() const { KORCurveImplUnavailable(GetNumberOfComponent); }
const KORKnotVector* KORCurveImpl::GetKnotVector() const { KORCurveImplUnavailable(GetKnotVector); }
KORCrvLimits KORCurveImpl::GetLimits() const { KORCurveImplUnavailable(GetLimits); }
KORCrvLimits KORCurveImpl::GetMaxLimits() const { KORCurveImplUnavailable(GetMaxLimits); }
KORCrvLimits KORCurveImpl::GetInternalMaxLimits(long) const { KORCurveImplUnavailable(GetInternalMaxLimits); }
KORCrvLimits KORCurveImpl::GetInternalLimits(long) const { KORCurveImplUnavailable(GetInternalLimits); }
KORCrvParam KORCurveImpl::GetStartLimit() const { KORCurveImplUnavailable(GetStartLimit); }
KORCrvParam KORCurveImpl::GetEndLimit() const { KORCurveImplUnavailable(GetEndLimit); }
void KORCurveImpl::SetLimits(const KORCrvLimits&) { KORCurveImplUnavailable(SetLimits); }
void KORCurveImpl::Lock() { KORCurveImplUnavailable(Lock); }
void KORCurveImpl::Unlock() { KORCurveImplUnavailable(Unlock); }
void KORCurveImpl::OpenEquation() const { KORCurveImplUnavailable(OpenEquation); }
void KORCurveImpl::CloseEquation() const { KORCurveImplUnavailable(CloseEquation); }

void KORCurveImpl::GetEquation(long, const KORMathFunctionX*&, const KORMathFunctionX*&,
                               const KORMathFunctionX*&) const
{
  KORCurveImplUnavailable(GetEquation);
}

void KORCurveImpl::GetGlobalEquation(const KORMathFunctionX*&, const KORMathFunctionX*&,
                                     const KORMathFunctionX*&) const
{
  KORCurveImplUnavailable(GetGlobalEquation);
}

unsigned char KORCurveImpl::IsClosed() const { KORCurveImplUnavailable(IsClosed); }

KORMathBox KORCurveImpl::GetInternalMaxBoundingBox(long) const
{
  KORCurveImplUnavailable(GetInternalMaxBoundingBox);
}

KORMathBox KORCurveImpl::GetInternalBoundingBox(long) const { KORCurveImplUnavailable(GetInternalBoundingBox); }
KORMathCurve* KORCurveImpl::GetMathCurve() const { KORCurveImplUnavailable(GetMathCurve); }
unsigned char KORCurveImpl::HasMathCurve() const { KORCurveImplUnavailable(HasMathCurve); }

const KORCurve* KORCurveImpl::GetGeometricRep(KORCrvLimits&, short&) const
{
  KORCurveImplUnavailable(GetGeometricRep);
}

KORCurve::KORSolutionDiagnostic KORCurveImpl::GetParam(const KORMathPoint&, KORCrvParam&, const KORCrvLimits&) const
{
  KORCurveImplUnavailable(GetParam);
}

KORCurve::KORSolutionDiagnostic KORCurveImpl::GetParam(const KORMathPoint&, KORCrvParam&) const
{
  KORCurveImplUnavailable(GetParam);
}

KORCurve::KORProjectionDiagnostic KORCurveImpl::CreateProjection(KORPlane*, KORPCurve*&, KORSetOfCrvParams*,
                                                                 KORSetOfCrvParams*) const
{
  KORCurveImplUnavailable(CreateProjection);
}

unsigned char KORCurveImpl::IsContaining(const KORCurve*) const { KORCurveImplUnavailable(IsContaining); }
KORGeometry* KORCurveImpl::GetOwner() const { KORCurveImplUnavailable(GetOwner); }
KORCrvLimits KORCurveImpl::GetOriginalLimits() const { KORCurveImplUnavailable(GetOriginalLimits); }
void KORCurveImpl::GetBox(const KORCrvLimits&, KORMathBox&) const { KORCurveImplUnavailable(GetBox); }

unsigned char KORCurveImpl::IsInvariant(const KORMathTransformation&, KORMathTransformation1D*) const
{
  KORCurveImplUnavailable(IsInvariant);
}

void KORCurveImpl::Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORCrvEvalLocal&) const
{
  KORCurveImplUnavailable(Eval);
}

void KORCurveImpl::Eval(const KORCrvLimits&, long, const KORCrvEvalCommand&, KORCrvEvalResult&) const
{
  KORCurveImplUnavailable(Eval);
}

void KORCurveImpl::Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORMathPoint*, KORMathVector*, KORMathVector*,
                        KORMathVector*) const
{
  KORCurveImplUnavailable(Eval);
}

void KORCurveImpl::CreateParam(double, KORCrvParam&) const { KORCurveImplUnavailable(CreateParam); }
void KORCurveImpl::CreateParam(double, long, KORCrvParam&) const { KORCurveImplUnavailable(CreateParam); }
void KORCurveImpl::GetStartLimit(KORCrvParam&) const { KORCurveImplUnavailable(GetStartLimit); }
void KORCurveImpl::GetEndLimit(KORCrvParam&) const { KORCurveImplUnavailable(GetEndLimit); }
void KORCurveImpl::GetLimits(KORCrvLimits&) const { KORCurveImplUnavailable(GetLimits); }
void KORCurveImpl::GetMaxLimits(KORCrvLimits&) const { KORCurveImplUnavailable(GetMaxLimits); }
void KORCurveImpl::GetInternalMaxLimits(long, KORCrvLimits&) const { KORCurveImplUnavailable(GetInternalMaxLimits); }
void KORCurveImpl::GetInternalLimits(long, KORCrvLimits&) const { KORCurveImplUnavailable(GetInternalLimits); }

void KORCurveImpl::GetInternalMaxBoundingBox(long, KORMathBox&) const
{
  KORCurveImplUnavailable(GetInternalMaxBoundingBox);
}

void KORCurveImpl::GetInternalBoundingBox(long, KORMathBox&) const { KORCurveImplUnavailable(GetInternalBoundingBox); }

const KORMathBox* KORCurveImpl::GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const
{
  oFirstArc = 1;
  oLastArc = 0;
  return nullptr;
}

unsigned char KORCurveImpl::IsConfused(const KORMathTransformation&, const KORCurve*, KORMathTransformation1D*) const
{
  KORCurveImplUnavailable(IsConfused);
}
