#include "KORCurveTmp.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathBox.h"
#include "KORMathVector.h"

KORImplementClass(KORCurveTmp, Implementation, KORBaseUnknown, GeometricObjects)

KORCurveTmp::KORCurveTmp(const KORCurve* iSource, const KORMathTransformation& iTransformation)
  : KORGeometryTmp(iSource, iTransformation)
{
}

KORCurveTmp::~KORCurveTmp() = default;

KORMathPoint KORCurveTmp::EvalSourcePoint(const KORCurve* iSource, const KORCrvParam& iParam) const
{
  KORMathPoint point;
  iSource->Eval(iParam, KORCrvEvalCommand(KORCrvEvalCommand::PointFlag), &point, nullptr, nullptr, nullptr);
  return _transformation.Apply(point);
}

const KORCurve* KORCurveTmp::GetGeometricRep(KORCrvLimits&, short&) const { return nullptr; }
unsigned char KORCurveTmp::IsContaining(const KORCurve*) const { return 0; }

void KORCurveTmp::Eval(const KORCrvLimits&, long, KORMathSetOfPoints*&, KORMathSetOfVectors*&,
                       KORMathSetOfVectors*&) const
{
}

void KORCurveTmp::Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORMathPoint*, KORMathVector*, KORMathVector*,
                       KORMathVector*) const
{
}

void KORCurveTmp::Eval(const KORCrvLimits&, long, const KORCrvEvalCommand&, KORCrvEvalResult&) const {}
void KORCurveTmp::Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORCrvEvalLocal&) const {}
KORCrvParam KORCurveTmp::CreateParam(const double&) const { return KORCrvParam(); }
KORCrvParam KORCurveTmp::CreateParam(const double&, const long&) const { return KORCrvParam(); }
void KORCurveTmp::CreateParam(double, long, KORCrvParam&) const {}
void KORCurveTmp::CreateParam(double, KORCrvParam&) const {}
long KORCurveTmp::GetNumberOfComponent() const { return 0; }
const KORKnotVector* KORCurveTmp::GetKnotVector() const { return nullptr; }
KORCrvLimits KORCurveTmp::GetMaxLimits() const { return KORCrvLimits(); }
void KORCurveTmp::GetMaxLimits(KORCrvLimits&) const {}
KORCrvLimits KORCurveTmp::GetInternalMaxLimits(long) const { return KORCrvLimits(); }
void KORCurveTmp::GetInternalMaxLimits(long, KORCrvLimits&) const {}
KORCrvLimits KORCurveTmp::GetInternalLimits(long) const { return KORCrvLimits(); }
void KORCurveTmp::GetInternalLimits(long, KORCrvLimits&) const {}
void KORCurveTmp::SetLimits(const KORCrvLimits&) {}
void KORCurveTmp::Lock() {}
void KORCurveTmp::Unlock() {}
void KORCurveTmp::GetEquation(long, const KORMathFunctionX*&, const KORMathFunctionX*&,
                              const KORMathFunctionX*&) const
{
}

void KORCurveTmp::GetGlobalEquation(const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const
{
}

unsigned char KORCurveTmp::IsClosed() const { return 0; }
unsigned char KORCurveTmp::IsInvariant(const KORMathTransformation&, KORMathTransformation1D*) const { return 0; }

unsigned char KORCurveTmp::IsConfused(const KORMathTransformation&, const KORCurve*, KORMathTransformation1D*) const
{
  return 0;
}

KORMathBox KORCurveTmp::GetInternalMaxBoundingBox(long) const { return KORMathBox(); }
void KORCurveTmp::GetInternalMaxBoundingBox(long, KORMathBox&) const {}
KORMathBox KORCurveTmp::GetInternalBoundingBox(long) const { return KORMathBox(); }
void KORCurveTmp::GetInternalBoundingBox(long, KORMathBox&) const {}

const KORMathBox* KORCurveTmp::GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const
{
  oFirstArc = 1;
  oLastArc = 0;
  return nullptr;
}
void KORCurveTmp::GetBox(const KORCrvLimits&, KORMathBox&) const {}
KORMathCurve* KORCurveTmp::GetMathCurve() const { return nullptr; }
unsigned char KORCurveTmp::HasMathCurve() const { return 0; }

KORCurve::KORProjectionDiagnostic KORCurveTmp::CreateProjection(KORPlane*, KORPCurve*&, KORSetOfCrvParams*,
                                                                KORSetOfCrvParams*) const
{
  return static_cast<KORCurve::KORProjectionDiagnostic>(0);
}

KORGeometry* KORCurveTmp::GetOwner() const { return nullptr; }
KORMathVector KORCurveTmp::EvalFirstDeriv(const KORCrvParam&) const { return KORMathVector(); }
KORMathVector KORCurveTmp::EvalSecondDeriv(const KORCrvParam&) const { return KORMathVector(); }
KORMathVector KORCurveTmp::EvalThirdDeriv(const KORCrvParam&) const { return KORMathVector(); }
KORCrvLimits KORCurveTmp::GetOriginalLimits() const { return KORCrvLimits(); }
void KORCurveTmp::OpenEquation() const {}
void KORCurveTmp::CloseEquation() const {}
