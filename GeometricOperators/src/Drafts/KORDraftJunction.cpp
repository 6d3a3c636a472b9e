#include "KORDraftJunction.h"

#include "KORCreateCurveConstruction.h"
#include "KORCreateDistance.h"
#include "KORCreateDraft.h"
#include "KORCreateExtrapolation.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDraftCrv.h"
#include "KORDraftSurfaceComputerMk2.h"
#include "KORDraftSurfaceTool.h"
#include "KORExtrapolCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMatchSplineCurve.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORSplineCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr double kJunctionGrowth = 1.5;

KORMathVector JunctionUnit(const KORMathVector& iVector)
{
  const double norm = iVector.Norm();
  return norm > 0.0 ? iVector / norm : iVector;
}

// The length along iRay from iFrom to the plane through iOn with the normal iNormal (unit); false when
// the ray runs along the plane.
bool JunctionRayPlane(const KORMathPoint& iFrom, const KORMathVector& iRay, const KORMathPoint& iOn,
                      const KORMathVector& iNormal, double& oLength)
{
  const double along = iRay * iNormal;
  if (std::fabs(along) < KOREpsilon)
    return false;
  oLength = (iNormal * (iOn - iFrom)) / along;
  return true;
}

struct JunctionFrame
{
  KORMathPoint point;
  KORMathVector first;
  KORMathVector rule;
};

// The samples of a curve: parameters, points, first and second derivatives.
struct JunctionSamples
{
  KORMathSetOfPointsND parameters{1};
  KORMathSetOfPointsND points{3};
  KORMathSetOfPointsND first{3};
  KORMathSetOfPointsND second{3};
  long Count() const { return parameters.GetNumberOfPoints(); }
  double At(long iIndex) const { return parameters.GetPoint(iIndex)[0]; }
  // Drops the samples before (iBefore) or after iIndex.
  void Keep(long iIndex, bool iBefore)
  {
    JunctionSamples kept;
    const long from = iBefore ? iIndex : 0;
    const long to = iBefore ? Count() - 1 : iIndex;
    for (long i = from; i <= to; ++i)
    {
      kept.parameters.AddPoint(parameters.GetPoint(i));
      kept.points.AddPoint(points.GetPoint(i));
      kept.first.AddPoint(first.GetPoint(i));
      kept.second.AddPoint(second.GetPoint(i));
    }
    *this = kept;
  }
};

// The sample at iParameter: one inserted between two samples farther than iTolerance from both, or the
// nearest one. With iCut the samples beyond the inserted one (towards the changed end) are dropped.
long JunctionSampleAt(JunctionSamples& ioSamples, double iParameter, double iTolerance, bool iAtEnd, bool iCut)
{
  for (long i = 0; i < ioSamples.Count(); ++i)
    if (std::fabs(ioSamples.At(i) - iParameter) <= iTolerance)
      return i;
  long index = 1;
  while (index < ioSamples.Count() - 1 && ioSamples.At(index) < iParameter)
    ++index;
  if (!(ioSamples.At(index - 1) < iParameter && iParameter < ioSamples.At(index)))
    return iParameter <= ioSamples.At(0) ? 0 : ioSamples.Count() - 1;
  KnotInsertion(index, iParameter, ioSamples.parameters, ioSamples.points, ioSamples.first, ioSamples.second);
  if (!iCut)
    return index;
  ioSamples.Keep(index, !iAtEnd);
  return iAtEnd ? index : 0;
}

