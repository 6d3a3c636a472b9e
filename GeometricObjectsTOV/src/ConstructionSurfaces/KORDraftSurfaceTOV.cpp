#include "KORDraftSurfaceTOV.h"

#include "KORCone.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceCreationData.h"
#include "KORDraftExplicitInterpol.h"
#include "KORDraftSampler.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathAxis.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathCurve.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORMathVectorsToAngles.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORSurLimits.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORDraftSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// The draft surface: definition and choice of the represented surface. Copies, moves and the record
// are in KORDraftSurfaceTOVStr.cpp.

KORImplementTOVClass(KORDraftSurfaceTOV, KORSpecSurfaceTOV)
KORImplementTIE(KORDraftSurface, KORDraftSurfaceTOV)
KORRegisterTOVType(KORDraftSurfaceTOV)

KORDraftSurfaceTOV::KORDraftSurfaceTOV() : _paramReference(this)
{
  BindInterfaceInPlace<TIEKORDraftSurface<KORDraftSurfaceTOV>>(this);
}

KORDraftSurfaceTOV::~KORDraftSurfaceTOV() = default;

const KORSurParamReference* KORDraftSurfaceTOV::GetParamReference() const { return &_paramReference; }

void KORDraftSurfaceTOV::Represent(KORSurface* iSurface) { LinkRepresented(iSurface, KORUseCountOnly); }

void KORDraftSurfaceTOV::TakeNeutral(KORCurve* iCurve)
{
  SubscribeTo(iCurve, _data.neutral, KORUseCountOnly);
  _data.neutral = iCurve;
}

void KORDraftSurfaceTOV::Set(const KORCurve* iNeutral, const KORMathDirection& iDirection, const double& iAngle,
                             const double& iStart, const double& iEnd, KORMathSetOfPointsND& oCorrespondence,
                             const KORCrvLimits* iLimits, const KORListPtrKORCrvParam* iBreaks, short iMode)
{
  if (!iNeutral || !(iStart < iEnd))
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  CheckCurveLength(iEnd - iStart, 1);
  _data.startLength = iStart;
  _data.endLength = iEnd;
  _data.angle = iAngle;
  iDirection.GetCoord(_data.direction[0], _data.direction[1], _data.direction[2]);
  KORCrvLimits limits;
  if (iLimits)
    limits = *iLimits;
  else
    iNeutral->GetLimits(limits);
  _data.curveLow = limits.GetLowParam();
  _data.curveHigh = limits.GetHighParam();
  oCorrespondence = KORMathSetOfPointsND(2);
  _data.orientation = 0;
  _data.kind = KORDraftSurfaceTOVData::GenericRuled;

  KORMathCurve* math = iNeutral->GetMathCurve();
  const bool isLine = math && std::strcmp(math->IsA(), "KORMathLine") == 0;
  bool isCoaxialCircle = false;
  KORMathCircle circle;
  if (math && std::strcmp(math->IsA(), "KORMathCircle") == 0)
  {
    circle = *static_cast<const KORMathCircle*>(math);
    const KORMathVector axis = KORMathVector(circle.GetFirstDirection()) ^ KORMathVector(circle.GetSecondDirection());
    const double reach = std::max({std::fabs(iStart), std::fabs(iEnd), 1.0});
    const double resolution = GetContainer()->GetResolution();
    isCoaxialCircle = KORMathVector(iDirection).GetAngleTo(axis) * reach < resolution ||
                      KORMathVector(iDirection).GetAngleTo(-1.0 * axis) * reach < resolution;
  }
  delete math;
  if (isCoaxialCircle)
  {
    _data.kind = KORDraftSurfaceTOVData::Cone;
    TakeNeutral(nullptr);
    ComputeCone(*iNeutral, circle);
    KORSurParam start;
    KORSurParam end;
    GetRepresentedSurface()->GetStartLimit(start);
    GetRepresentedSurface()->GetEndLimit(end);
    const double first[2] = {_data.curveLow, start.GetParamU()};
    const double last[2] = {_data.curveHigh, end.GetParamU()};
    oCorrespondence.AddPoint(first);
    oCorrespondence.AddPoint(last);
    if (iMode)
      IsModified();
    return;
  }
  if (!isLine)
  {
    BuildGenericRuled(const_cast<KORCurve*>(iNeutral), iBreaks, oCorrespondence);
    if (iMode)
      IsModified();
    return;
  }

  _data.kind = KORDraftSurfaceTOVData::Plane;
  TakeNeutral(nullptr);
  KORMathPlane plane;
  ComputePlaneData(*iNeutral, &plane);
  Represent(GetContainer()->CreatePlane(plane));
  ComputeLimitsForPlane();
  const double first[2] = {_data.curveLow, _data.min};
  const double last[2] = {_data.curveHigh, _data.max};
  oCorrespondence.AddPoint(first);
  oCorrespondence.AddPoint(last);
  if (iMode)
    IsModified();
}

