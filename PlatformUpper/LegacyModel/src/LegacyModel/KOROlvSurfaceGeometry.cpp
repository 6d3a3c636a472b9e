#include "KOROlvSurfaceGeometry.h"

#include "KOROlvCodes.h"
#include "KOROlvDerived.h"
#include "KOROlvElement.h"
#include "KOROlvModel.h"
#include "KOROlvVector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kUnboundedPlane = 100000.0;
// Canonical kinds of block 51, word 0.
constexpr int kSphere = 5;
constexpr int kCylinder = 7;
constexpr int kCone = 9;
constexpr int kTorus = 11;
constexpr int kRevolution = 6;
constexpr int kMaxProfileDegree = 25;
constexpr int kMaxProfileArcs = 100000;

bool Unit(KOROlvVec& ioV)
{
  const double n = KOROlvNorm(ioV);
  if (!(n > 0.0) || !std::isfinite(n))
    return false;
  ioV = (1.0 / n) * ioV;
  return true;
}

int TypeOf(const KOROlvElement& iElement) { return iElement.type == 232 ? iElement.subtype : iElement.type; }
int SubtypeOf(const KOROlvElement& iElement) { return iElement.type == 232 ? 1 : iElement.subtype; }

int Block(const KOROlvElement& iElement, int iKind, size_t iCount, const double*& oValues)
{
  auto found = iElement.blocks.find(iKind);
  if (found == iElement.blocks.end() || found->second.size() < iCount)
    return KOROlvCode::BadBlock;
  for (size_t i = 0; i < iCount; ++i)
    if (!std::isfinite(found->second[i]))
      return KOROlvCode::NotFinite;
  oValues = found->second.data();
  return KOROlvCode::Ok;
}

// The ten vectors S, Su, Sv, Suu, Suv, Svv, Suuu, Suuv, Suvv, Svvv.
using Jet = KOROlvVec[10];

// The kind of a canonical surface whose block 51 holds every word its kind reads.
int CanonicalKind(const KOROlvElement& iElement, int& oKind)
{
  const double* b = nullptr;
  if (int code = Block(iElement, 51, 12, b))
    return code;
  if (!KOROlvWhole(b[0], 0, 100, oKind))
    return KOROlvCode::WrongType;
  if (oKind != kSphere && oKind != kCylinder && oKind != kCone && oKind != kTorus && oKind != kRevolution)
    return KOROlvCode::WrongType;
  return KOROlvCode::Ok;
}

// The profile of a surface of revolution (block 53, laid out as a Bezier curve's description): the
// whole block is checked and its arc count answered; with iArc from 1, that arc's degree and poles too.
int ProfileArc(const KOROlvElement& iElement, int iArc, int& oArcs, int& oDegree, const double*& oPoles)
{
  auto found = iElement.blocks.find(53);
  if (found == iElement.blocks.end() || found->second.empty())
    return KOROlvCode::BadBlock;
  const std::vector<double>& b = found->second;
  int arcs = 0;
  if (!KOROlvWhole(b[0], 1, kMaxProfileArcs, arcs))
    return KOROlvCode::BadBlock;
  if (iArc < 0 || iArc > arcs)
    return KOROlvCode::BadIndex;
  size_t at = 1;
  for (int arc = 1; arc <= arcs; ++arc)
  {
    int degree = 0;
    if (at >= b.size() || !KOROlvWhole(b[at], 1, kMaxProfileDegree, degree))
      return KOROlvCode::BadBlock;
    ++at;
    const size_t values = 3 * static_cast<size_t>(degree + 1);
    if (b.size() - at < values)
      return KOROlvCode::BadBlock;
    for (size_t k = at; k < at + values; ++k)
      if (!std::isfinite(b[k]))
        return KOROlvCode::NotFinite;
    if (arc == iArc)
      oDegree = degree, oPoles = b.data() + at;
    at += values;
  }
  oArcs = arcs;
  return KOROlvCode::Ok;
}