// The neutral curve's samples over [iFrom, iTo]: the middle line of the draft's rails, for the points and
// both derivatives alike.
void JunctionNeutralSamples(const KORDraftSurfaceCreationData& iData, double iFrom, double iTo,
                            JunctionSamples& oSamples)
{
  double start = iData.startLength;
  double end = iData.endLength;
  if (!(end - start > KOREpsg))
    end = start + 1.0;
  KORMathSetOfPointsND rails(6), first(6), second(6);
  KORMathSetOfPointsND* parameters = &oSamples.parameters;
  KORMathSetOfPointsND* points = &rails;
  KORMathSetOfPointsND* d1 = &first;
  KORMathSetOfPointsND* d2 = &second;
  KORDraftSurfaceTool(iData.curve, KORMathInterval(iFrom, iTo), iData.direction, iData.angle, start, end, nullptr)
    .GetResultData(parameters, points, d1, d2, nullptr);
  const double a = 0.5 * end;
  const double b = 0.5 * start;
  const auto middle = [a, b](const double* iRails) {
    double m[3];
    for (int k = 0; k < 3; ++k)
      m[k] = (iRails[k] * a - iRails[k + 3] * b) / (a - b);
    return KORMathVector(m[0], m[1], m[2]);
  };
  for (long i = 0; i < oSamples.Count(); ++i)
  {
    double m[3];
    middle(rails.GetPoint(i)).GetCoord(m);
    oSamples.points.AddPoint(m);
    middle(first.GetPoint(i)).GetCoord(m);
    oSamples.first.AddPoint(m);
    middle(second.GetPoint(i)).GetCoord(m);
    oSamples.second.AddPoint(m);
  }
}
} // namespace

struct KORDraftJunction::Pair
{
  KORDraftSurfaceComputerMk2* self;
  KORDraftSurfaceComputerMk2* other;
  int side;
  // This computer's junction parameter on that side, and the other's on the opposite side.
  KORCrvParam thisParam;
  KORCrvParam otherParam;

  int& ThisResult() const { return side == 0 ? self->_pendingPrevious : self->_pendingNext; }
  int& OtherResult() const { return side == 0 ? other->_pendingNext : other->_pendingPrevious; }
  KORDraftSurfaceComputerMk2* Left() const { return side == 0 ? other : self; }
  KORDraftSurfaceComputerMk2* Right() const { return side == 0 ? self : other; }
  const KORCrvParam& ParamOf(const KORDraftSurfaceComputerMk2* iComputer) const
  {
    return iComputer == self ? thisParam : otherParam;
  }
  int& ResultOf(const KORDraftSurfaceComputerMk2* iComputer) const
  {
    return iComputer == self ? ThisResult() : OtherResult();
  }
};

void KORDraftJunction::Chain(KORDraftSurfaceComputerMk2& ioThis, KORDraftSurfaceComputerMk2* iPrevious,
                             const KORCrvParam& iPreviousParam, const KORCrvParam& iThisParam)
{
  if (iPrevious &&
      (!ioThis._limits.IsContaining(iThisParam, KOREpsg) || !iPrevious->_limits.IsContaining(iPreviousParam, KOREpsg)))
    KORGeoThrowInternalError(0x20002, "DraftSurfaceComputer::SetPreviousDraftSurfaceComputer");
  // Links stay two-way: the computers a chaining leaves behind forget this one, so that none keeps a
  // pointer to a computer freed before it.
  if (ioThis._previous && ioThis._previous->_next == &ioThis)
  {
    ioThis._previous->_next = nullptr;
    ioThis._previous->_pendingNext = -1;
  }
  ioThis._pendingPrevious = -1;
  ioThis._previous = iPrevious;
  if (!iPrevious)
    return;
  if (iPrevious->_next && iPrevious->_next != &ioThis && iPrevious->_next->_previous == iPrevious)
  {
    iPrevious->_next->_previous = nullptr;
    iPrevious->_next->_pendingPrevious = -1;
  }
  ioThis._junctionParamPrevious = iThisParam;
  iPrevious->_next = &ioThis;
  iPrevious->_junctionParamNext = iPreviousParam;
  iPrevious->_pendingNext = -1;
}

