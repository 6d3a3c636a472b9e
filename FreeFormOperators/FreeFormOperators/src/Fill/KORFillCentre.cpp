#include "KORFillCentre.h"

#include "KORFillComb.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{

// The coefficients a0 .. a5 of the quadratic model.
using FillCentreQuadratic = std::array<KORMathVector, 6>;

double FillCentreBinomial(long iN, long iK)
{
  double value = 1.0;
  for (long i = 1; i <= iK; ++i)
    value = value * static_cast<double>(iN - iK + i) / static_cast<double>(i);
  return value;
}

// Product of two polynomials in Bernstein form, of degrees iA and iB, coefficients read and written at
// the given strides (vectors times scalars).
void FillCentreBernsteinProduct(long iA, const KORMathVector* iCoefA, long iStrideA, long iB, const double* iCoefB,
                          long iStrideB, KORMathVector* oC, long iStrideC)
{
  for (long k = 0; k <= iA + iB; ++k)
  {
    KORMathVector sum;
    for (long i = std::max(0L, k - iB); i <= std::min(iA, k); ++i)
    {
      const long j = k - i;
      const double weight = FillCentreBinomial(iA, i) * FillCentreBinomial(iB, j) / FillCentreBinomial(iA + iB, k);
      sum += (weight * iCoefB[j * iStrideB]) * iCoefA[i * iStrideA];
    }
    oC[k * iStrideC] = sum;
  }
}

KORMathVector FillCentreAsVector(const KORMathPoint& iPoint) { return iPoint - KORMathPoint(); }
KORMathPoint FillCentreAsPoint(const KORMathVector& iVector) { return KORMathPoint() + iVector; }