// Point and derivatives up to 3 of a Bezier arc at t, by de Casteljau on the poles' differences.
void BezierJet(const double* iPoles, int iDegree, double iT, KOROlvVec oJet[4])
{
  KOROlvVec difference[kMaxProfileDegree + 1], work[kMaxProfileDegree + 1];
  for (int i = 0; i <= iDegree; ++i)
    difference[i] = KOROlvAt(iPoles + 3 * i);
  double factor = 1.0;
  for (int k = 0; k <= 3; ++k)
  {
    const int degree = iDegree - k;
    if (degree < 0)
    {
      oJet[k] = {};
      continue;
    }
    std::copy_n(difference, degree + 1, work);
    for (int r = 1; r <= degree; ++r)
      for (int i = 0; i <= degree - r; ++i)
        work[i] = (1.0 - iT) * work[i] + iT * work[i + 1];
    oJet[k] = factor * work[0];
    for (int i = 0; i < degree; ++i)
      difference[i] = difference[i + 1] - difference[i];
    factor *= degree;
  }
}

// A surface of revolution: the profile arc iArc (v) turned by the angle u about the axis (P, D) of
// block 51 (A words 1-3, D words 4-6, P words 7-9).
int RevolutionJet(const KOROlvElement& iElement, int iArc, double u, double v, Jet& oJet)
{
  const double* b = nullptr;
  if (int code = Block(iElement, 51, 12, b))
    return code;
  KOROlvVec a = KOROlvAt(b + 4);
  if (!Unit(a))
    return KOROlvCode::BadShape;
  int arcs = 0, degree = 0;
  const double* poles = nullptr;
  if (int code = ProfileArc(iElement, iArc, arcs, degree, poles))
    return code;
  KOROlvVec c[4];
  BezierJet(poles, degree, v, c);
  const KOROlvVec p = KOROlvAt(b + 7);
  c[0] = c[0] - p;
  const double cu = std::cos(u), su = std::sin(u);
  // The k-th derivative in u of the rotation applied to q.
  auto turned = [&](int k, KOROlvVec q) {
    const KOROlvVec along = KOROlvDot(q, a) * a, across = q - along, side = KOROlvCross(a, q);
    switch (k)
    {
    case 0:
      return along + cu * across + su * side;
    case 1:
      return (-su) * across + cu * side;
    case 2:
      return (-cu) * across + (-su) * side;
    default:
      return su * across + (-cu) * side;
    }
  };
  oJet[0] = p + turned(0, c[0]);
  oJet[1] = turned(1, c[0]), oJet[2] = turned(0, c[1]);
  oJet[3] = turned(2, c[0]), oJet[4] = turned(1, c[1]), oJet[5] = turned(0, c[2]);
  oJet[6] = turned(3, c[0]), oJet[7] = turned(2, c[1]), oJet[8] = turned(1, c[2]), oJet[9] = turned(0, c[3]);
  return KOROlvCode::Ok;
}

// A frame (A, D, E) from an axis and a reference direction made perpendicular to it.
bool Frame(KOROlvVec iAxis, KOROlvVec iReference, KOROlvVec& oA, KOROlvVec& oD, KOROlvVec& oE)
{
  oA = iAxis;
  if (!Unit(oA))
    return false;
  oD = iReference - KOROlvDot(iReference, oA) * oA;
  if (!Unit(oD))
    return false;
  oE = KOROlvCross(oA, oD);
  return true;
}