void KORDraftSurfaceTOV::BuildGenericRuled(KORCurve* iNeutral, const KORListPtrKORCrvParam* iBreaks,
                                           KORMathSetOfPointsND& oCorrespondence)
{
  TakeNeutral(iNeutral);
  const double halfStart = 0.5 * _data.startLength;
  const double halfEnd = 0.5 * _data.endLength;
  const KORMathVector direction(_data.direction[0], _data.direction[1], _data.direction[2]);
  KORGenericRuledSurface* ruled = nullptr;
  {
    KORDraftSampler sampler(iNeutral, direction, _data.angle, halfStart, halfEnd, _data.curveLow, _data.curveHigh);
    KORMathSetOfPointsND stops(1);
    if (iBreaks)
      for (int i = 1; i <= iBreaks->Size(); ++i)
        if (const KORCrvParam* stop = (*iBreaks)[i])
        {
          const double value = stop->GetParam();
          stops.AddPoint(&value);
        }
    const KORMathAttrPointerValue stopAttribute(AttrStopParam, &stops);
    const KORMathAttrList options(stopAttribute);
    KORMathSetOfPointsND samples(6, 20);
    KORMathSetOfPointsND sampled(1, 20);
    if (sampler.Sample(KORMathInterval(_data.curveLow, _data.curveHigh), samples, sampled,
                       iBreaks ? &options : nullptr) != 0)
      KORGeoThrowInternalError(0x20002, "KORRuledSurface");
    KORDraftExplicitInterpol interpolation(sampler);
    interpolation.SetExactPoints(KORMathExplicitInterpol::MatchParameters(stops, sampled, KORSqrtEpsilon));
    KORMathSetOfPointsND parameters(1);
    KORMathSetOfPointsND values(6);
    KORMathSetOfPointsND first(6);
    KORMathSetOfPointsND second(6);
    KORMathSetOfPointsND sources(1);
    if (interpolation.Run(sampled, parameters, values, first, second, &sources) != 0)
      KORGeoThrowInternalError(0x20002, "KORRuledSurface");
    const long count = parameters.GetNumberOfPoints();
    for (long i = 0; i < count; ++i)
    {
      const double pair[2] = {sources.GetPoint(i)[0], parameters.GetPoint(i)[0]};
      oCorrespondence.AddPoint(pair);
    }
    ruled = GetContainer()->CreateGenericRuledSurface(&parameters, &values, &first, &second, 0, 3);
  }
  if (!ruled)
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  // V is the signed length along the rule; the rule reaches beyond the sampled middle half.
  ruled->SetParametricSpace(halfStart, halfEnd);
  KORSurLimits limits;
  ruled->GetLimits(limits);
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  KORSurParam low;
  KORSurParam high;
  ruled->CreateParam(uMin, vMin + halfStart, low);
  ruled->CreateParam(uMax, vMax + halfEnd, high);
  ruled->SetLimits(KORSurLimits(low, high, KORVerifyOrder));
  Represent(ruled);
}

