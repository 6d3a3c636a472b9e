#include "KORFrFCoons.h"

#include "KORFrFCoonsStrip.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"

#include <array>
#include <cstddef>
#include <vector>

void KORFrFRequireCoonsStrip(const KORFrFNurbsMultiForm* iStrip, const char* iFunction)
{
  if (!iStrip)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iFunction, "KORFrFNurbsMultiForm");
  if (!iStrip->GetKnotVector() || iStrip->GetNumberOfForms() != 2 || iStrip->IsRational() ||
      iStrip->GetDimension() != 3 || iStrip->GetNumberOfCPsByForm() < 2)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
}

namespace
{
// A copy of a strip reversed in parameter, with its two forms swapped on request.
KORMathNurbsMultiForm CoonsTurned(const KORFrFNurbsMultiForm& iStrip, bool iReverse, bool iSwapForms)
{
  KORFrFNurbsMultiForm turned(iStrip);
  if (iReverse)
    turned.Invert();
  if (iSwapForms)
    turned.InvertForms();
  return turned;
}

// The first and last knots of a knot vector and the lengths of its first and last spans.
struct CoonsRange
{
  double start = 0.0;
  double end = 0.0;
  double firstSpan = 0.0;
  double lastSpan = 0.0;
  long degree = 0;

  explicit CoonsRange(const KORKnotVector& iKnots)
  {
    const double* knots = nullptr;
    iKnots.GetKnots(knots);
    const long count = iKnots.GetNumberOfKnots();
    start = knots[0];
    end = knots[count - 1];
    firstSpan = knots[1] - knots[0];
    lastSpan = knots[count - 1] - knots[count - 2];
    degree = iKnots.GetDegree();
  }
};

KORMathPoint CoonsPole(const KORMathNurbsBipar& iForm, long iU, long iV)
{
  return *iForm.GetOneControlPoint(iU + 1, iV + 1);
}

// The bicubic Bezier patch over the common domain that takes, at each corner, the point, the u
// derivative of Lu, the v derivative of Lv and the mean of their twists.
KORFrFNurbsBipar CoonsCorrectionPatch(const KORFrFNurbsBipar& iLu, const KORFrFNurbsBipar& iLv)
{
  const CoonsRange u(*iLv.GetKnotVectorU());
  const CoonsRange v(*iLv.GetKnotVectorV());
  const long a = iLv.GetNumberOfCPsU();
  const long c = iLv.GetNumberOfCPsV();
  const double h = 3.0 / (u.end - u.start);
  const double l = 3.0 / (v.end - v.start);
  KORMathSetOfPoints poles(16);
  for (const bool uHigh : {false, true})
    for (const bool vHigh : {false, true})
    {
      const double m = u.degree / (uHigh ? u.lastSpan : u.firstSpan);
      const double o = v.degree / (vHigh ? v.lastSpan : v.firstSpan);
      // Corner-local indices: x steps inwards along u, y along v.
      auto p = [&](long x, long y) { return CoonsPole(iLu, uHigh ? a - 1 - x : x, vHigh ? c - 1 - y : y); };
      auto q = [&](long x, long y) { return CoonsPole(iLv, uHigh ? a - 1 - x : x, vHigh ? c - 1 - y : y); };
      auto put = [&](long x, long y, const KORMathPoint& iPoint) {
        poles.SetPoint(iPoint, (uHigh ? 3 - x : x) * 4 + (vHigh ? 3 - y : y));
      };
      put(0, 0, 0.5 * (p(0, 0) + q(0, 0)));
      put(0, 1, ((l - o) * q(0, 0) + o * q(0, 1)) / l);
      put(1, 0, ((h - m) * p(0, 0) + m * p(1, 0)) / h);
      put(1, 1, ((h - m) * (l - o) * (p(0, 0) + q(0, 0)) + m * (l - o) * (p(1, 0) + q(1, 0)) +
                 o * (h - m) * (p(0, 1) + q(0, 1)) + m * o * (p(1, 1) + q(1, 1))) /
                    (2.0 * l * h));
    }
  const KORKnotVector bezier(3);
  const KORKnotVector knotsU(bezier, u.end - u.start, u.start);
  const KORKnotVector knotsV(bezier, v.end - v.start, v.start);
  KORFrFNurbsBipar patch(&poles, 0, &knotsU, &knotsV, 4, 4, nullptr);
  return patch;
}
} // namespace