int CanonicalJet(const KOROlvElement& iElement, int iPatchV, double u, double v, Jet& oJet)
{
  int kind = 0;
  if (int code = CanonicalKind(iElement, kind))
    return code;
  if (kind == kRevolution)
    return RevolutionJet(iElement, iPatchV, u, v, oJet);
  // The sphere's v runs from the south pole (0) to the north pole (pi): its latitude is v - pi / 2.
  if (kind == kSphere)
    v -= 0.5 * std::numbers::pi;
  const double* b = nullptr;
  if (int code = Block(iElement, 51, 12, b))
    return code;
  const double cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
  KOROlvVec a, d, e;
  if (kind == kCylinder || kind == kCone)
  {
    const KOROlvVec p0 = KOROlvAt(b + 1), p1 = KOROlvAt(b + 4);
    const double length = std::sqrt(KOROlvDot(p1 - p0, p1 - p0));
    if (!(length > 0.0) || !Frame(p1 - p0, KOROlvAt(b + 9), a, d, e))
      return KOROlvCode::BadShape;
    const double slope = kind == kCone ? (b[8] - b[7]) / length : 0.0;
    const double r = b[7] + slope * v;
    const KOROlvVec w = cu * d + su * e, w1 = (-su) * d + cu * e;
    oJet[0] = p0 + v * a + r * w;
    oJet[1] = r * w1;
    oJet[2] = a + slope * w;
    oJet[3] = (-r) * w;
    oJet[4] = slope * w1;
    oJet[5] = {};
    oJet[6] = (-r) * w1;
    oJet[7] = (-slope) * w;
    oJet[8] = {};
    oJet[9] = {};
    return KOROlvCode::Ok;
  }
  // Sphere: centre, radius, polar direction, reference; torus: centre, axis, radii, reference.
  const bool sphere = kind == kSphere;
  if (!Frame(sphere ? KOROlvAt(b + 6) : KOROlvAt(b + 4), KOROlvAt(b + 9), a, d, e))
    return KOROlvCode::BadShape;
  const KOROlvVec c = KOROlvAt(b + 1);
  const KOROlvVec w = cu * d + su * e, w1 = (-su) * d + cu * e;
  const double major = sphere ? 0.0 : b[7];
  const double minor = sphere ? b[4] : b[8];
  const double ring = major + minor * cv;
  oJet[0] = c + ring * w + (minor * sv) * a;
  oJet[1] = ring * w1;
  oJet[2] = (-minor * sv) * w + (minor * cv) * a;
  oJet[3] = (-ring) * w;
  oJet[4] = (-minor * sv) * w1;
  oJet[5] = (-minor * cv) * w + (-minor * sv) * a;
  oJet[6] = (-ring) * w1;
  oJet[7] = (minor * sv) * w;
  oJet[8] = (-minor * cv) * w1;
  oJet[9] = (minor * sv) * w + (-minor * cv) * a;
  return KOROlvCode::Ok;
}

int PlaneJet(const KOROlvElement& iElement, double u, double v, Jet& oJet)
{
  const double* b = nullptr;
  if (int code = Block(iElement, 2, 9, b))
    return code;
  KOROlvVec d1 = KOROlvAt(b + 3), d2 = KOROlvAt(b + 6);
  if (!Unit(d1) || !Unit(d2) || !(KOROlvDot(KOROlvCross(d1, d2), KOROlvCross(d1, d2)) > 0.0))
    return KOROlvCode::BadShape;
  for (KOROlvVec& vector : oJet)
    vector = {};
  oJet[0] = KOROlvAt(b) + u * d1 + v * d2;
  oJet[1] = d1;
  oJet[2] = d2;
  return KOROlvCode::Ok;
}

// Values of the basis functions of a real arc (from 0) and their derivatives up to 3 at a local
// parameter: oBasis[q][r] for derivative q of the function of the arc's pole r.
void BasisJet(const KORKnotVector& iKnots, long iRealArc, double iT, int iOrder, double oBasis[4][26])
{
  const long degree = iKnots.GetDegree();
  const double* c = iKnots.GetBasisCoefficients(iRealArc);
  const long size = degree + 1;
  if (iOrder == 0)
  {
    // The values alone, by Horner's scheme.
    for (long r = 0; r < size; ++r)
    {
      double value = c[r];
      for (long k = 1; k < size; ++k)
        value = value * iT + c[k * size + r];
      oBasis[0][r] = value;
    }
    return;
  }
  // The powers of t once, not per coefficient.
  double power[26];
  power[0] = 1.0;
  for (long k = 1; k <= degree; ++k)
    power[k] = power[k - 1] * iT;
  for (long r = 0; r <= degree; ++r)
  {
    // Entry k (degree + 1) + r is the coefficient of t^(degree - k).
    double value[4] = {0, 0, 0, 0};
    for (long k = 0; k <= degree; ++k)
    {
      const double coefficient = c[k * (degree + 1) + r];
      const long exponent = degree - k;
      double factor = 1.0;
      for (int q = 0; q <= iOrder && q <= exponent; ++q)
      {
        value[q] += coefficient * factor * power[exponent - q];
        factor *= static_cast<double>(exponent - q);
      }
    }
    for (int q = 0; q < 4; ++q)
      oBasis[q][r] = value[q];
  }
}