void KORDraftJunction::RunPending(KORDraftSurfaceComputerMk2& ioThis)
{
  KORDraftSurfaceComputerMk2* previous = ioThis._previous;
  KORDraftSurfaceComputerMk2* next = ioThis._next;
  // Analyses one side when pending, and hands the result to both computers of the junction.
  const auto settle = [&ioThis](int iSide) {
    KORDraftSurfaceComputerMk2* neighbour = iSide == 0 ? ioThis._previous : ioThis._next;
    int& pending = iSide == 0 ? ioThis._pendingPrevious : ioThis._pendingNext;
    if (pending == -1)
    {
      if (neighbour)
        Analyse(ioThis, iSide);
      else
        pending = 0;
    }
    (iSide == 0 ? ioThis._previousDiagnostic : ioThis._nextDiagnostic) = pending;
    if (neighbour)
      (iSide == 0 ? neighbour->_nextDiagnostic : neighbour->_previousDiagnostic) =
        iSide == 0 ? neighbour->_pendingNext : neighbour->_pendingPrevious;
  };
  // Without a neighbour a side settles at 0, so that a junction unchained since the last run reads 0.
  settle(0);
  settle(1);
  ioThis._pendingPrevious = ioThis._pendingNext = 0;
  if (previous)
    previous->_pendingNext = 0;
  if (next)
    next->_pendingPrevious = 0;
}

void KORDraftJunction::Analyse(KORDraftSurfaceComputerMk2& ioThis, int iSide)
{
  Pair pair{&ioThis, iSide == 0 ? ioThis._previous : ioThis._next, iSide,
            iSide == 0 ? ioThis._junctionParamPrevious : ioThis._junctionParamNext, KORCrvParam()};
  pair.otherParam = iSide == 0 ? pair.other->_junctionParamNext : pair.other->_junctionParamPrevious;
  KORDraftSurfaceComputerMk2& a = ioThis;
  KORDraftSurfaceComputerMk2& b = *pair.other;
  const double sMax = std::max(a._creationData.startLength, b._creationData.startLength);
  const double eMin = std::min(a._creationData.endLength, b._creationData.endLength);
  JunctionFrame fa, fb;
  a.EvalRule(pair.thisParam, fa.point, fa.first, fa.rule);
  b.EvalRule(pair.otherParam, fb.point, fb.first, fb.rule);
  const KORMathVector va = JunctionUnit(fa.rule);
  const KORMathVector vb = JunctionUnit(fb.rule);
  const double tolerance = std::min(a._tolerance, b._tolerance);
  if ((fa.point - fb.point).Norm() < tolerance &&
      ((fa.point + sMax * va) - (fb.point + sMax * vb)).Norm() < tolerance &&
      ((fa.point + eMin * va) - (fb.point + eMin * vb)).Norm() < tolerance)
  {
    pair.ThisResult() = pair.OtherResult() = 0;
    return;
  }
  const KORMathVector na = JunctionUnit(fa.first ^ fa.rule);
  const KORMathVector nb = JunctionUnit(double(a._orientation * b._orientation) * (fb.first ^ fb.rule));
  if (na.GetAngleTo(nb) > std::min(a._angularTolerance, b._angularTolerance))
    Extend(pair);
  else if (!a._frozen || !b._frozen)
    Replace(pair);
  else
    pair.ThisResult() = pair.OtherResult() = 3;
}