KORFrFNurbsBipar* ComputeCoonsBipar(KORFrFNurbsMultiForm* iA, KORFrFNurbsMultiForm* iB, KORFrFNurbsMultiForm* iC,
                                    KORFrFNurbsMultiForm* iD)
{
  for (const KORFrFNurbsMultiForm* strip : {iA, iB, iC, iD})
    KORFrFRequireCoonsStrip(strip, "ComputeCoonsBipar");

  // Lv: rows of A and of C, from v0 to v1; Lu: columns of D and of B, from u0 to u1.
  KORMathNurbsMultiForm vStack[2] = {KORMathNurbsMultiForm(*iA), CoonsTurned(*iC, true, true)};
  KORFrFNurbsBipar lv(vStack, 2, 2);
  KORMathNurbsMultiForm uStack[2] = {CoonsTurned(*iD, true, false), CoonsTurned(*iB, false, true)};
  KORFrFNurbsBipar lu(uStack, 2, 1);

  const long alongU[2] = {1, 1};
  const long alongV[2] = {2, 2};
  KORFrFHomogenization(lu, lv, alongU, BASIC);
  KORFrFHomogenization(lv, lu, alongV, BASIC);
  if (lv.GetDegreeU() < 3)
  {
    lv.IncreaseDegreeU(3);
    lu.IncreaseDegreeU(3);
  }
  if (lv.GetDegreeV() < 3)
  {
    lv.IncreaseDegreeV(3);
    lu.IncreaseDegreeV(3);
  }

  KORFrFNurbsBipar t = CoonsCorrectionPatch(lu, lv);
  KORFrFHomogenization(t, lv, alongU, BASIC);
  KORFrFHomogenization(t, lu, alongV, BASIC);

  const long a = lv.GetNumberOfCPsU();
  const long c = lv.GetNumberOfCPsV();
  std::vector<KORMathPoint> sum(static_cast<size_t>(a * c));
  for (long i = 0; i < a; ++i)
    for (long j = 0; j < c; ++j)
      sum[static_cast<size_t>(i * c + j)] =
          CoonsPole(lv, i, j) + (CoonsPole(lu, i, j) - CoonsPole(t, i, j));
  // The rows next to the v boundaries are the v loft's, the columns next to the u boundaries the u loft's.
  for (long i = 2; a > 4 && i < a - 2; ++i)
  {
    sum[static_cast<size_t>(i * c + 1)] = CoonsPole(lv, i, 1);
    sum[static_cast<size_t>(i * c + c - 2)] = CoonsPole(lv, i, c - 2);
  }
  for (long j = 2; c > 4 && j < c - 2; ++j)
  {
    sum[static_cast<size_t>(c + j)] = CoonsPole(lu, 1, j);
    sum[static_cast<size_t>((a - 2) * c + j)] = CoonsPole(lu, a - 2, j);
  }
  const KORMathSetOfPoints poles(a * c, sum.data());
  return new KORFrFNurbsBipar(&poles, 0, lv.GetKnotVectorU(), lv.GetKnotVectorV(), a, c, nullptr);
}

namespace
{
// The four curves of the two boundary pairs, made in the implicit factory and removed on every exit.
class CoonsTemporaryCurves
{
public:
  explicit CoonsTemporaryCurves(KORGeoFactory* iFactory) : _factory(iFactory->GetImplicitGeoFactory()) {}
  ~CoonsTemporaryCurves()
  {
    for (KORNurbsCurve* curve : _curves)
      if (curve)
        _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  }
  CoonsTemporaryCurves(const CoonsTemporaryCurves&) = delete;
  CoonsTemporaryCurves& operator=(const CoonsTemporaryCurves&) = delete;

  // C1 and C2 from the forms of iMF1, C3 and C4 from those of iMF2; made one by one so that those made
  // before a failure go too.
  void Make(const KORFrFNurbsMultiForm& iMF1, const KORFrFNurbsMultiForm& iMF2)
  {
    const KORFrFNurbsMultiForm* sources[] = {&iMF1, &iMF1, &iMF2, &iMF2};
    for (size_t k = 0; k < _curves.size(); ++k)
      _curves[k] = sources[k]->ConvertToNthNurbsCurve(_factory, static_cast<int>(k % 2));
  }