// The jet of a tensor-product grid at local parameters of real arcs, its first poles given (from 0).
// At order 0 only the point, oJet[0], is written.
void TensorJet(const KOROlvPoleGrid& iGrid, const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, long iArcU,
               long iArcV, long iFirstU, long iFirstV, double iU, double iV, int iOrder, KOROlvVec* oJet)
{
  double bu[4][26], bv[4][26];
  BasisJet(iKnotsU, iArcU, iU, iOrder, bu);
  BasisJet(iKnotsV, iArcV, iV, iOrder, bv);
  const long du = iKnotsU.GetDegree(), dv = iKnotsV.GetDegree();
  if (iOrder == 0)
  {
    // The point alone, summed as below.
    double point[4] = {0, 0, 0, 0};
    for (long i = 0; i <= du; ++i)
      for (long j = 0; j <= dv; ++j)
      {
        const double* pole = iGrid.homogeneous.data() + 4 * ((iFirstU + i) * iGrid.polesV + iFirstV + j);
        const double b = bu[0][i] * bv[0][j];
        for (int c = 0; c < 4; ++c)
          point[c] += b * pole[c];
      }
    oJet[0] = (1.0 / point[3]) * KOROlvVec{point[0], point[1], point[2]};
    return;
  }
  // Homogeneous derivatives A(k, l), k + l <= 3.
  double hom[4][4][4] = {};
  for (long i = 0; i <= du; ++i)
    for (long j = 0; j <= dv; ++j)
    {
      const double* pole = iGrid.homogeneous.data() + 4 * ((iFirstU + i) * iGrid.polesV + iFirstV + j);
      for (int k = 0; k <= iOrder; ++k)
        for (int l = 0; k + l <= iOrder; ++l)
        {
          const double b = bu[k][i] * bv[l][j];
          for (int c = 0; c < 4; ++c)
            hom[k][l][c] += b * pole[c];
        }
    }
  // The rational derivatives: S(k, l) = (A(k, l) - sum over (i, j) != (0, 0) of C(k, i) C(l, j) w(i, j)
  // S(k - i, l - j)) / w.
  static constexpr double binomial[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
  KOROlvVec s[4][4] = {};
  for (int order = 0; order <= iOrder; ++order)
    for (int k = order; k >= 0; --k)
    {
      const int l = order - k;
      KOROlvVec value{hom[k][l][0], hom[k][l][1], hom[k][l][2]};
      for (int i = 0; i <= k; ++i)
        for (int j = 0; j <= l; ++j)
          if (i || j)
            value = value - (binomial[k][i] * binomial[l][j] * hom[i][j][3]) * s[k - i][l - j];
      s[k][l] = (1.0 / hom[0][0][3]) * value;
    }
  oJet[0] = s[0][0];
  oJet[1] = s[1][0], oJet[2] = s[0][1];
  oJet[3] = s[2][0], oJet[4] = s[1][1], oJet[5] = s[0][2];
  oJet[6] = s[3][0], oJet[7] = s[2][1], oJet[8] = s[1][2], oJet[9] = s[0][3];
}

int FreeFormJet(const KOROlvElement& iElement, int iPatchU, int iPatchV, double iU, double iV, int iOrder,
                KOROlvVec* oJet)
{
  int code = KOROlvCode::Ok;
  const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
  if (!derived)
    return code;
  if (iPatchU < 1 || iPatchU > derived->patchesU || iPatchV < 1 || iPatchV > derived->patchesV)
    return KOROlvCode::BadIndex;
  if (TypeOf(iElement) == 47)
  {
    long firstU = 0, firstV = 0;
    derived->knotVectorU->FirstVertexForOneArc(iPatchU, firstU);
    derived->knotVectorV->FirstVertexForOneArc(iPatchV, firstV);
    TensorJet(derived->grids[0], *derived->knotVectorU, *derived->knotVectorV, iPatchU - 1, iPatchV - 1, firstU - 1,
              firstV - 1, iU - derived->knotsU[static_cast<size_t>(iPatchU - 1)],
              iV - derived->knotsV[static_cast<size_t>(iPatchV - 1)], iOrder, oJet);
    return KOROlvCode::Ok;
  }
  const KOROlvPoleGrid& grid = derived->grids[static_cast<size_t>((iPatchV - 1) * derived->patchesU + iPatchU - 1)];
  TensorJet(grid, *derived->knotVectorU, *derived->knotVectorV, 0, 0, 0, 0, iU, iV, iOrder, oJet);
  return KOROlvCode::Ok;
}

// The canonical surface's current box: u from block 52, v from block 52 (sphere, torus) or the axis.
int CanonicalBox(const KOROlvElement& iElement, bool iDefined, double* oLow, double* oHigh)
{
  int kind = 0;
  if (int code = CanonicalKind(iElement, kind))
    return code;
  const double* b51 = nullptr;
  if (int code = Block(iElement, 51, 12, b51))
    return code;
  double low[2] = {0.0, 0.0}, high[2] = {kTwoPi, kTwoPi};
  if (kind == kRevolution)
    high[1] = 1.0;
  else if (kind == kCylinder || kind == kCone)
  {
    const KOROlvVec axis = KOROlvAt(b51 + 4) - KOROlvAt(b51 + 1);
    high[1] = std::sqrt(KOROlvDot(axis, axis));
  }
  else if (kind == kSphere)
    high[1] = std::numbers::pi;
  if (!iDefined)
  {
    const bool twoLimits = kind == kSphere || kind == kTorus;
    const double* b52 = nullptr;
    if (int code = Block(iElement, 52, twoLimits ? 4 : 2, b52))
      return code;
    low[0] = b52[0], high[0] = b52[1];
    if (twoLimits)
      low[1] = b52[2], high[1] = b52[3];
  }
  std::copy_n(low, 2, oLow);
  std::copy_n(high, 2, oHigh);
  return KOROlvCode::Ok;
}

int SurfaceKindCheck(const KOROlvElement& iElement)
{
  const int type = TypeOf(iElement);
  if (type == 4 || type == 47 || (type == 5 && SubtypeOf(iElement) == 2))
    return KOROlvCode::Ok;
  if (type == 5 && SubtypeOf(iElement) == 1)
  {
    int kind = 0;
    return CanonicalKind(iElement, kind);
  }
  return KOROlvCode::WrongType;
}
} // namespace