namespace
{
// The coordinates along iFirst, iSecond of the curve's point at iT, relative to iCentre.
KORMathVector2D DraftSurfaceCircleCoordinates(const KORCurve& iCurve, double iT, const KORMathPoint& iCentre,
                                              const KORMathVector& iFirst, const KORMathVector& iSecond)
{
  KORCrvParam param;
  iCurve.CreateParam(iT, param);
  KORMathPoint point;
  iCurve.Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  const KORMathVector offset = point - iCentre;
  return KORMathVector2D(offset * iFirst, offset * iSecond);
}
} // namespace

void KORDraftSurfaceTOV::ComputeCone(const KORCurve& iCurve, const KORMathCircle& iCircle)
{
  const KORMathPoint& centre = iCircle.GetCenter();
  const KORMathVector d1(iCircle.GetFirstDirection());
  KORMathVector d2(iCircle.GetSecondDirection());
  const double rho = iCircle.GetRadius();
  const double alpha = _data.angle * KORDegreeToRadian;
  const KORMathVector direction(_data.direction[0], _data.direction[1], _data.direction[2]);
  const double low = _data.curveLow;
  const double high = _data.curveHigh;
  auto at = [&](double iRatio) {
    return DraftSurfaceCircleCoordinates(iCurve, low + iRatio * (high - low), centre, d1, d2);
  };
  KORMathVector2D start = at(0.0);
  KORMathVector2D middle = at(0.5);
  KORMathVector2D end = at(1.0);
  const bool closed = (end - start).SquareNorm() < (1.0 + start.SquareNorm()) * KOREpsg;
  if (closed)
    end = at(0.9);
  double a0 = 0.0;
  double a1 = 0.0;
  long sense = 1;
  KORMathVectorsToAngles(start, middle, end, a0, a1, sense);
  if (sense < 0)
  {
    // Turn the frame so that the arc runs counterclockwise, and measure again in it.
    d2 = -1.0 * d2;
    start = at(0.0);
    middle = at(0.5);
    end = closed ? at(0.9) : at(1.0);
    KORMathVectorsToAngles(start, middle, end, a0, a1, sense);
  }
  if (closed)
    a1 = a0 + 2.0 * KORPI;
  sense = 1;
  if (((d2 ^ d1) * direction) < 0.0)
    sense = -sense;
  _data.orientation = sense * std::sin(alpha) > 0.0 ? 1 : 0;

  const double coneAngle = 0.5 * KORPI - std::fabs(alpha);
  const double apex = std::fabs(rho / std::sin(alpha));
  double startLength = 0.0;
  double endLength = 0.0;
  KORMathVector axisDirection = direction;
  if (_data.orientation)
  {
    startLength = -std::min(_data.endLength, apex - KOREpsilon);
    endLength = -_data.startLength;
  }
  else
  {
    axisDirection = -1.0 * direction;
    startLength = std::max(_data.startLength, KOREpsilon - apex);
    endLength = _data.endLength;
  }
  KORCone* cone = GetContainer()->CreateCone(KORMathAxis(centre, d1, d2, axisDirection), rho, coneAngle, a0, a1,
                                             startLength, endLength);
  cone->SetUScale(rho);
  Represent(cone);
}