  // Pole iRank (from 1) of curve iCurve (C1 to C4 from 1).
  KORMathPoint Pole(long iCurve, long iRank) const
  {
    KORMathPoint pole;
    _curves[static_cast<size_t>(iCurve - 1)]->GetOneControlPoint(iRank, pole);
    return pole;
  }

private:
  KORGeoFactory* _factory;
  std::array<KORNurbsCurve*, 4> _curves{};
};

void CoonsRequireCubicBezier(const KORFrFNurbsMultiForm& iBoundaries)
{
  if (iBoundaries.GetKnotVector()->GetDegree() != 3)
  {
    KORFrFOpeInputError error(0x20005);
    error.SetParameters(2, 3, 3);
    error.Throw(__FILE__, __LINE__);
  }
  // The 4 x 4 grid has room for single-arc boundaries only.
  if (iBoundaries.GetNumberOfCPsByForm() != 4)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
}
} // namespace

KORNurbsSurface* CoonsFilling(KORGeoFactory* iFactory, KORFrFNurbsMultiForm* iMF1, KORFrFNurbsMultiForm* iMF2)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CoonsFilling", "KORGeoFactory");
  KORFrFRequireCoonsStrip(iMF1, "CoonsFilling");
  KORFrFRequireCoonsStrip(iMF2, "CoonsFilling");
  CoonsRequireCubicBezier(*iMF1);
  CoonsRequireCubicBezier(*iMF2);

  CoonsTemporaryCurves curves(iFactory);
  curves.Make(*iMF1, *iMF2);
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
  {
    grid.SetPoint(curves.Pole(1, i + 1), i, 0);
    grid.SetPoint(curves.Pole(2, i + 1), i, 3);
  }
  const double resolution = iFactory->GetResolution(KORResolutionC0);
  auto meets = [&](const KORMathPoint& iA, const KORMathPoint& iB) {
    return iA.SquareDistanceTo(iB) < resolution * resolution;
  };
  // A boundary all in one point bounds nothing.
  const KORMathPoint origin = curves.Pole(1, 1);
  bool collapsed = true;
  for (long curve = 1; curve <= 4 && collapsed; ++curve)
    for (long rank = 1; rank <= 4 && collapsed; ++rank)
      collapsed = meets(curves.Pole(curve, rank), origin);
  if (collapsed)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  // Where C3 starts tells which u side it is and which way it runs; C4 runs the same way on the other.
  struct Corner
  {
    long sideOfC3;  // 0 or 3
    bool fromVHigh; // C3 runs from v1 to v0
  };
  // C3 starting at the first pole of C1, of C2, at the last pole of C1, of C2.
  const Corner corners[] = {{0, false}, {0, true}, {3, false}, {3, true}};
  // Both ends of C3 and of C4 must sit on the corners of the first pair: strips that do not meet are
  // refused rather than patched over.
  auto closes = [&](const Corner& iCorner) {
    const long start = iCorner.fromVHigh ? 3 : 0, end = 3 - start, other = 3 - iCorner.sideOfC3;
    return meets(curves.Pole(3, 1), grid.GetPoint(iCorner.sideOfC3, start)) &&
           meets(curves.Pole(3, 4), grid.GetPoint(iCorner.sideOfC3, end)) &&
           meets(curves.Pole(4, 1), grid.GetPoint(other, start)) && meets(curves.Pole(4, 4), grid.GetPoint(other, end));
  };
  const Corner* found = nullptr;
  for (const Corner& corner : corners)
    if (closes(corner))
      found = &corner;
  if (!found)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  const long otherSide = 3 - found->sideOfC3;
  for (const long j : {1L, 2L})
  {
    const long rank = found->fromVHigh ? 4 - j : j + 1;
    grid.SetPoint(curves.Pole(3, rank), found->sideOfC3, j);
    grid.SetPoint(curves.Pole(4, rank), otherSide, j);
  }

  // Zero twist at every corner.
  auto at = [&](long i, long j) { return grid.GetPoint(i, j); };
  grid.SetPoint(at(1, 0) + (at(0, 1) - at(0, 0)), 1, 1);
  grid.SetPoint(at(2, 0) + (at(3, 1) - at(3, 0)), 2, 1);
  grid.SetPoint(at(0, 2) + (at(1, 3) - at(0, 3)), 1, 2);
  grid.SetPoint(at(2, 3) + (at(3, 2) - at(3, 3)), 2, 2);

  const double weights[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  return iFactory->CreateNurbsSurface(*iMF1->GetKnotVector(), *iMF2->GetKnotVector(), 0, grid, weights,
                                      KORParameterizationPolygonLength);
}
