#include "Extrapolation/KORExtrapolCurveMk2.h"

#include "Extrapolation/KORExtrapolSurfaceMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KOROperatorCreation.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"
#include "KORCreateExtrapolation.h"
#include "KORCrvLimits.h"
#include "KORConfusionPropagationCrvCrv.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORExtrapolEdgeCrv.h"
#include "KORExtrapolNurbsCurve.h"
#include "KORExtrapolSplineCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeInputError.h"
#include "KORIdentityMapX.h"
#include "KORIntCurve.h"
#include "KORMapX.h"
#include "KORMathConstants.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORNurbsCurve.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSetOfPointsMapX.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSplineCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The margin (parameter units) around an intersection curve's p-curve box within which its end is sought.
constexpr double kIntCurveBoxMargin = 0.1;

// +1 when a coordinate does not go down (within KOREpsilon), else -1.
double SenseAlong(double iDifference) { return iDifference >= -KOREpsilon ? 1. : -1.; }

// +1 when the couples [iFirst, iLast] (running either way) stop short of the curve's limits [iLow, iHigh]
// at either end, -1 when they pass beyond them, 0 when they span them (within KOREpsg of their length).
int CoupleDirection(double iFirst, double iLast, double iLow, double iHigh)
{
  const double length = iLast - iFirst;
  const double before = length * (iFirst - iLow);
  const double after = length * (iHigh - iLast);
  const double tolerance = std::fabs(length) * KOREpsg;
  if (before > tolerance || after > tolerance)
    return 1;
  return before < -tolerance || after < -tolerance ? -1 : 0;
}

// The couple iIndex of a two-dimensional set.
void CoupleAt(const KORMathSetOfPointsND& iCouples, long iIndex, double& oA, double& oB)
{
  const double* couple = iCouples.GetPoint(iIndex);
  oA = couple[0];
  oB = couple[1];
}

// The limits iLimits with their start (iAtStart) or end moved to iValue.
KORCrvLimits WithEnd(const KORCurve* iCurve, const KORCrvLimits& iLimits, bool iAtStart, double iValue)
{
  KORCrvLimits limits;
  limits.SetExtremities(iAtStart ? iValue : iLimits.GetLowParam(), iAtStart ? iLimits.GetHighParam() : iValue,
                        iCurve->GetParamReference());
  return limits;
}

KORCrvLimits MaxLimitsOf(const KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  return limits;
}
} // namespace

KORExtrapolCurveMk2::KORExtrapolCurveMk2(KORGeoFactory* iFactory, KORCurve* iCurve, const KORCrvParam& iEnd,
                                         double iLength)
  : KORExtrapolCurve(iFactory, iCurve), _end(iEnd), _length(iLength)
{
}

int KORExtrapolCurveMk2::Run()
{
  // A length that is not a number passes the resolution test and is then capped to the model size.
  KORCheckFinite({_length}, "Length", "Run", "KORExtrapolCurve");
  if (GetFactory()->GetResolution(KORResolutionC0) >= _length)
    return 0;
  if (_curve->IsATypeOf(KORCurveTypeCode::NurbsCurve))
    RunOnNurbsCurve();
  else if (_curve->IsATypeOf(KORCurveTypeCode::PNurbs))
    RunOnPNurbs();
  else if (_curve->IsATypeOf(KORCurveTypeCode::SplineCurve))
    RunOnSplineCurve();
  else if (_curve->IsATypeOf(KORCurveTypeCode::PSpline))
    RunOnPSpline();
  else if (_curve->IsATypeOf(KORCurveTypeCode::IntCurve))
    RunOnIntCurve();
  else if (_curve->IsATypeOf(KORCurveTypeCode::SimCurve) || _curve->IsATypeOf(KORCurveTypeCode::MergedCurve))
    RunOnEdgeCurve();
  else if (_curve->IsATypeOf(KORCurveTypeCode::PLine))
    RunOnPLine();
  return 1;
}

double KORExtrapolCurveMk2::ComputeParamToReach(const KORCurve* iCurve, const KORCrvParam& iParam) const
{
  KORMathVector first;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &first, nullptr, nullptr);
  const double norm = first.Norm();
  return norm >= KOREpsg ? _length / norm : 0.;
}

