#include "Fill/KORFillSurfaceMk2.h"

#include "KORCartesianPoint.h"
#include "KORExtractTool.h"
#include "Fill/KORFillCentre.h"
#include "Fill/KORFillTriangle.h"
#include "KORFrFCoons.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"

#include <algorithm>
#include <cmath>

namespace
{
KORMathVector TriangleUnit(const KORMathVector& iV)
{
  const double norm = iV.Norm();
  return norm > 0.0 ? iV / norm : KORMathVector(0, 0, 0);
}

double TriangleSquareSine(const KORMathVector& iV, const KORMathVector& iW)
{
  const double product = iV.SquareNorm() * iW.SquareNorm();
  return product > 0.0 ? (iV ^ iW).SquareNorm() / product : 0.0;
}

// Points and lines of control polygons shown while a triangular run lasts, removed with it.
class TrianglePolygons
{
public:
  explicit TrianglePolygons(KORGeoFactory* iFactory) : _factory(iFactory) {}
  ~TrianglePolygons()
  {
    for (KORLine* line : _lines)
      _factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
    for (KORCartesianPoint* point : _points)
      _factory->Remove(point, KORITOVContainer::KORRemoveObjectOnly);
  }
  TrianglePolygons(const TrianglePolygons&) = delete;
  TrianglePolygons& operator=(const TrianglePolygons&) = delete;

  void Show(const KORFrFNurbsMultiForm& iComb)
  {
    KORCartesianPoint** points = nullptr;
    KORLine** lines = nullptr;
    long pointCount = 0, lineCount = 0;
    iComb.VisuPoles(_factory, points, pointCount, lines, lineCount);
    _points.insert(_points.end(), points, points + pointCount);
    for (long k = 0; k < lineCount; ++k)
      if (lines[k])
        _lines.push_back(lines[k]);
    delete[] points;
    delete[] lines;
  }

private:
  KORGeoFactory* _factory;
  std::vector<KORCartesianPoint*> _points;
  std::vector<KORLine*> _lines;
};

// Two-form comb of Bezier poles given boundary pole, row pole, boundary pole, ...
KORFrFNurbsMultiForm TriangleComb(const std::vector<KORMathPoint>& iInterleaved)
{
  const KORMathSetOfPoints points(static_cast<long>(iInterleaved.size()), iInterleaved.data());
  return KORFrFNurbsMultiForm(&points, static_cast<long>(iInterleaved.size() / 2), 2);
}
} // namespace

KORFrFNurbsBipar* Filling3Sides(KORFrFNurbsMultiForm** iCombs)
{
  KORFrFNurbsMultiForm* c0 = iCombs[0];
  KORFrFNurbsMultiForm* c1 = iCombs[1];
  KORFrFNurbsMultiForm* c2 = iCombs[2];
  const KORMathPoint apex = c2->GetOneControlPoint(1, 1);
  KORMathVector second, twist, endTangent, startTangent, cross;
  KORExtractTool::ComputeData(c1, 0, second, twist, endTangent, cross);
  KORExtractTool::ComputeData(c2, 1, second, twist, startTangent, cross);
  KORFrFNurbsMultiForm collapsed =
    TriangleComb({apex, apex - endTangent / 3.0, apex, apex + startTangent / 3.0});
  collapsed.IncreaseDegree(2);
  const long n1 = c1->GetNumberOfCPsByForm();
  const KORMathVector endCross = c1->GetOneControlPoint(n1 - 1, 2) - c1->GetOneControlPoint(n1 - 1, 1);
  const KORMathVector startCross = c2->GetOneControlPoint(2, 2) - c2->GetOneControlPoint(2, 1);
  collapsed.SetOneControlPoint(2, 2, collapsed.GetOneControlPoint(1, 2) + endCross);
  collapsed.SetOneControlPoint(3, 2, collapsed.GetOneControlPoint(4, 2) + startCross);
  KORFrFNurbsMultiForm* loop[4] = {c0, c1, &collapsed, c2};
  KORExtractTool::NBordersCase(loop, 4, 1.0 / 3.0, 1, 1, 1, nullptr);
  return ComputeCoonsBipar(c0, c1, &collapsed, c2);
}

void KORFillSurfaceMk2::RunTriangularPatch()
{
  std::vector<Comb> combs = LoopCombs();
  std::vector<double> cuts(3 * combs.size());
  for (size_t i = 0; i < combs.size(); ++i)
    CalculPointCoupure(&combs[i], &cuts[3 * i]);
  ReglagePeignes(static_cast<long>(combs.size()), combs.data(), cuts.data());
  const auto patches = TriangularPatchCreation(static_cast<long>(combs.size()), combs.data());
  StorePatches(patches, false);
  _lastRunTriangular = true;
}

