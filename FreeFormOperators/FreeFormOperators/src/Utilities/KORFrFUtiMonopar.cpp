#include "KORFrFUtiMonopar.h"

#include "KORCurvePointAt.h"
#include "KORCreateDistance.h"
#include "KORCurve.h"
#include "KORDistanceMinCrvCrv.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathNxNMatrix.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORPLine.h"
#include "KORSurParam.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The minimum distance between two segments, through the curve/curve operator.
double FrFSegmentDistance(KORGeoFactory* iFactory, const KORMathPoint& iA, const KORMathPoint& iB,
                          const KORMathPoint& iC, const KORMathPoint& iD)
{
  KORCrvLimits limits1, limits2;
  KORLine* first = iFactory->CreateLine(iA, iB, limits1);
  KORLine* second = iFactory->CreateLine(iC, iD, limits2);
  KORDistanceMinCrvCrv* op = nullptr;
  double distance = 0.0;
  try
  {
    op = CreateDistanceMin(iFactory, first, second, ADVANCED);
    op->SetLimits(limits1, limits2);
    op->Run();
    distance = op->GetDistance();
  }
  catch (...)
  {
    if (op)
      Remove(op);
    iFactory->Remove(first, KORITOVContainer::KORRemoveObjectOnly);
    iFactory->Remove(second, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  Remove(op);
  iFactory->Remove(first, KORITOVContainer::KORRemoveObjectOnly);
  iFactory->Remove(second, KORITOVContainer::KORRemoveObjectOnly);
  return distance;
}

// The decision shared by both orientation functions.
long FrFOrientationDecision(KORGeoFactory* iFactory, const KORMathPoint& iA1, const KORMathPoint& iB1,
                            const KORMathVector& iT1, const KORMathPoint& iA2, const KORMathPoint& iB2,
                            const KORMathVector& iT2)
{
  if (!iFactory)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "FrFUtiMonopar(Bad Factory)");
  const double r = iFactory->GetResolution(KORResolutionC0);
  if (iA1.DistanceTo(iB1) < r || iA2.DistanceTo(iB2) < r)
    return iT1 * iT2 < 0.0 ? -1 : 1;
  if (iA1.DistanceTo(iA2) < r || iB1.DistanceTo(iB2) < r)
    return 1;
  if (iA1.DistanceTo(iB2) < r || iB1.DistanceTo(iA2) < r)
    return -1;
  const double straight = FrFSegmentDistance(iFactory, iA1, iA2, iB1, iB2);
  const double crossed = FrFSegmentDistance(iFactory, iA1, iB2, iB1, iA2);
  return straight > crossed ? 1 : -1;
}

KORMathVector FrFUnitTangent(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathVector tangent;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  const double length = tangent.Norm();
  return length > 0.0 ? tangent / length : tangent;
}

// The unit tangent of curve i of a chain at the middle of its limits, along the chain.
KORMathVector FrFOrientedMidTangent(const KORFrFCompositeCurve* iCcv, long iIndex, KORMathPoint* oMiddle = nullptr)
{
  const KORCrvParam middle(0.5, iCcv->GetOneCrvLimits(iIndex));
  const KORCurve* curve = iCcv->GetOneCurve(iIndex);
  if (oMiddle)
    *oMiddle = KORPointAt(curve, middle);
  const double sign = iCcv->GetOneCrvOrientation(iIndex) < 0 ? -1.0 : 1.0;
  return sign * FrFUnitTangent(curve, middle);
}

KORMathPoint FrFChainPoint(const KORFrFCompositeCurve* iCcv, const KORFrFCCvParam& iParam)
{
  KORMathPoint point;
  iCcv->EvalPoint(iParam, &point);
  return point;
}
} // namespace