bool KOROlvIsSurfaceType(int iType) { return iType == 4 || iType == 5 || iType == 47; }

int KOROlvSurfacePatches(const KOROlvElement& iElement, int& oPatchesU, int& oPatchesV)
{
  if (int code = SurfaceKindCheck(iElement))
    return code;
  const int type = TypeOf(iElement);
  if (type == 47 || (type == 5 && SubtypeOf(iElement) == 2))
  {
    int code = KOROlvCode::Ok;
    const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
    if (!derived)
      return code;
    oPatchesU = static_cast<int>(derived->patchesU);
    oPatchesV = static_cast<int>(derived->patchesV);
    return KOROlvCode::Ok;
  }
  oPatchesU = oPatchesV = 1;
  int kind = 0;
  if (type == 5 && !CanonicalKind(iElement, kind) && kind == kRevolution)
  {
    // One patch in v per arc of the profile.
    int degree = 0;
    const double* poles = nullptr;
    return ProfileArc(iElement, 0, oPatchesV, degree, poles);
  }
  return KOROlvCode::Ok;
}

int KOROlvSurfaceLimits(const KOROlvElement& iElement, int* oStartPatches, double* oStart, int* oEndPatches,
                        double* oEnd)
{
  int patchesU = 0, patchesV = 0;
  if (int code = KOROlvSurfacePatches(iElement, patchesU, patchesV))
    return code;
  const int type = TypeOf(iElement);
  double low[2], high[2];
  int startPatches[2] = {1, 1}, endPatches[2] = {patchesU, patchesV};
  if (type == 4)
  {
    const double* b = nullptr;
    if (Block(iElement, 3, 4, b))
    {
      std::fill_n(oStartPatches, 2, 1), std::fill_n(oEndPatches, 2, 1);
      std::fill_n(oStart, 2, -kUnboundedPlane), std::fill_n(oEnd, 2, kUnboundedPlane);
      return KOROlvCode::Unbounded;
    }
    low[0] = b[0], high[0] = b[1], low[1] = b[2], high[1] = b[3];
  }
  else if (type == 5 && SubtypeOf(iElement) == 1)
  {
    if (int code = CanonicalBox(iElement, false, low, high))
      return code;
  }
  else
  {
    int code = KOROlvCode::Ok;
    const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
    if (!derived)
      return code;
    const bool nurbs = type == 47;
    low[0] = nurbs ? derived->knotsU.front() : 0.0, high[0] = nurbs ? derived->knotsU.back() : 1.0;
    low[1] = nurbs ? derived->knotsV.front() : 0.0, high[1] = nurbs ? derived->knotsV.back() : 1.0;
    const double* b = nullptr;
    const int limitsCode = Block(iElement, 3, nurbs ? 4 : 8, b);
    if (limitsCode == KOROlvCode::NotFinite)
      return limitsCode;
    if (!limitsCode && nurbs)
    {
      // Global limits: the patches that hold them.
      if (b[0] < low[0] || b[1] > high[0] || b[0] > b[1] || b[2] < low[1] || b[3] > high[1] || b[2] > b[3])
        return KOROlvCode::BadIndex;
      const std::vector<double>* knots[2] = {&derived->knotsU, &derived->knotsV};
      for (int d = 0; d < 2; ++d)
      {
        const std::vector<double>& k = *knots[d];
        const int patches = static_cast<int>(k.size()) - 1;
        low[d] = b[2 * d], high[d] = b[2 * d + 1];
        startPatches[d] = 1;
        while (startPatches[d] < patches && low[d] >= k[static_cast<size_t>(startPatches[d])])
          ++startPatches[d];
        endPatches[d] = patches;
        while (endPatches[d] > 1 && high[d] <= k[static_cast<size_t>(endPatches[d] - 1)])
          --endPatches[d];
      }
    }
    else if (!limitsCode)
    {
      if (!KOROlvWhole(b[0], 1, patchesU, startPatches[0]) || !KOROlvWhole(b[2], 1, patchesV, startPatches[1]) ||
          !KOROlvWhole(b[4], startPatches[0], patchesU, endPatches[0]) ||
          !KOROlvWhole(b[6], startPatches[1], patchesV, endPatches[1]))
        return KOROlvCode::BadIndex;
      low[0] = b[1], low[1] = b[3], high[0] = b[5], high[1] = b[7];
    }
  }
  std::copy_n(startPatches, 2, oStartPatches);
  std::copy_n(endPatches, 2, oEndPatches);
  std::copy_n(low, 2, oStart);
  std::copy_n(high, 2, oEnd);
  return KOROlvCode::Ok;
}