void KORExtrapolCurveMk2::RunOnNurbsCurve()
{
  Remove(CreateExtrapolation(GetFactory(), dynamic_cast<KORNurbsCurve*>(_curve), _length, _end));
}

void KORExtrapolCurveMk2::RunOnPNurbs()
{
  auto* pnurbs = dynamic_cast<KORPNurbs*>(_curve);
  Remove(CreateExtrapolation(GetFactory(), pnurbs, _length, _end));
  WidenSupportOf(pnurbs, false);
}

void KORExtrapolCurveMk2::RunOnSplineCurve()
{
  Remove(CreateExtrapolation(GetFactory(), dynamic_cast<KORSplineCurve*>(_curve), _length, _end));
}

void KORExtrapolCurveMk2::RunOnPSpline()
{
  auto* pspline = dynamic_cast<KORPSpline*>(_curve);
  Remove(CreateExtrapolation(GetFactory(), pspline, _length, _end));
  WidenSupportOf(pspline, true);
}

void KORExtrapolCurveMk2::WidenSupportOf(const KORPCurve* iPCurve, bool iTolerant)
{
  KORSurLimits box;
  iPCurve->GetBoundingBoxUV(MaxLimitsOf(iPCurve), box);
  ExtrapolSurface(iPCurve->GetSurface(), box, iTolerant);
}

void KORExtrapolCurveMk2::ExtrapolSurface(KORSurface* iSurface, const KORSurLimits& iBox, bool iTolerant)
{
  KORSurLimits limits;
  iSurface->GetMaxLimits(limits);
  const KORSurSurDomainValues s(limits);
  const double tolerance =
    (std::fabs(s.uMin) + std::fabs(s.vMin) + std::fabs(s.uMax) + std::fabs(s.vMax) + 1.) * KOREpsilon;
  if (iTolerant ? limits.IsContaining(iBox, tolerance) : limits.IsContaining(iBox))
    return;
  const KORSurSurDomainValues b(iBox);
  if (b.uMin < s.uMin || b.vMin < s.vMin)
  {
    KORSurParam corner;
    iSurface->CreateParam(s.uMin, s.vMin, corner);
    const bool belowU = b.uMin < s.uMin;
    const bool belowV = b.vMin < s.vMin;
    const auto side = belowU && belowV ? KORExtrapolSurface::LowULowV
                      : belowU         ? KORExtrapolSurface::LowU
                                       : KORExtrapolSurface::LowV;
    ExtendSurface(iSurface, corner, side,
                  KORMathVector2D(belowU ? b.uMin - s.uMin : 0., belowV ? b.vMin - s.vMin : 0.));
  }
  if (b.uMax > s.uMax || b.vMax > s.vMax)
  {
    KORSurParam corner;
    iSurface->CreateParam(s.uMax, s.vMax, corner);
    const bool aboveU = b.uMax > s.uMax;
    const bool aboveV = b.vMax > s.vMax;
    const auto side = aboveU && aboveV ? KORExtrapolSurface::HighUHighV
                      : aboveU         ? KORExtrapolSurface::HighU
                                       : KORExtrapolSurface::HighV;
    ExtendSurface(iSurface, corner, side,
                  KORMathVector2D(aboveU ? b.uMax - s.uMax : 0., aboveV ? b.vMax - s.vMax : 0.));
  }
}