long RelativeCurveOrientation(const KORCurve* iCurve1, KORCrvLimits iLimits1, const KORCurve* iCurve2,
                              KORCrvLimits iLimits2)
{
  if (!iCurve1 || !iCurve2)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "RelativeCurveOrientation", "KORCurve");
  const KORMathPoint a1 = KORPointAt(iCurve1, iLimits1.GetStartParam());
  const KORMathPoint b1 = KORPointAt(iCurve1, iLimits1.GetEndParam());
  const KORMathPoint a2 = KORPointAt(iCurve2, iLimits2.GetStartParam());
  const KORMathPoint b2 = KORPointAt(iCurve2, iLimits2.GetEndParam());
  const KORMathVector t1 = FrFUnitTangent(iCurve1, KORCrvParam(0.5, iLimits1));
  const KORMathVector t2 = FrFUnitTangent(iCurve2, KORCrvParam(0.5, iLimits2));
  return FrFOrientationDecision(iCurve1->GetContainer(), a1, b1, t1, a2, b2, t2);
}

long RelativeCCvOrientation(const KORFrFCompositeCurve* iCcv1, KORFrFCCvLimits iLimits1,
                            const KORFrFCompositeCurve* iCcv2, KORFrFCCvLimits iLimits2)
{
  if (!iCcv1 || !iCcv2 || iCcv1->GetNumberOfCurves() == 0 || iCcv2->GetNumberOfCurves() == 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "RelativeCCvOrientation", "KORFrFCompositeCurve");
  KORGeoFactory* factory = iCcv1->GetOneCurve(0)->GetContainer();
  const KORMathPoint a1 = FrFChainPoint(iCcv1, iLimits1.GetLimit(0));
  const KORMathPoint b1 = FrFChainPoint(iCcv1, iLimits1.GetLimit(1));
  const KORMathPoint a2 = FrFChainPoint(iCcv2, iLimits2.GetLimit(0));
  const KORMathPoint b2 = FrFChainPoint(iCcv2, iLimits2.GetLimit(1));
  const auto middleCurve = [](const KORFrFCCvLimits& iLimits) {
    return (iLimits.GetLimit(0).GetCrvIndex() + iLimits.GetLimit(1).GetCrvIndex()) / 2;
  };
  if (iCcv1->GetClosure() || iCcv2->GetClosure())
  {
    const auto turn = [&](const KORFrFCompositeCurve* iCcv, const KORFrFCCvLimits& iLimits, const KORMathPoint& iA) {
      KORMathPoint middle;
      KORMathVector tangent = FrFOrientedMidTangent(iCcv, iLimits.GetLimit(0).GetCrvIndex(), &middle);
      KORMathVector turning = (middle - iA) ^ tangent;
      if (turning.Norm() < KORSqrtEpsg)
        turning = (middle - iA) ^ FrFOrientedMidTangent(iCcv, middleCurve(iLimits));
      return turning;
    };
    return turn(iCcv1, iLimits1, a1) * turn(iCcv2, iLimits2, a2) > 0.0 ? 1 : -1;
  }
  const KORMathVector t1 = FrFOrientedMidTangent(iCcv1, middleCurve(iLimits1));
  const KORMathVector t2 = FrFOrientedMidTangent(iCcv2, middleCurve(iLimits2));
  return FrFOrientationDecision(factory, a1, b1, t1, a2, b2, t2);
}

int IsIsoPLineInverted(const KORPLine* iLine)
{
  const KORIsoParameter iso = iLine ? iLine->IsIsoParametric() : KORIsoParameterNone;
  if (iso != KORIsoParameterU && iso != KORIsoParameterV)
    KORFrFRaise(0x20009, __FILE__, __LINE__, "IsIsoPLineInverted", "iCrv");
  KORCrvLimits limits;
  iLine->GetLimits(limits);
  KORSurParam start, end;
  iLine->EvalUV(limits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &start, nullptr, nullptr, nullptr);
  iLine->EvalUV(limits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &end, nullptr, nullptr, nullptr);
  if (iso == KORIsoParameterV)
    return end.GetParamU() > start.GetParamU() ? 0 : 1;
  return end.GetParamV() > start.GetParamV() ? 0 : 1;
}