int KOROlvPatchBox(const KOROlvElement& iElement, int iPatchU, int iPatchV, bool iDefined, double* oLow,
                   double* oHigh)
{
  int patchesU = 0, patchesV = 0;
  if (int code = KOROlvSurfacePatches(iElement, patchesU, patchesV))
    return code;
  if (iPatchU < 1 || iPatchU > patchesU || iPatchV < 1 || iPatchV > patchesV)
    return KOROlvCode::BadIndex;
  const int type = TypeOf(iElement);
  if (type == 5 && SubtypeOf(iElement) == 1)
    return CanonicalBox(iElement, iDefined, oLow, oHigh);
  double low[2] = {0.0, 0.0}, high[2] = {1.0, 1.0};
  if (type == 47)
  {
    int code = KOROlvCode::Ok;
    const KOROlvDerived* derived = KOROlvModel::Instance().GetDerived(iElement, code);
    if (!derived)
      return code;
    low[0] = derived->knotsU[static_cast<size_t>(iPatchU - 1)], high[0] = derived->knotsU[static_cast<size_t>(iPatchU)];
    low[1] = derived->knotsV[static_cast<size_t>(iPatchV - 1)], high[1] = derived->knotsV[static_cast<size_t>(iPatchV)];
  }
  if (type == 4 && iDefined)
    low[0] = low[1] = -kUnboundedPlane, high[0] = high[1] = kUnboundedPlane;
  if (!iDefined)
  {
    int startPatches[2], endPatches[2];
    double start[2], end[2];
    const int code = KOROlvSurfaceLimits(iElement, startPatches, start, endPatches, end);
    if (code && code != KOROlvCode::Unbounded)
      return code;
    if (type == 4)
    {
      std::copy_n(start, 2, oLow);
      std::copy_n(end, 2, oHigh);
      return code;
    }
    const int patch[2] = {iPatchU, iPatchV};
    for (int d = 0; d < 2; ++d)
    {
      if (patch[d] == startPatches[d])
        low[d] = start[d];
      if (patch[d] == endPatches[d])
        high[d] = end[d];
    }
  }
  std::copy_n(low, 2, oLow);
  std::copy_n(high, 2, oHigh);
  return KOROlvCode::Ok;
}

