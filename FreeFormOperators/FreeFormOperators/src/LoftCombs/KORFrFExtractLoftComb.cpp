#include "KORFrFExtractLoftComb.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFExtractCompositeTangentMultiForm.h"
#include "KORFrFLoftCombVertices.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSweepMesh.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct LoftCombProfileRemover
{
  void operator()(KORFrFProfile* iProfile) const
  {
    KORFrFProfile* profile = iProfile;
    Remove(profile);
  }
};
using LoftCombProfilePtr = std::unique_ptr<KORFrFProfile, LoftCombProfileRemover>;

KORMathVector LoftCombVector(const double* iValues) { return KORMathVector(iValues[0], iValues[1], iValues[2]); }

// The frame's origin path at t: speed, and its centre of curvature when it bends.
KORFrFLoftCombKinematics LoftCombMotion(KORFrFMovingFrame* iFrame, double iT, const KORMathVector& iSweep)
{
  double p[3] = {0, 0, 0}, n[3] = {0, 0, 0}, p1[3] = {0, 0, 0}, n1[3] = {0, 0, 0}, p2[3] = {0, 0, 0},
         n2[3] = {0, 0, 0};
  iFrame->EvalNormal(iT, p, n, p1, n1, p2, n2);
  KORFrFLoftCombKinematics motion;
  motion.sweepDirection = iSweep;
  const KORMathVector first = LoftCombVector(p1);
  const KORMathVector second = LoftCombVector(p2);
  motion.speed = std::sqrt(first.SquareNorm());
  // The curvature comes from the part of the second derivative across the path.
  const double speed2 = first.SquareNorm();
  const KORMathVector across = speed2 > 0.0 ? second - ((second * first) / speed2) * first : second;
  const double acrossNorm = std::sqrt(across.SquareNorm());
  if (std::sqrt(second.SquareNorm()) <= KOREpsg || acrossNorm <= KOREpsg || speed2 <= 0.0)
    return motion;
  motion.rotates = true;
  motion.towardCentre = across / acrossNorm;
  motion.radius = speed2 / acrossNorm;
  motion.centre = KORMathPoint(p[0], p[1], p[2]) + motion.radius * motion.towardCentre;
  return motion;
}

// The chain parameter at the start (iEnd 0) or end (1) of curve iCurve in chain direction.
KORFrFCCvParam LoftCombEndOf(const KORFrFCompositeCurve* iProfile, long iCurve, long iEnd)
{
  KORCrvParam param;
  iProfile->GetOneCrvLimit(iCurve, iEnd, param);
  return KORFrFCCvParam(iCurve, param, 0.0);
}

struct LoftCombSide
{
  KORMathVector derivative{0, 0, 0};
  KORMathVector normal{0, 0, 0};
};

LoftCombSide LoftCombSideAt(const KORFrFCompositeCurve* iProfile, long iCurve, long iEnd, long iOrientation,
                            bool iSupports)
{
  LoftCombSide side;
  const KORFrFCCvParam param = LoftCombEndOf(iProfile, iCurve, iEnd);
  KORMathVector derivative;
  iProfile->EvalFirstDeriv(param, &derivative);
  side.derivative = static_cast<double>(iOrientation) * derivative;
  if (iSupports)
  {
    KORMathDirection normal;
    iProfile->EvalNormalOnSupport(param, normal);
    side.normal = normal;
  }
  return side;
}
} // namespace