void ComputeVertexSmoothing(KORMathSetOfPoints& ioPoles, const KORKnotVector* iKnots, double iSmoothing,
                            double* iFlags, long iDimension)
{
  if (!iKnots || !iFlags)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ComputeVertexSmoothing", iKnots ? "Flags" : "KORKnotVector");
  const long g = ioPoles.GetNumberOfPoints();
  const long degree = iKnots->GetDegree();
  if (g < 3 || g != iKnots->GetNumberOfControlPoints())
    return;
  const double s = 0.1 * iSmoothing;
  // The Gram matrix of the basis, arc by arc.
  std::vector<double> gram(g * g, 0.0);
  long firstPole = 0;
  const double* knots = nullptr;
  iKnots->GetKnots(knots);
  for (long arc = 1; arc <= iKnots->GetNumberOfArcs(); ++arc)
  {
    const KORMathPolynomX* const* basis = iKnots->GetPolynomialBasisForOneArc(arc);
    double start = 0.0, end = 0.0;
    iKnots->GetInternalExtremities(arc, start, end);
    for (long a = 0; a <= degree; ++a)
    {
      for (long b = 0; b <= degree; ++b)
      {
        const long pa = firstPole + a, pb = firstPole + b;
        if (pa >= g || pb >= g)
          continue;
        gram[pa * g + pb] += basis[a]->Product(*basis[b]).GaussLegendre(KORMathInterval(start, end), degree + 2);
      }
    }
    firstPole += iKnots->GetKnotMultiplicity(arc + 1);
  }
  const long inner = g - 2;
  KORMathNxNMatrix r(inner);
  std::vector<double> y(inner * 3, 0.0);
  const auto gramAt = [&](long a, long b) { return gram[a * g + b]; };
  const auto pole = [&](long k) { return ioPoles.GetPoint(k); };
  for (long i = 0; i < inner; ++i)
  {
    const KORMathPoint p = pole(i + 1);
    const double neighbours = gramAt(i + 1, i) + gramAt(i + 1, i + 2);
    if (iFlags[i] != 1.0)
    {
      r.SetCoef(i, i, 0.1 * neighbours);
      y[3 * i] = 0.1 * neighbours * p.GetX();
      y[3 * i + 1] = 0.1 * neighbours * p.GetY();
      y[3 * i + 2] = 0.1 * neighbours * p.GetZ();
      continue;
    }
    if (i > 0)
      r.SetCoef(i, i - 1, -s * gramAt(i + 1, i));
    if (i < g - 3)
      r.SetCoef(i, i + 1, -s * gramAt(i + 1, i + 2));
    r.SetCoef(i, i, s * neighbours);
    for (long j = 0; j < inner; ++j)
      r.SetCoef(i, j, r.GetCoef(i, j) + gramAt(i + 1, j + 1));
    KORMathVector sum(0., 0., 0.);
    for (long j = 1; j <= g - 2; ++j)
      sum = sum + gramAt(i + 1, j) * (pole(j) - KORMathPoint(0, 0, 0));
    if (i == 0)
      sum = sum + (s * gramAt(1, 0)) * (pole(0) - KORMathPoint(0, 0, 0));
    if (i == inner - 1)
      sum = sum + (s * gramAt(g - 2, g - 1)) * (pole(g - 1) - KORMathPoint(0, 0, 0));
    sum.GetCoord(&y[3 * i]);
  }
  // One right side per coordinate.
  std::vector<double> columns(inner * 3);
  for (long i = 0; i < inner; ++i)
    for (int c = 0; c < 3; ++c)
      columns[c * inner + i] = y[3 * i + c];
  for (int c = 0; c < 3; ++c)
  {
    if (r.Solve(&columns[c * inner], 1) != 0)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "ComputeVertexSmoothing");
  }
  for (long i = 0; i < inner; ++i)
  {
    const double z = iDimension == 3 ? columns[2 * inner + i] : 0.0;
    ioPoles.SetPoint(KORMathPoint(columns[i], columns[inner + i], z), i + 1);
  }
}