int KOROlvEvalSurface(const KOROlvElement& iElement, int iPatchU, int iPatchV, double iU, double iV, int iSelection,
                      double* oValues)
{
  if (!std::isfinite(iU) || !std::isfinite(iV))
    return KOROlvCode::NotFinite;
  if (int code = SurfaceKindCheck(iElement))
    return code;
  const int type = TypeOf(iElement);
  const bool freeForm = type != 4 && (type != 5 || SubtypeOf(iElement) != 1);
  // Derivatives beyond the highest selected order are not computed.
  const int order = iSelection & 8 ? 3 : iSelection & 4 ? 2 : iSelection & 2 ? 1 : 0;
  if (freeForm && iSelection == 1)
  {
    KOROlvVec point;
    if (int code = FreeFormJet(iElement, iPatchU, iPatchV, iU, iV, 0, &point))
      return code;
    oValues[0] = point.x, oValues[1] = point.y, oValues[2] = point.z;
    return KOROlvCode::Ok;
  }
  Jet jet;
  int code = KOROlvCode::Ok;
  if (freeForm)
    code = FreeFormJet(iElement, iPatchU, iPatchV, iU, iV, order, jet);
  else
  {
    int patchesU = 1, patchesV = 1;
    if ((code = KOROlvSurfacePatches(iElement, patchesU, patchesV)))
      return code;
    if (iPatchU < 1 || iPatchU > patchesU || iPatchV < 1 || iPatchV > patchesV)
      return KOROlvCode::BadIndex;
    code = type == 4 ? PlaneJet(iElement, iU, iV, jet) : CanonicalJet(iElement, iPatchV, iU, iV, jet);
  }
  if (code)
    return code;
  // Groups of 1, 2, 3 and 4 vectors by the selection bits.
  static constexpr int groupStart[4] = {0, 1, 3, 6};
  static constexpr int groupSize[4] = {1, 2, 3, 4};
  double* out = oValues;
  for (int group = 0; group < 4; ++group)
  {
    if (!(iSelection & (1 << group)))
      continue;
    for (int k = 0; k < groupSize[group]; ++k, out += 3)
    {
      const KOROlvVec& vector = jet[groupStart[group] + k];
      out[0] = vector.x, out[1] = vector.y, out[2] = vector.z;
    }
  }
  return KOROlvCode::Ok;
}