void KORDraftSurfaceTOV::ComputePlaneData(const KORCurve& iCurve, KORMathPlane* oPlane)
{
  KORCrvParam param;
  iCurve.CreateParam(0.0, param);
  KORMathPoint point;
  KORMathVector tangent;
  iCurve.Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
  const double scale = tangent.Norm();
  if (!(scale > 0.0))
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  const KORMathVector t = tangent / scale;
  const KORMathVector d(_data.direction[0], _data.direction[1], _data.direction[2]);
  const KORMathVector cross = t ^ d;
  const double crossNorm = cross.Norm();
  if (!(crossNorm > 0.0))
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  const double alpha = _data.angle * KORDegreeToRadian;
  const KORMathVector n = cross / crossNorm;
  const KORMathVector b = t ^ n;
  const double f = -std::sin(alpha) / crossNorm;
  if (std::fabs(f) > 1.0)
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  KORMathVector rule = (std::sin(alpha) * (std::sqrt(1.0 - f * f) * n + f * b) - d) / std::cos(alpha);
  rule = rule / rule.Norm();
  const KORMathPlane plane(point, t, rule);
  _data.lineScale = scale;
  _data.min = scale * _data.curveLow;
  _data.max = scale * _data.curveHigh;
  _data.u = rule * KORMathVector(plane.GetFirstDirection());
  _data.v = rule * KORMathVector(plane.GetSecondDirection());
  _data.orientation = (t * d >= 0.0) ? 1 : 0;
  if (oPlane)
    *oPlane = plane;
}

void KORDraftSurfaceTOV::ComputeLimitsForPlane()
{
  KORSurface* plane = GetRepresentedSurface();
  if (!plane)
    return;
  const double s = _data.startLength;
  const double e = _data.endLength;
  const double atMin = _data.orientation ? e : s;
  const double atMax = _data.orientation ? s : e;
  const KORParamData lowU{_data.min + _data.u * atMin, 1};
  const KORParamData lowV{_data.v * atMin, 1};
  const KORParamData highU{_data.max + _data.u * atMax, 1};
  const KORParamData highV{_data.v * atMax, 1};
  plane->SetLimits(KORSurLimits(lowU, lowV, highU, highV, plane->GetParamReference(), KORVerifyOrder));
}

void KORDraftSurfaceTOV::Set(const KORSurface* iSurface, short iMode)
{
  if (!iSurface)
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  auto* copy = dynamic_cast<KORSurface*>(GetContainer()->Clone(iSurface));
  if (!copy)
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  Represent(copy);
  if (iMode)
    IsModified();
}

// --- Rule lines and ranges ----------------------------------------------------------------------------

namespace
{
// A p-line on iSurface from iStart to iEnd, limited to the global parameters [iLow, iHigh].
KORPCurve* DraftSurfaceLimitedPLine(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurParam& iStart,
                                    const KORSurParam& iEnd, double iLow, double iHigh)
{
  KORPLine* line = iFactory->CreatePLine(iStart, iEnd, iSurface);
  line->SetLimits(KORCrvLimits(std::min(iLow, iHigh), std::max(iLow, iHigh), line->GetParamReference()));
  return line;
}
} // namespace

KORPCurve* KORDraftSurfaceTOV::CreateNeutralPCurve(KORGeoFactory* iFactory) const
{
  auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
  if (_data.kind == KORDraftSurfaceTOVData::Plane)
    return DraftSurfaceLimitedPLine(iFactory, self, CreateParam(-1.0, 1, 0.0, 1), CreateParam(1.0, 1, 0.0, 1),
                                    _data.min, _data.max);
  const KORSurface& represented = Represented("KORDraftSurfaceTOV::CreateNeutralPCurve");
  KORSurParam start;
  KORSurParam end;
  represented.GetStartLimit(start);
  represented.GetEndLimit(end);
  return DraftSurfaceLimitedPLine(iFactory, self, CreateParam(-1.0, 0.0), CreateParam(1.0, 0.0), start.GetParamU(),
                                  end.GetParamU());
}

KORPCurve* KORDraftSurfaceTOV::CreateStartRuleLine(KORGeoFactory* iFactory) const
{
  return CreateRuleLine(iFactory, true);
}

KORPCurve* KORDraftSurfaceTOV::CreateEndRuleLine(KORGeoFactory* iFactory) const
{
  return CreateRuleLine(iFactory, false);
}