void KORExtrapolCurveMk2::RunOnPLine()
{
  const auto* line = dynamic_cast<const KORPLine*>(_curve);
  const KORSurParam start = line->GetStart();
  const KORSurParam end = line->GetEnd();
  const double du = end.GetParamU() - start.GetParamU();
  const double dv = end.GetParamV() - start.GetParamV();
  const double span = std::hypot(du, dv);
  // A p-line of no length has no direction to go on in.
  if (span < KOREpsg)
    return;
  KORSurface* surface = line->GetSurface();
  KORSurLimits limits;
  surface->GetMaxLimits(limits);
  const KORSurSurDomainValues s(limits);
  const double r = GetFactory()->GetResolution(KORResolutionC0);
  const KORSurParam at = KORUVAt(line, _end);
  const double u = at.GetParamU();
  const double v = at.GetParamV();
  const bool offLowU = std::fabs(s.uMin - u) > r;
  const bool offLowV = std::fabs(s.vMin - v) > r;
  const bool offHighV = std::fabs(s.vMax - v) > r;
  KORExtrapolSurface::KORSurfaceSide side = KORExtrapolSurface::LowU;
  double factor = 0.;
  switch (line->IsIsoParametric())
  {
    case KORIsoParameterU:
      side = offLowV ? KORExtrapolSurface::HighV : KORExtrapolSurface::LowV;
      factor = (offLowV ? 1. : -1.) * SenseAlong(dv) * _length;
      break;
    case KORIsoParameterV:
      side = offLowU ? KORExtrapolSurface::HighU : KORExtrapolSurface::LowU;
      factor = (offLowU ? 1. : -1.) * SenseAlong(du) * _length;
      break;
    default:
      if (offLowU)
        side = !offLowV ? KORExtrapolSurface::HighULowV
               : offHighV ? KORExtrapolSurface::HighU
                          : KORExtrapolSurface::HighUHighV;
      else
        side = !offLowV ? KORExtrapolSurface::LowULowV
               : offHighV ? KORExtrapolSurface::LowU
                          : KORExtrapolSurface::LowUHighV;
      factor = (offLowU ? 1. : -1.) * SenseAlong(du) * _length;
      break;
  }
  ExtendSurface(surface, at, side, KORMathVector2D(factor * du / span, factor * dv / span));
}