int KOROlvSurfaceClosure(const KOROlvElement& iElement, int& oKind)
{
  if (int code = SurfaceKindCheck(iElement))
    return code;
  if (TypeOf(iElement) != 5 || SubtypeOf(iElement) != 1)
  {
    oKind = 0;
    return KOROlvCode::Ok;
  }
  int kind = 0;
  CanonicalKind(iElement, kind);
  double low[2], high[2];
  if (int code = CanonicalBox(iElement, false, low, high))
    return code;
  const bool fullU = high[0] - low[0] >= kTwoPi - 1e-12;
  const bool fullV = kind == kTorus && high[1] - low[1] >= kTwoPi - 1e-12;
  oKind = (fullU ? 1 : 0) + (fullV ? 2 : 0);
  return KOROlvCode::Ok;
}

int KOROlvSurfaceAt(const KOROlvElement& iElement, double iU, double iV, int* oPatches, double* oLocal)
{
  int patchesU = 0, patchesV = 0;
  if (int code = KOROlvSurfacePatches(iElement, patchesU, patchesV))
    return code;
  if (!std::isfinite(iU) || !std::isfinite(iV))
    return KOROlvCode::NotFinite;
  const int type = TypeOf(iElement);
  const double values[2] = {iU, iV};
  const int counts[2] = {patchesU, patchesV};
  int code = KOROlvCode::Ok;
  const KOROlvDerived* derived = type == 47 ? KOROlvModel::Instance().GetDerived(iElement, code) : nullptr;
  if (code)
    return code;
  for (int d = 0; d < 2; ++d)
  {
    if (counts[d] == 1 && type != 47)
    {
      oPatches[d] = 1, oLocal[d] = values[d];
      continue;
    }
    if (type == 47)
    {
      // Global values: the span that holds the value, the value kept.
      const std::vector<double>& knots = d == 0 ? derived->knotsU : derived->knotsV;
      int patch = 1;
      while (patch < counts[d] && values[d] > knots[static_cast<size_t>(patch)])
        ++patch;
      oPatches[d] = patch, oLocal[d] = values[d];
      continue;
    }
    const int patch = static_cast<int>(std::clamp(std::floor(values[d]) + 1.0, 1.0, double(counts[d])));
    oPatches[d] = patch, oLocal[d] = values[d] - (patch - 1);
  }
  return KOROlvCode::Ok;
}

int KOROlvRevolutionIso(const KOROlvElement& iElement, double iAngle, std::vector<double>& oDescription)
{
  int kind = 0;
  if (TypeOf(iElement) != 5 || SubtypeOf(iElement) != 1 || CanonicalKind(iElement, kind) || kind != kRevolution)
    return KOROlvCode::WrongType;
  if (!std::isfinite(iAngle))
    return KOROlvCode::NotFinite;
  const double* b = nullptr;
  if (int code = Block(iElement, 51, 12, b))
    return code;
  KOROlvVec a = KOROlvAt(b + 4);
  if (!Unit(a))
    return KOROlvCode::BadShape;
  int arcs = 0, degree = 0;
  const double* poles = nullptr;
  if (int code = ProfileArc(iElement, 0, arcs, degree, poles))
    return code;
  // Turning is affine: the turned poles are the poles of the turned profile.
  const KOROlvVec p = KOROlvAt(b + 7);
  const double c = std::cos(iAngle), s = std::sin(iAngle);
  std::vector<double> description{static_cast<double>(arcs)};
  for (int arc = 1; arc <= arcs; ++arc)
  {
    ProfileArc(iElement, arc, arcs, degree, poles);
    description.push_back(degree);
    for (int i = 0; i <= degree; ++i)
    {
      const KOROlvVec q = KOROlvAt(poles + 3 * i) - p;
      const KOROlvVec along = KOROlvDot(q, a) * a;
      const KOROlvVec turned = p + along + c * (q - along) + s * KOROlvCross(a, q);
      description.insert(description.end(), {turned.x, turned.y, turned.z});
    }
  }
  oDescription = std::move(description);
  return KOROlvCode::Ok;
}