void KORDraftJunction::Extend(Pair& ioPair)
{
  KORDraftSurfaceComputerMk2& a = *ioPair.self;
  KORDraftSurfaceComputerMk2& b = *ioPair.other;
  const double sMax = std::max(a._creationData.startLength, b._creationData.startLength);
  const double eMin = std::min(a._creationData.endLength, b._creationData.endLength);
  JunctionFrame fa, fb;
  a.EvalRule(ioPair.thisParam, fa.point, fa.first, fa.rule);
  b.EvalRule(ioPair.otherParam, fb.point, fb.first, fb.rule);
  const KORMathVector va = JunctionUnit(fa.rule);
  const KORMathVector vb = JunctionUnit(fb.rule);
  const KORMathPoint a1 = fa.point + sMax * va, a2 = fa.point + eMin * va;
  const KORMathPoint b1 = fb.point + sMax * vb, b2 = fb.point + eMin * vb;
  const double sA = ioPair.side == 1 ? a._orientation : -a._orientation;
  const double sB = ioPair.side == 0 ? b._orientation : -b._orientation;
  const KORMathVector da = sA * fa.first;
  const KORMathVector db = sB * fb.first;
  const KORMathVector na = JunctionUnit(fa.first ^ fa.rule);
  const KORMathVector nb = JunctionUnit(fb.first ^ fb.rule);
  double e[4];
  if (!JunctionRayPlane(a1, da, b1, nb, e[0]) || !JunctionRayPlane(a2, da, b2, nb, e[1]) ||
      !JunctionRayPlane(b1, db, a1, na, e[2]) || !JunctionRayPlane(b2, db, a2, na, e[3]))
  {
    Replace(ioPair);
    return;
  }
  const double xA = kJunctionGrowth * std::max(e[0], e[1]);
  const double xB = kJunctionGrowth * std::max(e[2], e[3]);
  struct Side
  {
    KORDraftSurfaceComputerMk2* computer;
    double x;
    double n;
    int& result;
  };
  const Side sides[2] = {{&a, xA, ioPair.thisParam.GetParam() + xA * sA, ioPair.ThisResult()},
                         {&b, xB, ioPair.otherParam.GetParam() + xB * sB, ioPair.OtherResult()}};
  for (const Side& s : sides)
  {
    KORCurve* curve = s.computer->_creationData.curve;
    KORCrvParam n;
    curve->CreateParam(s.n, n);
    int code = 2;
    if (s.x >= 0.0)
      code = curve->GetMaxLimits().IsContaining(n, KOREpsg) ? 1 : 0;
    s.result = code == 2 ? 0 : (code == 1 ? 1 : 2);
    const bool allowed = !s.computer->_frozen &&
                         ((code == 1 && s.computer->_extendWithinMax) || (code == 0 && s.computer->_extendBeyondMax));
    if (!allowed)
      continue;
    // The computer's limits, not the curve's own: a computer on part of its curve grows from its end.
    KORCrvLimits limits = s.computer->_limits;
    limits.AddInside(n);
    if (!ExtendLimits(*s.computer, limits))
    {
      s.result = 4;
      continue;
    }
    s.computer->_limits.AddInside(n);
    s.computer->_creationData.limits = s.computer->_limits;
    s.computer->_draftCurve->SetLimits(s.computer->_limits);
    s.computer->_draftCurveRun = 0;
  }
}

bool KORDraftJunction::DraftHolds(KORDraftSurfaceComputerMk2& iComputer, KORCurve* iCurve, const KORCrvLimits& iLimits)
{
  const double start = iComputer._creationData.startLength;
  const double end = iComputer._creationData.endLength;
  const std::unique_ptr<KORDraftCrv, void (*)(KORDraftCrv*)> check(
    CreateDraftCrv(iComputer._factory, iCurve, iComputer._creationData.direction, iComputer._creationData.angle,
                   start, end, &iLimits, nullptr, ADVANCED),
    [](KORDraftCrv* iOperator) { Remove(iOperator); });
  check->SetFastMode(0);
  check->Run();
  for (int i = 1; i <= check->GetNumberOfDomains(); ++i)
  {
    KORCrvParam low, high;
    double lengthMin = 0.0, lengthMax = 0.0;
    check->GetDomain(i, low, high, nullptr, nullptr, &lengthMin, &lengthMax);
    const KORCrvLimits domain(low.GetParam(), high.GetParam(), iCurve->GetParamReference());
    if (domain.IsContaining(iLimits, KOREpsg) && lengthMin <= start + KOREpsg && lengthMax >= end - KOREpsg)
      return true;
  }
  return false;
}