std::vector<std::unique_ptr<KORFrFNurbsBipar>> KORFillSurfaceMk2::TriangularPatchCreation(long iCount, Comb* iCombs)
{
  const size_t k = static_cast<size_t>(iCount);
  std::vector<KORMathPoint> pairs(2 * k);
  std::vector<KORMathVector> directions(k);
  KORMathVector normals(0, 0, 0);
  for (size_t j = 0; j < k; ++j)
  {
    const Comb& before = iCombs[j];
    const Comb& after = iCombs[(j + 1) % k];
    const long n = before.GetNumberOfCPsByForm();
    const KORMathVector e = before.GetOneControlPoint(n, 1) - before.GetOneControlPoint(n - 1, 1);
    const KORMathVector s = after.GetOneControlPoint(2, 1) - after.GetOneControlPoint(1, 1);
    const KORMathPoint corner = 0.5 * (before.GetOneControlPoint(n, 1) + after.GetOneControlPoint(1, 1));
    const KORMathVector inward = _barycentre - corner;
    KORMathVector normal = e ^ s;
    KORMathVector bisector;
    if (normal.SquareNorm() > KORSquareEpsg * e.SquareNorm() * s.SquareNorm())
    {
      normal = TriangleUnit(normal);
      bisector = TriangleUnit(normal ^ (e + s));
    }
    else
    {
      // Sides in line: the inward direction across them; a loop folding back on itself has none.
      KORMathVector along, across;
      inward.OrthoComponents(TriangleUnit(e + s), along, across);
      if (across.Norm() <= KORSqrtEpsg * inward.Norm() || (e + s).SquareNorm() <= KORSquareEpsg)
        KORFrFRaise(0x20004, __FILE__, __LINE__);
      bisector = TriangleUnit(across);
      normal = TriangleUnit((e + s) ^ bisector);
    }
    normals += normal;
    if (inward * bisector < 0.0)
      bisector = -bisector;
    directions[j] = TriangleUnit(normal ^ bisector);
    const double factor = (0.6 + TriangleSquareSine(inward, bisector)) * _tangency[j % _tangency.size()];
    pairs[2 * j] = corner;
    pairs[2 * j + 1] = corner + factor * inward.Norm() / 4.0 * bisector;
  }
  std::vector<KORMathPoint> model(8 * k);
  CentreModel(iCount, pairs.data(), model.data());

  std::vector<KORMathPoint> inner{model[0]};
  for (size_t j = 0; j < k; ++j)
    inner.push_back(model[8 * j + 2]);
  const KORMathSetOfPoints set(static_cast<long>(inner.size()), inner.data());
  KORMathPoint origin;
  KORMathVector first, second, third;
  if (set.GetAffineSpace(origin, first, second, third) != 2)
    KORFrFRaise(0x20004, __FILE__, __LINE__);
  KORMathVector plane = TriangleUnit(first ^ second);
  if (plane * normals < 0.0)
    plane = -plane;

  std::vector<Comb> innerCombs;
  for (size_t j = 0; j < k; ++j)
  {
    const KORMathPoint* m = &model[8 * j];
    const KORMathPoint boundary[5] = {pairs[2 * j], pairs[2 * j + 1], m[4], m[2], m[0]};
    const KORMathVector towardCentre = TriangleUnit(plane ^ (m[0] - m[2]));
    std::vector<KORMathPoint> poles;
    for (int p = 0; p < 5; ++p)
    {
      const double g = p / 4.0;
      poles.push_back(boundary[p]);
      poles.push_back(boundary[p] + TriangleUnit((1.0 - g) * directions[j] + g * towardCentre));
    }
    innerCombs.push_back(TriangleComb(poles));
  }

  TrianglePolygons polygons(Temporaries());
  std::vector<std::unique_ptr<KORFrFNurbsBipar>> patches;
  for (size_t j = 0; j < k; ++j)
  {
    Comb side(iCombs[j]);
    Comb out(innerCombs[j]);
    Comb back(innerCombs[(j + k - 1) % k]);
    KORExtractTool::RescaleComb(&back, -1.0);
    back.Invert();
    KORFrFNurbsMultiForm* loop[3] = {&side, &out, &back};
    patches.emplace_back(Filling3Sides(loop));
    for (const Comb* shown : {&side, &out, &back})
      polygons.Show(*shown);
  }
  return patches;
}

std::vector<KORFillSurfaceMk2::CombPtr> KORFillSurfaceMk2::BordsC11(long iCount, const Comb* iCombs) const
{
  std::vector<double> data;
  std::vector<CombPtr> result = CalculBordsC11(iCount, iCombs, &data);
  if (data.empty())
    return result;
  result.clear();
  return CalculBordsC11(iCount, iCombs, &data);
}

std::vector<KORFillSurfaceMk2::CombPtr> KORFillSurfaceMk2::CalculBordsC11(long iCount, const Comb* iCombs,
                                                                          std::vector<double>* ioData) const
{
  // Corner data are not produced by this computation: a second pass would give the same combs.
  if (ioData)
    ioData->clear();
  std::vector<CombPtr> result;
  for (long i = 0; i < iCount; ++i)
    result.push_back(KORFillTriangle::C11Comb(iCombs[i]));
  for (long i = 0; i < iCount; ++i)
    if (VerifPeigne(result[static_cast<size_t>(i)].get()) > VerifPeigne(&iCombs[i]))
      result[static_cast<size_t>(i)] = std::make_unique<Comb>(iCombs[i]);
  return result;
}