KORPCurve* KORDraftSurfaceTOV::CreateRuleLine(KORGeoFactory* iFactory, bool iAtStart) const
{
  auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
  if (_data.kind == KORDraftSurfaceTOVData::Plane)
  {
    const double at = iAtStart ? _data.min : _data.max;
    return DraftSurfaceLimitedPLine(iFactory, self, CreateParam(at - _data.u, 1, -_data.v, 1),
                                    CreateParam(at + _data.u, 1, _data.v, 1), _data.startLength, _data.endLength);
  }
  const KORSurface& represented = Represented("KORDraftSurfaceTOV::CreateRuleLine");
  KORSurParam start;
  KORSurParam end;
  represented.GetStartLimit(start);
  represented.GetEndLimit(end);
  const double u = iAtStart ? start.GetParamU() : end.GetParamU();
  if (_data.kind == KORDraftSurfaceTOVData::Cone && _data.orientation)
    return DraftSurfaceLimitedPLine(iFactory, self, CreateParam(u, 1.0), CreateParam(u, -1.0), -start.GetParamV(),
                                    -end.GetParamV());
  return DraftSurfaceLimitedPLine(iFactory, self, CreateParam(u, -1.0), CreateParam(u, 1.0), start.GetParamV(),
                                  end.GetParamV());
}

void KORDraftSurfaceTOV::SetLengthsOnRule(double iStart, double iEnd)
{
  if (_data.kind == KORDraftSurfaceTOVData::Plane)
  {
    _data.startLength = iStart;
    _data.endLength = iEnd;
    ComputeLimitsForPlane();
    return;
  }
  KORSurface* represented = GetRepresentedSurface();
  if (!represented)
    return;
  KORSurParam start;
  KORSurParam end;
  represented->GetStartLimit(start);
  represented->GetEndLimit(end);
  const KORParamData lowU{start.GetLocalParamU(), start.GetPatchNumberU()};
  const KORParamData highU{end.GetLocalParamU(), end.GetPatchNumberU()};
  represented->SetLimits(KORSurLimits(lowU, KORParamData{iStart, 1}, highU, KORParamData{iEnd, 1},
                                      represented->GetParamReference(), KORVerifyOrder));
}

void KORDraftSurfaceTOV::GetLengthsOnRule(double& oStart, double& oEnd) const
{
  if (_data.kind == KORDraftSurfaceTOVData::Plane)
  {
    oStart = _data.startLength;
    oEnd = _data.endLength;
    return;
  }
  const KORSurface& represented = Represented("KORDraftSurfaceTOV::GetLengthsOnRule");
  KORSurParam start;
  KORSurParam end;
  represented.GetStartLimit(start);
  represented.GetEndLimit(end);
  oStart = start.GetParamV();
  oEnd = end.GetParamV();
}

void KORDraftSurfaceTOV::SetLimitsOnProfile(double iLow, double iHigh)
{
  if (_data.kind == KORDraftSurfaceTOVData::Plane)
  {
    _data.min = iLow * _data.lineScale;
    _data.max = iHigh * _data.lineScale;
    ComputeLimitsForPlane();
    return;
  }
  KORSurface* represented = GetRepresentedSurface();
  if (!represented)
    return;
  KORSurParam start;
  KORSurParam end;
  represented->GetStartLimit(start);
  represented->GetEndLimit(end);
  const double lowV = start.GetParamV();
  const double highV = end.GetParamV();
  KORSurParam low;
  KORSurParam high;
  represented->CreateParam(iLow, lowV, low);
  represented->CreateParam(iHigh, highV, high);
  represented->SetLimits(KORSurLimits(low, high, KORVerifyOrder));
}