bool KORDraftJunction::ExtendLimits(KORDraftSurfaceComputerMk2& ioComputer, const KORCrvLimits& iLimits)
{
  KORCurve* curve = ioComputer._creationData.curve;
  const double oldStart = ioComputer._limits.GetLowParam();
  const double oldEnd = ioComputer._limits.GetHighParam();
  const bool atStart = oldStart - iLimits.GetLowParam() > KOREpsg;
  const KORCrvLimits piece = atStart ? KORCrvLimits(iLimits.GetLowParam(), oldStart, curve->GetParamReference())
                                     : KORCrvLimits(oldEnd, iLimits.GetHighParam(), curve->GetParamReference());
  const KORCrvLimits maximal = curve->GetMaxLimits();
  if (!maximal.IsContaining(iLimits, KOREpsg))
  {
    KORCrvParam from;
    curve->CreateParam(atStart ? maximal.GetLowParam() : maximal.GetHighParam(), from);
    const double distance =
      atStart ? maximal.GetLowParam() - iLimits.GetLowParam() : iLimits.GetHighParam() - maximal.GetHighParam();
    KORExtrapolCurve* extrapolation = CreateExtrapolation(ioComputer._factory, curve, from, distance, BASIC);
    KORCurve* extended = extrapolation ? extrapolation->GetResult() : nullptr;
    Remove(extrapolation);
    if (extended != curve)
    {
      if (extended)
        ioComputer._factory->Remove(extended, KORITOVContainer::KORRemoveObjectOnly);
      return false;
    }
  }
  if (!DraftHolds(ioComputer, curve, piece))
    return false;
  // An end replaced at the other junction stays: the replacement grows by the new piece.
  if (ioComputer._workingCurve == curve)
    return true;
  ExtendReplaced(ioComputer, piece, atStart);
  return true;
}

void KORDraftJunction::ExtendReplaced(KORDraftSurfaceComputerMk2& ioComputer, const KORCrvLimits& iPiece,
                                      bool iAtStart)
{
  auto* spline = static_cast<KORSplineCurve*>(ioComputer._workingCurve);
  JunctionSamples added;
  JunctionNeutralSamples(ioComputer._creationData, iPiece.GetLowParam(), iPiece.GetHighParam(), added);
  if (added.Count() < 2)
    KORGeoThrowInternalError(0x20002, "KORSplineCurve");
  KORCrvLimits own;
  spline->GetLimits(own);
  // The new piece starts where the spline ends: its parameters move by the difference at the joint, and
  // the joint takes the spline's own value (the extension requires equality).
  const double oldJoint = iAtStart ? own.GetLowParam() : own.GetHighParam();
  const long jointIndex = iAtStart ? added.Count() - 1 : 0;
  const double shift = oldJoint - added.At(jointIndex);
  JunctionSamples shifted;
  for (long i = 0; i < added.Count(); ++i)
  {
    double t = std::fabs(shift) > KOREpsg ? added.At(i) + shift : added.At(i);
    if (i == jointIndex)
      t = oldJoint;
    shifted.parameters.AddPoint(&t);
    shifted.points.AddPoint(added.points.GetPoint(i));
    shifted.first.AddPoint(added.first.GetPoint(i));
    shifted.second.AddPoint(added.second.GetPoint(i));
  }
  spline->Extrapol(&shifted.parameters, &shifted.points, &shifted.first, &shifted.second, 0, 1, 2);
  spline->SetLimits(spline->GetMaxLimits());
  // The rail parameters of the spline, joined in parameter order.
  KORMathSetOfPointsND joined(1);
  const KORMathSetOfPointsND& first = iAtStart ? shifted.parameters : ioComputer._railParameters;
  const KORMathSetOfPointsND& second = iAtStart ? ioComputer._railParameters : shifted.parameters;
  for (long i = 0; i < first.GetNumberOfPoints(); ++i)
    joined.AddPoint(first.GetPoint(i));
  for (long i = 1; i < second.GetNumberOfPoints(); ++i)
    joined.AddPoint(second.GetPoint(i));
  ioComputer._railParameters = joined;
}