void ExtractPeigne(const KORFrFLoftCombSweep& iSweep, long iPosition, long iOrientation, KORFrFSweepMesh* iMesh,
                   KORFrFMovingFrame* iFrame, std::vector<KORFrFNurbsMultiForm*>& oComb, KORMathVector** iNormal,
                   const KORMathPoint* iCommonStart, const KORMathPoint* iCommonEnd)
{
  oComb.clear();
  KORGeoFactory* factory = iSweep.factory;
  if (!factory || !iFrame || !iNormal || !iSweep.profiles || iPosition < 0 || iPosition >= iSweep.profileCount ||
      !iSweep.profiles[iPosition] || !iSweep.masterGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweepMk2", "ExtractPeigne");
  if (iSweep.guideCount > 0 && (!iSweep.coupling || !iMesh))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweepMk2", "KORFrFCoupling");
  KORFrFCompositeCurve* profile = iSweep.profiles[iPosition];
  const long orientation = iOrientation < 0 ? -1 : 1;
  const bool closed = profile->GetClosure() != 0;
  const KORMathVector* normal = *iNormal;
  const long n = profile->GetNumberOfCurves();
  if (n < 1)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweepMk2", "ExtractPeigne");
  if (!normal)
    for (long m = 0; m < n; ++m)
    {
      const KORCurve* curve = profile->GetOneCurve(m);
      if (!curve || !curve->IsAKindOf("KORPCurve"))
        KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweep", "We Need PCurve Profile for Tangency Condition");
    }

  // The profile's place on the master guide and the sweep direction there.
  LoftCombProfilePtr place(CreateProfile(factory, profile));
  double t = 0.0;
  place->ComputeIntersectAxis(factory, iSweep.masterGuide, iFrame, t);
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  iFrame->GetAxisSystem(t, origin, d1, d2, d3);
  const KORMathVector sweep(d3);

  // Segments in comb order.
  std::vector<long> curves(n), orientations(n);
  for (long k = 0; k < n; ++k)
  {
    curves[k] = orientation > 0 ? k : n - 1 - k;
    orientations[k] = orientation * profile->GetOneCrvOrientation(curves[k]);
  }

  // Vertex k starts comb segment k; vertex n ends the last one.
  const bool supports = normal == nullptr;
  const long startEnd = orientation > 0 ? 0 : 1;
  std::vector<KORFrFLoftCombVertex> vertices(n + 1);
  std::vector<KORCrvLimits> limits(n);
  for (long k = 0; k < n; ++k)
    limits[k] = profile->GetOneCrvLimits(curves[k]);
  double abscissa = 0.0;
  for (long k = 0; k <= n; ++k)
  {
    KORFrFLoftCombVertex& vertex = vertices[k];
    const long curve = curves[k < n ? k : n - 1];
    const long end = k < n ? startEnd : 1 - startEnd;
    profile->EvalPoint(LoftCombEndOf(profile, curve, end), &vertex.point);
    if (k < n)
    {
      const LoftCombSide after = LoftCombSideAt(profile, curve, end, orientation, supports);
      vertex.after = after.derivative;
      vertex.normalAfter = after.normal;
    }
    if (k > 0)
    {
      const LoftCombSide before = LoftCombSideAt(profile, curves[k - 1], 1 - startEnd, orientation, supports);
      vertex.before = before.derivative;
      vertex.normalBefore = before.normal;
      abscissa += std::fabs(limits[k - 1].GetHighParam() - limits[k - 1].GetLowParam());
    }
    vertex.abscissa = abscissa;
    if (iSweep.guideCount > 0)
      vertex.guide = iMesh->GetGuideIndex(iPosition, curve, end);
  }
  if (iSweep.guideCount > 0)
  {
    std::vector<KORFrFCCvParam> params(iSweep.guideCount);
    std::vector<KORMathVector> derivatives(iSweep.guideCount);
    if (!iSweep.coupling->EvalCouplingParameters(t, params.data(), derivatives.data(), nullptr))
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweepMk2", "Impossibility to compute Coupling Derivatives");
    for (KORFrFLoftCombVertex& vertex : vertices)
      if (vertex.guide > iSweep.guideCount)
        vertex.guide = 0;
      else if (vertex.guide > 0)
        vertex.guideDerivative = derivatives[vertex.guide - 1];
  }

  KORFrFLoftCombVertices comb(LoftCombMotion(iFrame, t, sweep), normal, closed, std::move(vertices),
                              iSweep.guideCount);
  comb.Compute(factory);
  // The vertex where the profile starts (ends) in comb order.
  if (iCommonStart)
    comb.FixVertex(orientation > 0 ? 0 : n);
  if (iCommonEnd)
    comb.FixVertex(orientation > 0 ? n : 0);

  std::unique_ptr<KORFrFExtractCompositeTangentMultiForm> extraction;
  std::vector<KORFrFNurbsMultiForm*> segments;
  std::vector<KORPCurve*> pcurves;
  std::vector<KORCrvLimits*> limitPointers;
  const double resolution = factory->GetResolution();
  if (normal)
  {
    for (long k = 0; k < n; ++k)
      segments.push_back(place->GetOneSegment(curves[k]));
    extraction = std::make_unique<KORFrFExtractCompositeTangentMultiForm>(
      factory, segments.data(), orientations.data(), n, resolution, comb.GetConstraints(), comb.GetFlags());
  }
  else
  {
    for (long k = 0; k < n; ++k)
    {
      pcurves.push_back(static_cast<KORPCurve*>(profile->GetOneCurve(curves[k])));
      limitPointers.push_back(&limits[k]);
    }
    extraction = std::make_unique<KORFrFExtractCompositeTangentMultiForm>(
      pcurves.data(), limitPointers.data(), orientations.data(), n, resolution, comb.GetConstraints(),
      comb.GetFlags());
  }
  extraction->Run();
  KORFrFNurbsMultiForm** results = extraction->GetTangentMultiForm();
  oComb.assign(results, results + n);
}