void KORDraftSurfaceTOV::GetLimitsOnProfile(double& oLow, double& oHigh) const
{
  if (_data.kind == KORDraftSurfaceTOVData::Plane)
  {
    oLow = _data.lineScale != 0.0 ? _data.min / _data.lineScale : 0.0;
    oHigh = _data.lineScale != 0.0 ? _data.max / _data.lineScale : 0.0;
    return;
  }
  const KORSurface& represented = Represented("KORDraftSurfaceTOV::GetLimitsOnProfile");
  KORSurParam start;
  KORSurParam end;
  represented.GetStartLimit(start);
  represented.GetEndLimit(end);
  oLow = start.GetParamU();
  oHigh = end.GetParamU();
}

void KORDraftSurfaceTOV::GetParameterOrientations(short& oOrientationU, short& oOrientationV) const
{
  oOrientationU = 1;
  oOrientationV = (_data.kind == KORDraftSurfaceTOVData::Cone && _data.orientation) ? -1 : 1;
}

KORDraftSurfaceCreationData* KORDraftSurfaceTOV::GetCreationData() const
{
  auto* data = new KORDraftSurfaceCreationData();
  KORSurface* represented = GetRepresentedSurface();
  if (represented && represented->IsAKindOf("KORGenericRuledSurface"))
  {
    data->surface = represented;
    data->curve = _data.neutral;
    data->direction = KORMathDirection(_data.direction[0], _data.direction[1], _data.direction[2]);
    data->angle = _data.angle;
    data->startLength = _data.startLength;
    data->endLength = _data.endLength;
    // A record that lost its lengths gives those of the ruled surface's sampled half.
    if (!(_data.startLength <= -KOREpsg || _data.endLength >= KOREpsg))
    {
      double start = 0.0;
      double end = 0.0;
      static_cast<KORGenericRuledSurface*>(represented)->GetParametricSpace(start, end);
      data->startLength = 2.0 * start;
      data->endLength = 2.0 * end;
    }
  }
  else if (represented && represented->IsAKindOf("KORPlane"))
  {
    data->startLength = _data.startLength;
    data->endLength = _data.endLength;
  }
  if (data->curve)
    data->limits = KORCrvLimits(_data.curveLow, _data.curveHigh, data->curve->GetParamReference());
  return data;
}

void KORDraftSurfaceTOV::Extrapolation(KORDraftSurfaceCreationData* iData)
{
  if (_data.kind != KORDraftSurfaceTOVData::GenericRuled)
  {
    UpdateDataForExtrapol(1, 1, 0, 0);
    return;
  }
  if (!iData)
    return;
  _data.curveLow = iData->limits.GetLowParam();
  _data.curveHigh = iData->limits.GetHighParam();
}

void KORDraftSurfaceTOV::Set(KORDraftSurfaceCreationData* iData, short iMode)
{
  if (!iData || !(iData->startLength < iData->endLength) || !iData->surface)
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  CheckCurveLength(iData->endLength - iData->startLength, 1);
  _data.startLength = iData->startLength;
  _data.endLength = iData->endLength;
  _data.angle = iData->angle;
  iData->direction.GetCoord(_data.direction[0], _data.direction[1], _data.direction[2]);
  _data.curveLow = iData->limits.GetLowParam();
  _data.curveHigh = iData->limits.GetHighParam();
  _data.orientation = 0;
  TakeNeutral(nullptr);
  KORSurface* surface = iData->surface;
  if (surface->IsAKindOf("KORCone"))
    _data.kind = KORDraftSurfaceTOVData::Cone;
  else if (surface->IsAKindOf("KORPlane"))
    _data.kind = KORDraftSurfaceTOVData::Plane;
  else if (surface->IsAKindOf("KORGenericRuledSurface"))
    _data.kind = KORDraftSurfaceTOVData::GenericRuled;
  else
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  Represent(surface);
  if (_data.kind == KORDraftSurfaceTOVData::Plane && iData->curve)
  {
    ComputePlaneData(*iData->curve, nullptr);
    ComputeLimitsForPlane();
  }
  else if (_data.kind == KORDraftSurfaceTOVData::GenericRuled)
    TakeNeutral(iData->curve);
  if (iMode)
    IsModified();
}