void KORExtrapolCurveMk2::RunOnIntCurve()
{
  auto* edge = dynamic_cast<KOREdgeCurve*>(_curve);
  const auto* intCurve = dynamic_cast<const KORIntCurve*>(_curve);
  const KORCrvLimits limits = MaxLimitsOf(_curve);
  const double sense = _end.GetParam() >= 0.5 * (limits.GetLowParam() + limits.GetHighParam()) ? 1. : -1.;
  const double step = ComputeParamToReach(_curve, _end);
  const auto* first = dynamic_cast<const KORPCurve*>(edge->GetRefCurve());
  const KORPCurve* second = intCurve->GetCoPCurve(first);
  KORSurLimits firstBox;
  for (const KORPCurve* pcurve : {first, second})
  {
    KORCrvParam onPCurve;
    edge->GetEquivalentPoint(_end, _curve, pcurve, onPCurve, 1);
    KORSurParam point;
    KORMathVector2D tangent;
    pcurve->EvalUV(onPCurve, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
    const double reach = edge->GetRelativeOrientation(pcurve) * sense * step;
    KORSurLimits box;
    pcurve->GetBoundingBoxUV(MaxLimitsOf(pcurve), box);
    box.AddInside(
      KORMathPoint2D(point.GetParamU() + reach * tangent.GetX(), point.GetParamV() + reach * tangent.GetY()));
    ExtrapolSurface(pcurve->GetSurface(), box, true);
    if (pcurve == first)
      firstBox = box;
  }
  KORPointOnEdgeCurve* point = GetFactory()->CreatePointOnEdgeCurve(first, _end, edge);
  const KORSurSurDomainValues b(firstBox);
  KORSurLimits widened;
  widened.SetExtremities(b.uMin - kIntCurveBoxMargin, b.vMin - kIntCurveBoxMargin, b.uMax + kIntCurveBoxMargin,
                         b.vMax + kIntCurveBoxMargin, firstBox.GetReference());
  KORSurface* surface1 = first->GetSurface();
  KORSurLimits domain;
  surface1->GetMaxLimits(domain);
  KORSurLimits searched;
  searched.SetToIntersection(widened, domain);
  const std::unique_ptr<KORExtrapolEdgeCrv> extension(
    new KORExtrapolEdgeCrv(GetFactory(), edge, const_cast<KORPCurve*>(first), point, static_cast<short>(sense),
                           surface1, second->GetSurface(), searched));
  extension->SetForceExtrapolation(1);
  extension->Run();
}

void KORExtrapolCurveMk2::RunOnEdgeCurve()
{
  auto* edge = dynamic_cast<KOREdgeCurve*>(_curve);
  ExtendSupports(edge);
  ResynchroniseMappings(edge);
  ExtendCoupleMappings(edge);
}

void KORExtrapolCurveMk2::ExtendSupports(KOREdgeCurve* iEdge)
{
  for (const KORCurve* support = iEdge->Next(nullptr); support; support = iEdge->Next(support))
  {
    KORCrvParam onSupport;
    iEdge->GetEquivalentPoint(_end, _curve, support, onSupport, 1);
    try
    {
      KORExtrapolCurveMk2 nested(GetFactory(), const_cast<KORCurve*>(support), onSupport, _length);
      nested.Run();
      UpdateMappingOf(iEdge, support);
    }
    catch (const KORGeoOpeInputError&)
    {
      // A support that cannot be extended keeps its mapping as it is.
    }
  }
}

void KORExtrapolCurveMk2::UpdateMappingOf(KOREdgeCurve* iEdge, const KORCurve* iSupport) const
{
  KORMapX* mapping = iEdge->GetMapX(iSupport);
  if (!mapping)
    return;
  if (mapping->GetType() == KORMapX::KORMapXTrivial)
  {
    const KORIdentityMapX identity(iEdge->GetRefCurve(), 0., 0., iSupport, 0., 0., mapping->GetMaxGap());
    iEdge->SetMapX(&identity);
    mapping = iEdge->GetMapX(iSupport);
  }
  if (mapping && mapping->GetType() != KORMapX::KORMapXSetOfPoints)
    mapping->SetLimits(iSupport, MaxLimitsOf(iSupport));
}

void KORExtrapolCurveMk2::ResynchroniseMappings(KOREdgeCurve* iEdge)
{
  const KORCurve* reference = iEdge->GetRefCurve();
  for (const KORCurve* support = iEdge->Next(nullptr); support; support = iEdge->Next(support))
  {
    KORMapX* mapping = support == reference ? nullptr : iEdge->GetMapX(support);
    if (!mapping || mapping->GetType() == KORMapX::KORMapXSetOfPoints)
      continue;
    KORCrvParam low;
    KORCrvParam high;
    mapping->GetLimits(support, low, high);
    KORCrvParam referenceLow;
    KORCrvParam referenceHigh;
    iEdge->GetEquivalentPoint(low, support, reference, referenceLow, 1);
    iEdge->GetEquivalentPoint(high, support, reference, referenceHigh, 1);
    iEdge->GetEquivalentPoint(referenceLow, reference, support, low, 1);
    iEdge->GetEquivalentPoint(referenceHigh, reference, support, high, 1);
    mapping->SetLimits(support, KORCrvLimits(low, high, KORVerifyOrder));
    mapping->SetLimits(reference, KORCrvLimits(referenceLow, referenceHigh, KORVerifyOrder));
  }
}

bool KORExtrapolCurveMk2::Propagate(const KORCurve* iReference, double iRefStart, double iRefTarget,
                                    const KORCurve* iCurve, double iStart, double iTarget, double iTolerance,
                                    KORMathSetOfPointsND& oCouples) const
{
  KORCrvParam refStart;
  KORCrvParam refTarget;
  KORCrvParam start;
  KORCrvParam target;
  iReference->CreateParam(iRefStart, refStart);
  iReference->CreateParam(iRefTarget, refTarget);
  iCurve->CreateParam(iStart, start);
  iCurve->CreateParam(iTarget, target);
  KORConfusionPropagationCrvCrv propagation(GetFactory(), refStart, refTarget, iReference, start, target, iCurve,
                                            iTolerance);
  oCouples.Reset();
  propagation.FillParamMapping(&oCouples);
  propagation.Run();
  return propagation.GetConfusion() != 0 && oCouples.GetNumberOfPoints() > 1;
}

void KORExtrapolCurveMk2::ExtendCoupleMappings(KOREdgeCurve* iEdge)
{
  const KORCurve* reference = iEdge->GetRefCurve();
  const KORCrvLimits refLimits = MaxLimitsOf(reference);
  const double r0 = refLimits.GetLowParam();
  const double r1 = refLimits.GetHighParam();
  const double end = _end.GetParam();
  for (const KORCurve* support = iEdge->Next(nullptr); support; support = iEdge->Next(support))
  {
    KORMapX* mapping = support == reference ? nullptr : iEdge->GetMapX(support);
    if (!mapping || mapping->GetType() != KORMapX::KORMapXSetOfPoints)
      continue;
    auto* couples = static_cast<KORSetOfPointsMapX*>(mapping);
    const long count = couples->GetNbPoints();
    if (count < 1)
      continue;
    double a0 = 0.;
    double b0 = 0.;
    double an = 0.;
    double bn = 0.;
    couples->GetCouple(0, a0, b0);
    couples->GetCouple(count - 1, an, bn);
    const KORCrvLimits supportLimits = MaxLimitsOf(support);
    const double c0 = supportLimits.GetLowParam();
    const double c1 = supportLimits.GetHighParam();
    const int e = CoupleDirection(a0, an, r0, r1);
    const int d = CoupleDirection(b0, bn, c0, c1);
    if (e == 0 || d == 0)
      continue;
    const double tolerance = GetFactory()->GetResolution(KORResolutionC0) + 2. * mapping->GetMaxGap();
    KORCrvParam onSupport;
    iEdge->GetEquivalentPoint(_end, _curve, support, onSupport, 1);
    // The first-order steps towards the extended ends, signed towards the end extended.
    const double stepA = ComputeParamToReach(reference, _end) * (end < 0.5 * (a0 + an) ? -1. : 1.);
    const double stepB =
      ComputeParamToReach(support, onSupport) * (onSupport.GetParam() < 0.5 * (b0 + bn) ? -1. : 1.);

    KORMathSetOfPointsND before(2);
    bool foundBefore = Propagate(reference, a0, e == 1 ? r0 : r1, support, b0, d == 1 ? c0 : c1, tolerance, before);
    if (!foundBefore && stepA < 0.)
      foundBefore = Propagate(reference, a0, std::max(a0 + stepA, r0), support, b0, std::clamp(b0 + stepB, c0, c1),
                              tolerance, before);
    KORMathSetOfPointsND after(2);
    bool foundAfter = Propagate(reference, an, e == 1 ? r1 : r0, support, bn, d == 1 ? c1 : c0, tolerance, after);
    if (!foundAfter && stepA > 0.)
      foundAfter = Propagate(reference, an, std::min(an + stepA, r1), support, bn, std::clamp(bn + stepB, c0, c1),
                             tolerance, after);
    if (!foundBefore && !foundAfter)
      continue;

    KORMathSetOfPointsND merged(2, count + before.GetNumberOfPoints() + after.GetNumberOfPoints());
    for (long i = before.GetNumberOfPoints() - 1; foundBefore && i >= 1; --i)
      merged.AddPoint(before.GetPoint(i));
    for (long i = 0; i < count; ++i)
    {
      double couple[2] = {0., 0.};
      couples->GetCouple(i, couple[0], couple[1]);
      merged.AddPoint(couple);
    }
    for (long i = 1; foundAfter && i < after.GetNumberOfPoints(); ++i)
      merged.AddPoint(after.GetPoint(i));
    KORCrvLimits refMapped;
    KORCrvLimits supportMapped;
    mapping->GetLimits(reference, refMapped);
    mapping->GetLimits(support, supportMapped);
    double firstA = 0.;
    double firstB = 0.;
    double lastA = 0.;
    double lastB = 0.;
    CoupleAt(merged, 0, firstA, firstB);
    CoupleAt(merged, merged.GetNumberOfPoints() - 1, lastA, lastB);
    if (foundBefore)
    {
      refMapped = WithEnd(reference, refMapped, e == 1, firstA);
      supportMapped = WithEnd(support, supportMapped, d == 1, firstB);
    }
    if (foundAfter)
    {
      refMapped = WithEnd(reference, refMapped, e != 1, lastA);
      supportMapped = WithEnd(support, supportMapped, d != 1, lastB);
    }
    couples->Set(merged, 1);
    mapping->SetLimits(reference, refMapped);
    mapping->SetLimits(support, supportMapped);
  }
}

void KORExtrapolCurveMk2::ExtendSurface(KORSurface* iSurface, const KORSurParam& iParam,
                                        KORExtrapolSurface::KORSurfaceSide iSide, const KORMathVector2D& iVector)
{
  KORSurParam param(iParam);
  KORExtrapolSurfaceMk2 extension(GetFactory(), iSurface, &param, iSide, iVector, 0);
  extension.Run();
}
