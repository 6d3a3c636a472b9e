#include "KORFrFImplicitSpineTools.h"

#include "KORCrvEvalCommand.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORInterpolPtToNurbsCrv.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORNurbsCurve.h"

#include <cmath>
#include <memory>

namespace
{
// Share of the chord tangent kept where the spine's direction is not final.
constexpr double kImplSpineHermiteShare = 0.6000000000000001;

KORMathVector ImplSpineToolUnit(KORMathVector iV)
{
  iV.Normalize();
  return iV;
}

KORMathSetOfPointsND ImplSpineToolSet(const std::vector<KORMathVector>& iValues)
{
  KORMathSetOfPointsND set(3, static_cast<long>(iValues.size()));
  for (const KORMathVector& v : iValues)
  {
    const double xyz[3] = {v.GetX(), v.GetY(), v.GetZ()};
    set.AddPoint(xyz);
  }
  return set;
}

// The Hermite tangent of a point: its direction at the length of the chord tangent.
KORMathVector ImplSpineToolHermiteTangent(const KORMathVector& iTau, const KORMathVector& iDirection, long iKind)
{
  if (iKind == 2)
  {
    const KORMathVector d = ImplSpineToolUnit(iDirection);
    return (iTau * d < 0 ? -iTau.Norm() : iTau.Norm()) * d;
  }
  const KORMathVector share = kImplSpineHermiteShare * iTau;
  if (iKind == 1)
  {
    const KORMathVector d = ImplSpineToolUnit(iDirection);
    return share - (share * d) * d;
  }
  return share;
}

// Second derivatives at both ends of the quintic arc on [iT0, iT1] through the two points with the two
// tangents.
void ImplSpineToolArcSeconds(KORGeoFactory* iFactory, double iT0, double iT1, const KORMathPoint& iP0,
                             const KORMathPoint& iP1, const KORMathVector& iD0, const KORMathVector& iD1,
                             KORMathVector& oStart, KORMathVector& oEnd)
{
  KORMathSetOfPointsNDTwoTangents set(3, 2);
  const double p0[3] = {iP0.GetX(), iP0.GetY(), iP0.GetZ()};
  const double p1[3] = {iP1.GetX(), iP1.GetY(), iP1.GetZ()};
  const double d0[3] = {iD0.GetX(), iD0.GetY(), iD0.GetZ()};
  const double d1[3] = {iD1.GetX(), iD1.GetY(), iD1.GetZ()};
  set.AddPoint(p0);
  set.AddPoint(p1);
  set.SetFirstTangent(d0);
  set.SetLastTangent(d1);
  const double knots[2] = {iT0, iT1};
  const long multiplicities[2] = {6, 6};
  const KORKnotVector vector(5, 0, 2, knots, multiplicities);
  KORInterpolPtToNurbsCrv* interpolation = CreateInterpolPtToNurbsCrv(iFactory, &set, 0, 1, 2, ADVANCED);
  std::unique_ptr<KORFrFNurbsMultiForm> form;
  try
  {
    interpolation->SetImposedKnotVector(&vector);
    interpolation->Run();
    form.reset(interpolation->GetNurbsMultiForm());
  }
  catch (...)
  {
    Remove(interpolation);
    throw;
  }
  Remove(interpolation);
  KORMathPoint point;
  KORMathVector first;
  form->Eval(0., 1, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &oStart);
  form->Eval(iT1 - iT0, 1, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &oEnd);
}
} // namespace

std::vector<KORMathVector> KORFrFImplicitSpineTangents(const std::vector<KORMathPoint>& iPoints,
                                                       std::vector<double>* oParameters)
{
  const size_t n = iPoints.size();
  KORMathSetOfPointsND set(3, static_cast<long>(n));
  for (const KORMathPoint& p : iPoints)
  {
    const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
    set.AddPoint(xyz);
  }
  std::vector<double> parameters(n), tangents(3 * n);
  set.InitializeParameters(parameters.data());
  set.ComputeTangents(parameters.data(), tangents.data());
  std::vector<KORMathVector> result;
  for (size_t i = 0; i < n; ++i)
    result.emplace_back(tangents[i], tangents[n + i], tangents[2 * n + i]);
  if (oParameters)
    *oParameters = std::move(parameters);
  return result;
}

KORMathPoint KORFrFImplicitSpineNextPoint(const KORMathPoint& iPoint, const KORMathPoint& iOnB,
                                          const KORMathVector& iNormalB, const KORMathPoint& iOnC,
                                          const KORMathVector& iNormalC)
{
  const KORMathVector nb = ImplSpineToolUnit(iNormalB);
  const KORMathVector nc = ImplSpineToolUnit(iNormalC);
  const KORMathPlane planeC(iOnC, nc);
  KORMathLine line;
  const int cut = Intersect(KORMathPlane(iOnB, nb), planeC, line);
  if (cut == 0)
    return Projection(iPoint, planeC);
  if (cut == 2)
    return iOnC;
  const KORMathVector a = line.GetDirection();
  const KORMathPoint h = line.GetOrigin() + ((iPoint - line.GetOrigin()) * a) * a;
  const KORMathVector radial = iPoint - h;
  const double rho = radial.Norm();
  if (rho <= KOREpsg)
    return h;
  const KORMathVector u = (1. / rho) * radial;
  // The turn about the line that takes the normal of b to that of c takes u to cos u - (u.nc) nb: in
  // plane c, at the same distance from the line.
  const double cosine = nb * nc;
  return h + rho * (cosine * u - (u * nc) * nb);
}

KORNurbsCurve* KORFrFImplicitSpineHermite(KORGeoFactory* iFactory, const std::vector<KORMathPoint>& iPoints,
                                          const std::vector<KORMathVector>& iDirections,
                                          const std::vector<long>& iKinds)
{
  const size_t n = iPoints.size();
  std::vector<double> t;
  const std::vector<KORMathVector> tau = KORFrFImplicitSpineTangents(iPoints, &t);
  std::vector<KORMathVector> firsts(n), seconds(n), values(n);
  for (size_t i = 0; i < n; ++i)
  {
    firsts[i] = ImplSpineToolHermiteTangent(tau[i], iDirections[i], iKinds[i]);
    values[i] = iPoints[i] - KORMathPoint();
  }
  KORMathVector before;
  for (size_t i = 0; i + 1 < n; ++i)
  {
    KORMathVector start, end;
    ImplSpineToolArcSeconds(iFactory, t[i], t[i + 1], iPoints[i], iPoints[i + 1], firsts[i], firsts[i + 1], start,
                            end);
    // Inner points take the mean of the two arcs when they bend the same way, else none.
    seconds[i] = i == 0 ? start : (before * start > 0 ? 0.5 * (before + start) : KORMathVector());
    before = end;
  }
  seconds[n - 1] = before;
  std::vector<long> multiplicities(n, 3);
  multiplicities.front() = multiplicities.back() = 6;
  const KORKnotVector vector(5, 0, static_cast<long>(n), t.data(), multiplicities.data());
  const KORMathSetOfPointsND points = ImplSpineToolSet(values);
  const KORMathSetOfPointsND firstSet = ImplSpineToolSet(firsts);
  const KORMathSetOfPointsND secondSet = ImplSpineToolSet(seconds);
  const KORFrFNurbsMultiForm form(&vector, &points, &firstSet, &secondSet);
  return form.ConvertToNurbsCurve(iFactory);
}
