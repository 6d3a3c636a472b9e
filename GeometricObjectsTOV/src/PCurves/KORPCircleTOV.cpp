#include "KORPCircleTOV.h"

#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORPConicCurveTOVMembers.h"
#include "Curves/KORCurveServices.h"
#include "KORAngleWindow.h"
#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoFactory.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPlaneTOV.h"
#include "KORSetOfCrvParams.h"
#include "KORSurLimits.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "PCurves/KORPCentredRecord.h"
#include "PCurves/KORPConicMoves.h"
#include "PCurves/KORPCurveSupport.h"
#include "TIE_KORPCircle.h"

#include <algorithm>
#include <atomic>
#include <cmath>

KORImplementTOVClass(KORPCircleTOV, KORCanonicalPCurveTOV)
KORImplementTIE(KORPCircle, KORPCircleTOV)
KORRegisterTOVType(KORPCircleTOV)

template class KORPConicCurveTOV<KORPCircleTOV, KORPCircleTOVData>;

KORPCircleTOV::KORPCircleTOV() { BindInterfaceInPlace<TIEKORPCircle<KORPCircleTOV>>(this); }

KORPCircleTOV::~KORPCircleTOV() = default;

int KORPCircleTOV::GetType() const { return KORPCircleTOVConstants.typeNumber; }

KORPConicArc KORPCircleTOV::ArcOf(const KORPCircleTOVData& iData)
{
  KORPConicArc arc;
  arc.A = iData.radius;
  arc.H = iData.radius;
  arc.k = iData.radius > KOREpsilon ? iData.unit / iData.radius : 1.0;
  return arc;
}

// --- Records -----------------------------------------------------------------------------------

void KORPCircleTOV::CheckRecord(const KORPCircleTOVData& iData, short iMode) const
{
  RaiseCheckError(CheckSupport(iData.support, iMode));
  const KORSurParam centre = KORPCentredRecord::CentreOf(iData);
  KORMathPoint point;
  iData.support->EvalPoint(centre, point);
  RaiseCheckError(CheckPoint(point, iMode));
  KORMathVector du;
  KORMathVector dv;
  iData.support->EvalFirstDeriv(centre, du, dv);
  const KORPConicArc arc = ArcOf(iData);
  const double length = std::max(du.Norm(), dv.Norm()) * arc.k * (iData.high - iData.low) * iData.radius;
  // A radius that is not positive is refused like a zero length, whatever the angles.
  RaiseCheckError(CheckCurveLength(iData.radius > 0.0 ? length : -std::fabs(length), iMode));
}

KORPCircleTOVData KORPCircleTOV::Transformed(const KORPCircleTOVData& iData,
                                             const KORMathTransformation2D& iTransformation,
                                             KORMathTransformation1D* oParamMapping) const
{
  double ratio = 1.0;
  long orientation = 1;
  if (IsIdentity2D(iTransformation, 1, &ratio, &orientation))
  {
    if (oParamMapping)
      oParamMapping->SetCoef(1.0, 0.0);
    return iData;
  }
  const KORPConicArc arc = ArcOf(iData);
  const KORMathVector2D turned = iTransformation.Apply(KORMathVector2D(1.0, 0.0));
  double phi = KORPConicArc::TurnResidue(std::atan2(turned.GetY(), turned.GetX()));
  double start = 0.0;
  double end = 0.0;
  if (orientation > 0)
  {
    start = arc.k * iData.low + phi;
    end = arc.k * iData.high + phi;
  }
  else
  {
    if (phi == 0.0)
      phi = KOR2PI;
    start = phi - arc.k * iData.high;
    end = phi - arc.k * iData.low;
  }
  const double turns = start - KORPConicArc::TurnResidue(start);
  start -= turns;
  end -= turns;
  phi -= turns;

  double u = 0.0;
  double v = 0.0;
  KORPCentredRecord::CentreOf(iData).GetParams(u, v);
  const KORMathPoint2D centre = iTransformation.Apply(KORMathPoint2D(u, v));
  KORPCircleTOVData data = iData;
  KORSurParam centreParam;
  iData.support->CreateParam(centre.GetX(), centre.GetY(), centreParam);
  KORPCentredRecord::StoreCentre(centreParam, data);
  data.radius = ratio * iData.radius;
  data.unit = ratio * iData.unit;
  data.low = start * data.radius / data.unit;
  data.high = end * data.radius / data.unit;
  CheckRecord(data, 1);
  if (oParamMapping)
    oParamMapping->SetCoef(static_cast<double>(orientation), phi * data.radius / data.unit);
  return data;
}

void KORPCircleTOV::Commit(const KORPCircleTOVData& iData)
{
  StoreRecord(iData);
  CalculateBuffer();
  IsModified();
}

// --- Setting -----------------------------------------------------------------------------------