void FillCentreRequirePoints(const KORMathPoint* iPoints, long iCount, const char* iFunction)
{
  if (!iPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFillCentre", iFunction);
  for (long k = 0; k < iCount; ++k)
  {
    if (!KORFillIsFinite(iPoints[k]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCentre", iFunction);
  }
}

void FillCentreRequireSides(long iK)
{
  // The model needs a polygon: with two sides every quadratic column vanishes.
  if (iK < 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCentre", "NumberOfSides");
}

// Middle of edge j of the regular K-gon inscribed in the unit circle.
std::array<double, 2> FillCentreEdgeMiddle(long iK, long j)
{
  const double theta = 2.0 * std::numbers::pi / static_cast<double>(iK);
  const double c = std::cos(std::numbers::pi / static_cast<double>(iK));
  return {c * std::cos(static_cast<double>(j) * theta), c * std::sin(static_cast<double>(j) * theta)};
}

// The least-squares quadratic of the pairs; a0 is the centre when one is imposed.
FillCentreQuadratic FillCentreFitQuadratic(long iK, const KORMathPoint* iPairs, const KORMathPoint* iCentre)
{
  const long first = iCentre ? 1 : 0;
  const long unknowns = 6 - first;
  const KORMathVector centre = iCentre ? FillCentreAsVector(*iCentre) : KORMathVector();
  KORMathNxNFullSymMatrix normal(unknowns);
  std::vector<KORMathVector> rightHand(static_cast<size_t>(unknowns));
  for (long j = 0; j < iK; ++j)
  {
    const auto m = FillCentreEdgeMiddle(iK, j);
    const double x = m[0], y = m[1];
    const KORMathVector p0 = FillCentreAsVector(iPairs[2 * j]), p1 = FillCentreAsVector(iPairs[2 * j + 1]);
    const double rows[3][6] = {{0, 0, x * x / 12, 0, x * y / 6, y * y / 12},
                               {-1, -0.75 * x, -x * x / 6, -0.75 * y, -x * y / 3, -y * y / 6},
                               {1, 0.5 * x, x * x / 12, 0.5 * y, x * y / 6, y * y / 12}};
    const KORMathVector values[3] = {KORMathVector(), centre - p1, 2.0 * p1 - p0 - centre};
    for (int r = 0; r < 3; ++r)
    {
      for (long a = first; a < 6; ++a)
      {
        rightHand[static_cast<size_t>(a - first)] += rows[r][a] * values[r];
        for (long b = a; b < 6; ++b)
          normal.SetCoef(a - first, b - first, normal.GetCoef(a - first, b - first) + rows[r][a] * rows[r][b]);
      }
    }
  }
  // A coefficient that no equation sees (x y on the square, whose edge middles lie on the axes) would
  // take any value: it is left at 0 and the others are solved without it.
  double largest = 0.0;
  for (long a = 0; a < unknowns; ++a)
    largest = std::max(largest, normal.GetCoef(a, a));
  std::vector<long> active;
  for (long a = 0; a < unknowns; ++a)
  {
    if (normal.GetCoef(a, a) > KOREpsg * largest)
      active.push_back(a);
  }
  const long size = static_cast<long>(active.size());
  KORMathNxNFullSymMatrix reduced(size);
  for (long a = 0; a < size; ++a)
    for (long b = a; b < size; ++b)
      reduced.SetCoef(a, b, normal.GetCoef(active[static_cast<size_t>(a)], active[static_cast<size_t>(b)]));
  if (size == 0 || reduced.InverseCholesky() != 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCentre", "ComputeFillCenter");
  FillCentreQuadratic coefficients;
  coefficients[0] = centre;
  for (long a = 0; a < size; ++a)
  {
    KORMathVector value;
    for (long b = 0; b < size; ++b)
      value += reduced.GetCoef(a, b) * rightHand[static_cast<size_t>(active[static_cast<size_t>(b)])];
    coefficients[static_cast<size_t>(active[static_cast<size_t>(a)] + first)] = value;
  }
  return coefficients;
}

// The degree-4 edge row E and cross row R of the inner boundary of sub-patch j (cut point to centre).
void FillCentreQuarticBoundary(const KORFrFNurbsMultiForm& iHalf, const KORMathPoint* iModel, KORMathVector* oE,
                         KORMathVector* oR)
{
  const long n = iHalf.GetNumberOfCPsByForm();
  const KORKnotVector& knots = *iHalf.GetKnotVector();
  const double* values = nullptr;
  knots.GetKnots(values);
  const long last = knots.GetNumberOfKnots() - 1;
  const double kappa = knots.GetDegree() / (values[last] - values[last - 1]);
  const KORMathVector c = FillCentreAsVector(KORFillPole(iHalf, n - 1, 0)), t = FillCentreAsVector(KORFillPole(iHalf, n - 1, 1));
  const KORMathVector cPrev = FillCentreAsVector(KORFillPole(iHalf, n - 2, 0));
  const KORMathVector tPrev = FillCentreAsVector(KORFillPole(iHalf, n - 2, 1));
  const KORMathVector p00 = FillCentreAsVector(iModel[0]), p10 = FillCentreAsVector(iModel[1]), p01 = FillCentreAsVector(iModel[2]);
  const KORMathVector p02 = FillCentreAsVector(iModel[4]), p11 = FillCentreAsVector(iModel[5]);
  oE[0] = c;
  oE[1] = 0.25 * (c + 3.0 * t);
  oE[2] = p02;
  oE[3] = p01;
  oE[4] = p00;
  oR[0] = c + (kappa / 3.0) * (cPrev - c);
  oR[1] = oE[1] + (kappa / 3.0) * (0.25 * (cPrev + 3.0 * tPrev) - oE[1]);
  oR[3] = p01 + (4.0 / 3.0) * (p11 - p01);
  oR[4] = p00 + (4.0 / 3.0) * (p10 - p00);
  oR[2] = (1.0 / 6.0) * (-1.0 * oR[0] + 4.0 * oR[1] + 4.0 * oR[3] - oR[4]);
}

// A two-form Bezier comb of seven poles; iReverse reads both rows backwards.
KORFrFNurbsMultiForm* FillCentreSexticComb(const KORMathVector* iEdge, const KORMathVector* iCross, bool iReverse)
{
  KORMathSetOfPoints poles(14);
  for (long m = 0; m < 7; ++m)
  {
    const long from = iReverse ? 6 - m : m;
    poles.SetPoint(FillCentreAsPoint(iEdge[from]), 2 * m);
    poles.SetPoint(FillCentreAsPoint(iCross[from]), 2 * m + 1);
  }
  return new KORFrFNurbsMultiForm(&poles, 7, 2);
}
} // namespace

void KORFillCentre::ComputeFillCenter(long iK, const KORMathPoint* iPairs, KORMathPoint* oModel,
                                      const KORMathPoint* iCentre)
{
  FillCentreRequireSides(iK);
  FillCentreRequirePoints(iPairs, 2 * iK, "ComputeFillCenter");
  if (!oModel)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFillCentre", "ComputeFillCenter");
  if (iCentre)
    FillCentreRequirePoints(iCentre, 1, "ComputeFillCenter");
  const FillCentreQuadratic a = FillCentreFitQuadratic(iK, iPairs, iCentre);
  auto linear = [&](double x, double y) { return x * a[1] + y * a[3]; };
  auto quadratic = [&](double x, double y) { return (x * x) * a[2] + (2.0 * x * y) * a[4] + (y * y) * a[5]; };
  auto polar = [&](double x, double y, double x2, double y2) {
    return (x * x2) * a[2] + (x * y2 + x2 * y) * a[4] + (y * y2) * a[5];
  };
  const double theta = 2.0 * std::numbers::pi / static_cast<double>(iK);
  std::vector<KORMathPoint> model(static_cast<size_t>(8 * iK));
  for (long j = 0; j < iK; ++j)
  {
    const auto m1 = FillCentreEdgeMiddle(iK, j - 1), m2 = FillCentreEdgeMiddle(iK, j);
    const double vx = std::cos((static_cast<double>(j) - 0.5) * theta);
    const double vy = std::sin((static_cast<double>(j) - 0.5) * theta);
    const double dx = vx - m1[0] - m2[0], dy = vy - m1[1] - m2[1];
    const KORMathVector l1 = linear(m1[0], m1[1]), l2 = linear(m2[0], m2[1]);
    KORMathPoint* out = model.data() + 8 * j;
    out[0] = FillCentreAsPoint(a[0]);
    out[1] = FillCentreAsPoint(a[0] + 0.25 * l1);
    out[2] = FillCentreAsPoint(a[0] + 0.25 * l2);
    out[3] = FillCentreAsPoint(a[0] + 0.5 * l1 + (1.0 / 12.0) * quadratic(m1[0], m1[1]));
    out[4] = FillCentreAsPoint(a[0] + 0.5 * l2 + (1.0 / 12.0) * quadratic(m2[0], m2[1]));
    out[5] = FillCentreAsPoint(a[0] + 0.25 * (l1 + l2) +
                         (1.0 / 16.0) * (polar(m1[0], m1[1], m2[0], m2[1]) + linear(dx, dy)));
    out[6] = iPairs[2 * j + 1];
    out[7] = iPairs[2 * j];
  }
  FillCentreRequirePoints(model.data(), 8 * iK, "ComputeFillCenter");
  std::copy(model.begin(), model.end(), oModel);
}

void KORFillCentre::ComputeSubFillBoundaries(long iK, const KORMathPoint* iModel, const KORFrFNurbsMultiForm* iHalves,
                                             KORFrFNurbsMultiForm** oBoundaries)
{
  FillCentreRequireSides(iK);
  FillCentreRequirePoints(iModel, 8 * iK, "ComputeSubFillBoundaries");
  if (!iHalves || !oBoundaries)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFillCentre", "ComputeSubFillBoundaries");
  for (long k = 0; k < 2 * iK; ++k)
    KORFillRequireComb(&iHalves[k], "KORFillCentre", "ComputeSubFillBoundaries");

  const double theta = 2.0 * std::numbers::pi / static_cast<double>(iK);
  // The weight of the tangent-continuity term across an inner boundary.
  const double weight[4] = {0.0, 0.0, -(4.0 / 3.0) * std::cos(theta), -2.0 * std::cos(theta)};
  const double one[3] = {1.0, 1.0, 1.0};
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> made(static_cast<size_t>(4 * iK));
  for (long j = 0; j < iK; ++j)
  {
    KORMathVector e[5], r[5], e6[7], r6[7], steps[4], h[7], mirror[7];
    FillCentreQuarticBoundary(iHalves[2 * j], iModel + 8 * j, e, r);
    FillCentreBernsteinProduct(4, e, 1, 2, one, 1, e6, 1);
    FillCentreBernsteinProduct(4, r, 1, 2, one, 1, r6, 1);
    for (int i = 0; i < 4; ++i)
      steps[i] = e[i + 1] - e[i];
    FillCentreBernsteinProduct(3, steps, 1, 3, weight, 1, h, 1);
    for (int m = 0; m < 7; ++m)
      mirror[m] = 2.0 * e6[m] - r6[m] + (4.0 / 3.0) * h[m];
    const long next = (j + 1) % iK;
    made[static_cast<size_t>(4 * j + 1)].reset(FillCentreSexticComb(e6, r6, false));
    made[static_cast<size_t>(4 * next + 2)].reset(FillCentreSexticComb(e6, mirror, true));
  }
  for (long j = 0; j < iK; ++j)
  {
    const long previous = (j + iK - 1) % iK;
    made[static_cast<size_t>(4 * j)] = std::make_unique<KORFrFNurbsMultiForm>(iHalves[2 * j]);
    made[static_cast<size_t>(4 * j + 3)] = std::make_unique<KORFrFNurbsMultiForm>(iHalves[2 * previous + 1]);
  }
  for (const auto& comb : made)
  {
    for (long k = 0; k < comb->GetNumberOfCPs(); ++k)
    {
      if (!KORFillIsFinite(comb->GetControlPoints()[k]))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCentre", "ComputeSubFillBoundaries");
    }
  }
  for (size_t k = 0; k < made.size(); ++k)
    oBoundaries[k] = made[k].release();
}

bool KORFillCentre::AffinePlane(long iCount, const KORMathPoint* iPoints, double iTol, KORMathPlane*& oPlane,
                                KORFrFNurbsBipar*& oPatch)
{
  FillCentreRequirePoints(iPoints, iCount, "AffinePlane");
  if (!(iTol >= 0.0) || iCount < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCentre", "AffinePlane");
  if (iCount < 3)
    return false;
  const KORMathSetOfPoints set(iCount, iPoints);
  KORMathPoint origin;
  KORMathVector u, v, third;
  if (set.GetAffineSpace(origin, u, v, third) != 2)
    return false;
  u.Normalize();
  v.Normalize();
  KORMathVector n = u ^ v;
  n.Normalize();
  double aMin = 0, aMax = 0, bMin = 0, bMax = 0, hMax = 0;
  for (long k = 0; k < iCount; ++k)
  {
    const KORMathVector d = iPoints[k] - origin;
    const double a = d * u, b = d * v;
    hMax = std::max(hMax, std::fabs(d * n));
    aMin = std::min(aMin, a), aMax = std::max(aMax, a);
    bMin = std::min(bMin, b), bMax = std::max(bMax, b);
  }
  if (hMax > iTol)
    return false;
  const double da = aMax - aMin, db = bMax - bMin;
  aMin -= da, aMax += da, bMin -= db, bMax += db;
  KORMathSetOfPoints corners(4);
  corners.SetPoint(origin + aMin * u + bMin * v, 0);
  corners.SetPoint(origin + aMin * u + bMax * v, 1);
  corners.SetPoint(origin + aMax * u + bMin * v, 2);
  corners.SetPoint(origin + aMax * u + bMax * v, 3);
  auto patch = std::make_unique<KORFrFNurbsBipar>(&corners, 2, 2);
  oPlane = new KORMathPlane(origin, u, v);
  oPatch = patch.release();
  return true;
}