void KORDraftJunction::Replace(Pair& ioPair)
{
  KORDraftSurfaceComputerMk2* left = ioPair.Left();
  KORDraftSurfaceComputerMk2* right = ioPair.Right();
  for (KORDraftSurfaceComputerMk2* computer : {left, right})
    if (!computer->_keepCanonical)
      computer->_curveType = 0;
  if (left->_curveType != 0 && right->_curveType != 0)
  {
    ioPair.ThisResult() = ioPair.OtherResult() = 4;
    return;
  }
  if (left->_curveType == 0 && right->_curveType == 0)
  {
    ReplaceCurve(ioPair, true, true);
    ReplaceCurve(ioPair, false, true);
    return;
  }
  ReplaceCurve(ioPair, left->_curveType == 0, false);
}

bool KORDraftJunction::ReplaceCurve(Pair& ioPair, bool iLeft, bool iAveraging)
{
  KORDraftSurfaceComputerMk2& r = iLeft ? *ioPair.Left() : *ioPair.Right();
  KORDraftSurfaceComputerMk2& p = iLeft ? *ioPair.Right() : *ioPair.Left();
  KORGeoFactory* factory = r._factory;
  KORCurve* neutral = r._creationData.curve;
  const double r0 = r._limits.GetLowParam();
  const double r1 = r._limits.GetHighParam();

  // 1. The samples of R's current curve.
  JunctionSamples samples;
  if (r._workingCurve == neutral)
    JunctionNeutralSamples(r._creationData, r0, r1, samples);
  else
  {
    for (long i = 0; i < r._railParameters.GetNumberOfPoints(); ++i)
    {
      KORCrvParam at;
      r._workingCurve->CreateParam(r._railParameters.GetPoint(i)[0], at);
      KORMathPoint point;
      KORMathVector first, second;
      r._workingCurve->Eval(at, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second, nullptr);
      samples.parameters.AddPoint(r._railParameters.GetPoint(i));
      double v[3];
      point.GetCoord(v[0], v[1], v[2]);
      samples.points.AddPoint(v);
      first.GetCoord(v);
      samples.first.AddPoint(v);
      second.GetCoord(v);
      samples.second.AddPoint(v);
    }
  }
  if (samples.Count() < 2)
    return false;

  // 2, 3. The target point and tangent.
  const double m = double(r._orientation * p._orientation);
  const auto evalAt = [](KORCurve* iCurve, double iT, KORMathPoint& oPoint, KORMathVector& oFirst) {
    KORCrvParam at;
    iCurve->CreateParam(iT, at);
    iCurve->Eval(at, KORCrvEvalCommand::EvalUpToFirstDerivative, &oPoint, &oFirst, nullptr, nullptr);
  };
  KORMathPoint target;
  KORMathVector targetFirst;
  evalAt(p._creationData.curve, ioPair.ParamOf(&p).GetParam(), target, targetFirst);
  KORMathVector tangent = m * targetFirst;
  std::unique_ptr<KORDistanceMinPtCrv> closest(CreateDistanceMin(factory, target, neutral, ADVANCED));
  closest->SetLimits(r._limits);
  closest->Run();
  const double tStar = closest->GetCrvParam().GetParam();
  closest.reset();
  if (iAveraging)
  {
    KORMathPoint s;
    KORMathVector sFirst;
    const double tR = ioPair.ParamOf(&r).GetParam();
    evalAt(neutral, tR, s, sFirst);
    if ((target - s).SquareNorm() < KORSquareEpsg)
    {
      // Both curves end at one point: the tangents are read a little inside each.
      const double inward = std::min(r._tolerance, p._tolerance);
      const double tP = ioPair.ParamOf(&p).GetParam();
      const KORCrvLimits& pl = p._limits;
      evalAt(p._creationData.curve, tP + (tP > 0.5 * (pl.GetLowParam() + pl.GetHighParam()) ? -inward : inward),
             target, targetFirst);
      evalAt(neutral, tR + (tR > 0.5 * (r0 + r1) ? -inward : inward), s, sFirst);
    }
    tangent = (m / (2.0 * targetFirst.Norm())) * targetFirst + (1.0 / (2.0 * sFirst.Norm())) * sFirst;
    target = KORMathPoint(0.5 * (target.GetX() + s.GetX()), 0.5 * (target.GetY() + s.GetY()),
                          0.5 * (target.GetZ() + s.GetZ()));
  }

  // 4 - 6. The cut and the deformation zone on the samples.
  const bool inside = tStar > r0 + KOREpsg && tStar < r1 - KOREpsg;
  const double q = 0.25 * (r1 - r0);
  const double tolerance = std::max(r._tolerance, 0.02 * q);
  const bool atEnd = (r._orientation == 1) == iLeft;
  const double cut = atEnd ? samples.At(samples.Count() - 1) - std::fabs(r1 - tStar) : samples.At(0) + std::fabs(r0 - tStar);
  JunctionSampleAt(samples, cut, tolerance, atEnd, true);
  double zone = 0.2 * q;
  if (inside)
    zone = std::min(std::max(zone, kJunctionGrowth * std::fabs((atEnd ? r1 : r0) - tStar)), q);
  const double cutEnd = atEnd ? samples.At(samples.Count() - 1) : samples.At(0);
  const long zoneIndex = JunctionSampleAt(samples, atEnd ? cutEnd - zone : cutEnd + zone, tolerance, atEnd, false);

  // 7, 8. The deformation and the new curve.
  double point[3];
  double first[3];
  target.GetCoord(point[0], point[1], point[2]);
  tangent.GetCoord(first);
  {
    KORMatchSplineCurve* match = CreateMatchSplineCurve(&samples.parameters, &samples.points, &samples.first,
                                                        &samples.second, ADVANCED);
    const std::unique_ptr<KORMatchSplineCurve, void (*)(KORMatchSplineCurve*)> guard(
      match, [](KORMatchSplineCurve* iOperator) { Remove(iOperator); });
    if (atEnd)
      match->SetStartIndexForEndDeformation(point, first, nullptr, &zoneIndex);
    else
      match->SetEndIndexForStartDeformation(point, first, nullptr, &zoneIndex);
    match->SetDerivativeModes(0, 0, 1, 1);
    match->Run();
  }
  KORCurve* replaced = factory->CreateSplineCurve(&samples.parameters, &samples.points, &samples.first,
                                                  &samples.second, 0, 1, 2);
  if (!replaced)
    KORGeoThrowInternalError(0x20002, "KORSplineCurve");

  // 9, 10. The draft on the deformed zone decides.
  KORCrvLimits zoneLimits;
  replaced->GetLimits(zoneLimits);
  const double zoneParam = samples.At(zoneIndex);
  zoneLimits = atEnd ? KORCrvLimits(zoneParam, zoneLimits.GetHighParam(), replaced->GetParamReference())
                     : KORCrvLimits(zoneLimits.GetLowParam(), zoneParam, replaced->GetParamReference());
  const bool holds = DraftHolds(r, replaced, zoneLimits);
  if (r._workingCurve != neutral)
    factory->Remove(r._workingCurve, KORITOVContainer::KORRemoveObjectOnly);
  r._workingCurve = replaced;
  r._railParameters = samples.parameters;
  ioPair.ResultOf(&r) = holds ? 3 : 4;
  if (!iAveraging)
    ioPair.ResultOf(&p) = holds ? 0 : 4;
  return holds;
}