void KORPCircleTOV::Set(double iRadius, const KORSurParam& iCenter, double iStartAngle, double iEndAngle,
                        KORSurface* iSupport, short iMode)
{
  KORPCircleTOVData data;
  data.support = KORDebugPassThrough(iSupport);
  data.radius = iRadius;
  KORPCentredRecord::StoreCentre(iCenter, data);
  data.low = iRadius * iStartAngle;
  data.high = iRadius * iEndAngle;
  data.unit = 1.0;
  CheckRecord(data, iMode);
  StoreRecord(data);
  CalculateBuffer();
  if (iMode)
    IsModified();
}

void KORPCircleTOV::SetRadius(double iRadius)
{
  if (iRadius == _data.radius)
    return;
  KORPCircleTOVData data = _data;
  data.unit = iRadius * _data.unit / _data.radius;
  data.radius = iRadius;
  CheckRecord(data, 1);
  Commit(data);
}

// --- Reading -----------------------------------------------------------------------------------

void KORPCircleTOV::GetMaxLimits(KORCrvLimits& oLimits) const
{
  double low = 0.0;
  double high = 0.0;
  if (!_data.support || KORPCurveSupport::IsOfKind(_data.support, KORPlaneTOVConstants.typeCode))
    ComputeMaxAngles(_data.low, _data.high, KOR2PI / _arc.k, low, high);
  else
  {
    KORSurLimits supportLimits;
    _data.support->GetMaxLimits(supportLimits);
    double u = 0.0;
    double v = 0.0;
    KORPCentredRecord::CentreOf(_data).GetParams(u, v);
    _arc.MaxLimits(supportLimits, u, v, _data.low, _data.high, low, high);
  }
  oLimits = MakeLimits(low, high);
}

namespace
{
// The frame of a plane at a parameter: its point and first derivatives.
struct PCircleSupportFrame
{
  KORMathPoint point;
  KORMathVector du;
  KORMathVector dv;

  // The image of the parameter plane is a true circle when the derivatives are orthogonal and of
  // one length.
  bool KeepsCircles() const
  {
    const double squareU = du.SquareNorm();
    return std::fabs(dv.Norm() - du.Norm()) <= du.Norm() * KOREpsilon && std::fabs(du * dv) <= KOREpsilon * squareU;
  }
};

PCircleSupportFrame PCircleFrameAt(const KORSurface& iSupport, const KORSurParam& iParam)
{
  PCircleSupportFrame frame;
  iSupport.EvalPoint(iParam, frame.point);
  iSupport.EvalFirstDeriv(iParam, frame.du, frame.dv);
  return frame;
}
} // namespace

KORMathCurve* KORPCircleTOV::GetMathCurve() const
{
  if (!KORPCurveSupport::IsPlanar(_data.support))
    return nullptr;
  const PCircleSupportFrame frame = PCircleFrameAt(*_data.support, KORPCentredRecord::CentreOf(_data));
  return new KORMathCircle(frame.point, frame.du, frame.dv, frame.du.Norm() * _data.radius, _arc.k, 0.0);
}

unsigned char KORPCircleTOV::HasMathCurve() const { return KORPCurveSupport::IsPlanar(_data.support) ? 1 : 0; }

KORCurve* KORPCircleTOV::Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                                       KORSetOfCrvParams* oImageParams) const
{
  KORGeoFactory* factory = iFactory ? iFactory : GetFactory();
  if (!factory || !KORPCurveSupport::IsPlanar(_data.support))
    return nullptr;
  const PCircleSupportFrame frame = PCircleFrameAt(*_data.support, KORPCentredRecord::CentreOf(_data));
  if (!frame.KeepsCircles())
    return nullptr;
  KORCircle* circle = factory->CreateCircle(frame.du.Norm() * _data.radius, KORMathPlane(frame.point, frame.du, frame.dv),
                                            GetStartAngle(), GetEndAngle());
  if (!circle || !iParams || !oImageParams)
    return circle;
  KORCrvLimits limits;
  circle->GetLimits(limits);
  const long count = iParams->GetNumberOfPoints();
  oImageParams->SetNumberOfPoints(count);
  oImageParams->SetReference(circle->GetParamReference());
  for (long i = 0; i < count; ++i)
    oImageParams->SetPoint(i, KORCrvParam((iParams->GetPoint(i) - _data.low) / (_data.high - _data.low), limits));
  return circle;
}

// --- Evaluation --------------------------------------------------------------------------------

double KORPCircleTOV::GetPrecisionUV(const KORCrvLimits&) const
{
  double u = 0.0;
  double v = 0.0;
  KORPCentredRecord::CentreOf(_data).GetParams(u, v);
  return (std::fabs(u) + std::fabs(v) + 6.0 * std::sqrt(3.0) * _data.radius) * KOREpsilon;
}

// --- Transformations and copies ----------------------------------------------------------------

