#include "Support/FrFTestGeometry.h"
#include "FrFTestTools.h"

#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsSurface.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Point of a surface form at (u, v): the columns evaluated at u give the poles of the curve in v.
FrFPoint SurfacePoint(const KORMathNurbsBipar& iForm, double iU, double iV)
{
  const KORMathNurbsMultiForm columns(&iForm, 1);
  std::vector<KORMathPoint> row;
  for (long j = 1; j <= columns.GetNumberOfForms(); ++j)
  {
    const FrFPoint point = FrFPointAt(columns, j, iU);
    row.emplace_back(point[0], point[1], point[2]);
  }
  KORMathNurbsMultiForm curve;
  curve.Set(row.data(), 0, iForm.GetKnotVectorV(), 3, 1, nullptr);
  return FrFPointAt(curve, 1, iV);
}

std::vector<KORMathPoint> Grid(int iRows, int iColumns)
{
  std::vector<KORMathPoint> grid;
  for (int i = 0; i < iRows; ++i)
    for (int j = 0; j < iColumns; ++j)
      grid.emplace_back(i, j, 0.5 * i * j - 0.1 * j * j);
  return grid;
}
} // namespace

TEST(KORFrFNurbsBipar, BezierPatchRowsAndColumns)
{
  const std::vector<KORMathPoint> grid = Grid(3, 2);
  const KORMathSetOfPoints poles(6, grid.data());
  const KORFrFNurbsBipar patch(&poles, 3L, 2L);
  EXPECT_EQ(patch.GetDegreeU(), 2);
  EXPECT_EQ(patch.GetDegreeV(), 1);
  FrFExpectNear(SurfacePoint(patch, 1.0, 1.0), FrFPointOf(grid[5]), 1e-15);

  // u ranks 3, 2, 1, each in decreasing v; then v ranks 1 to 2, each in increasing u.
  KORMathPoint columns[6];
  patch.GetColumnV(3, 1, columns, -1);
  const int columnOrder[] = {5, 4, 3, 2, 1, 0};
  for (int k = 0; k < 6; ++k)
    FrFExpectNear(FrFPointOf(columns[k]), FrFPointOf(grid[static_cast<size_t>(columnOrder[k])]), 0.0);
  KORMathPoint rows[6];
  patch.GetRowsU(1, 2, rows, 1);
  const int rowOrder[] = {0, 2, 4, 1, 3, 5};
  for (int k = 0; k < 6; ++k)
    FrFExpectNear(FrFPointOf(rows[k]), FrFPointOf(grid[static_cast<size_t>(rowOrder[k])]), 0.0);
  KORExpectInternalRefusal([&] { patch.GetColumnV(4, 1, columns, 1); }, "KORFrFNurbsBipar");
}

TEST(KORFrFNurbsBipar, PolynomialPatchesReproduceTheirPolynomials)
{
  // Two by one bilinear-in-v, quadratic-in-u patches of x = u + a, y = v, z = u^2 v (local u, v).
  const long degreeU = 2;
  const long degreeV = 1;
  std::vector<double> coefficients;
  for (int patch = 0; patch < 2; ++patch)
  {
    // Coefficient of u^a v^b at b x (degreeU + 1) + a.
    const double x[6] = {static_cast<double>(patch), 1, 0, 0, 0, 0};
    const double y[6] = {0, 0, 0, 1, 0, 0};
    const double z[6] = {0, 0, 0, patch == 0 ? 0.0 : 1.0, patch == 0 ? 0.0 : 2.0, 1};
    coefficients.insert(coefficients.end(), x, x + 6);
    coefficients.insert(coefficients.end(), y, y + 6);
    coefficients.insert(coefficients.end(), z, z + 6);
  }
  const KORFrFNurbsBipar form(2, 1, degreeU, degreeV, coefficients.data());
  for (const double u : {0.0, 0.3, 0.9})
    for (const double v : {0.0, 0.6, 1.0})
    {
      FrFExpectNear(SurfacePoint(form, u, v), {u, v, u * u * v}, 1e-12);
      // Second patch in the local u - 1: z = (u - 1)^2 v + 2 (u - 1) v + v = u^2 v.
      FrFExpectNear(SurfacePoint(form, 1.0 + u, v), {1 + u, v, (1 + u) * (1 + u) * v}, 1e-12);
    }
}

TEST(KORFrFNurbsBipar, StacksAndRowsOfMultiForms)
{
  // Two multi-forms of two forms each, the second of another degree: stacked along u on one span.
  const KORSplineData linear{1, {0, 1}, {2, 2}, 2, {{0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}}};
  const KORSplineData quadratic{2, {0, 1}, {3, 3}, 2, {{0, 2, 0}, {0, 3, 0}, {1, 2, 1}, {1, 3, 1}, {2, 2, 0}, {2, 3, 0}}};
  KORMathNurbsMultiForm stack[] = {*linear.Build(), *quadratic.Build()};
  const KORFrFNurbsBipar stacked(stack, 2, 1);
  EXPECT_EQ(stacked.GetNumberOfCPsU(), 4);
  EXPECT_EQ(stacked.GetDegreeU(), 3);
  EXPECT_EQ(stacked.GetNumberOfCPsV(), 3);
  EXPECT_EQ(stack[0].GetKnotVector()->GetDegree(), 2);
  // Row i of the grid is form i, homogenised: the raised line keeps its shape.
  for (long j = 1; j <= 3; ++j)
    FrFExpectNear(FrFPointOf(*stacked.GetOneControlPoint(2, j)), FrFPointOf(stack[0].GetOneControlPoint(j, 2)), 0.0);
  FrFExpectSameShape(stack[0], *linear.Build(), 0.0, 1.0, 1e-14);

  // The forms as rows across a cross knot vector: its pole count must be the form count.
  const KORKnotVector cross(1, 0, 1, 0.0, 1.0, 0);
  const auto forms = quadratic.Build();
  const KORFrFNurbsBipar rows(*forms, cross, 2);
  EXPECT_EQ(rows.GetNumberOfCPsU(), 2);
  EXPECT_EQ(rows.GetNumberOfCPsV(), 3);
  FrFExpectNear(FrFPointOf(*rows.GetOneControlPoint(2, 2)), {1, 3, 1}, 0.0);
  const KORKnotVector tooMany(1, 0, 2, 0.0, 1.0, 0);
  KORExpectInternalRefusal([&] { KORFrFNurbsBipar(*forms, tooMany, 2); }, "KORFrFNurbsBipar");
}

TEST(KORFrFNurbsBipar, CurvatureContinuousSurfacesComeUPieceByUPiece)
{
  const std::vector<KORMathPoint> grid = Grid(4, 4);
  const KORMathSetOfPoints poles(16, grid.data());
  KORFrFNurbsBipar smooth(&poles, 4L, 4L);
  FrFTestFactory factory;
  long count = 0;
  std::unique_ptr<KORNurbsSurface*[]> one(smooth.ConvertToC2NurbsSurfaces(&factory, count));
  EXPECT_EQ(count, 1);

  // A double knot in u cuts it in two, ordered by u, each piece the surface over its part.
  KORFrFNurbsBipar cut(smooth);
  cut.KnotInsertionU(0.25, 2);
  long countU = 0;
  long countV = 0;
  long cutsU[1] = {-1};
  std::unique_ptr<KORNurbsSurface*[]> two(
    cut.ConvertToC2NurbsSurfaces(&factory, countU, countV, KORParameterizationAsGiven, cutsU, nullptr));
  EXPECT_EQ(countU, 2);
  EXPECT_EQ(countV, 1);
  EXPECT_EQ(cutsU[0], 1);
  ASSERT_EQ(factory.surfaces.size(), 3u);
  const FrFTestNurbsSurface& first = *factory.SurfaceOf(two[0]);
  const FrFTestNurbsSurface& second = *factory.SurfaceOf(two[1]);
  const double* knots = nullptr;
  first.knotsU->GetKnots(knots);
  EXPECT_EQ(knots[1], 0.25);
  second.knotsU->GetKnots(knots);
  EXPECT_EQ(knots[0], 0.25);
  const KORFrFNurbsBipar secondForm(two[1], nullptr);
  FrFExpectNear(SurfacePoint(secondForm, 0.6, 0.3), SurfacePoint(smooth, 0.6, 0.3), 1e-12);

  // Mapped onto polygon lengths, each piece's u range is the length of its control polygon.
  KORFrFNurbsBipar mapped(cut);
  std::unique_ptr<KORNurbsSurface*[]> lengths(
    mapped.ConvertToC2NurbsSurfaces(&factory, countU, countV, KORParameterizationPolygonLength, nullptr, nullptr));
  mapped.GetKnotVectorU()->GetKnots(knots);
  const KORMathNurbsMultiForm columns(&cut, 1);
  EXPECT_NEAR(knots[1] - knots[0], columns.Get3DPolygonLength(0.0, 0.25, nullptr), 1e-12);
  EXPECT_NEAR(knots[2] - knots[1], columns.Get3DPolygonLength(0.25, 1.0, nullptr), 1e-12);

  // Without a cut, each range is the mean polygon length of the forms along its direction, to the bit
  // (a grid of other counts in u and v, so that rows and columns cannot be mixed up).
  const std::vector<KORMathPoint> wide = Grid(3, 5);
  const KORMathSetOfPoints widePoles(15, wide.data());
  const KORFrFNurbsBipar original(&widePoles, 3L, 5L);
  KORFrFNurbsBipar whole(original);
  std::unique_ptr<KORNurbsSurface*[]> single(
    whole.ConvertToC2NurbsSurfaces(&factory, countU, countV, KORParameterizationPolygonLength, nullptr, nullptr));
  EXPECT_EQ(countU * countV, 1);
  whole.GetKnotVectorU()->GetKnots(knots);
  EXPECT_EQ(knots[1], KORMathNurbsMultiForm(&original, 1).GetPolygonLength());
  whole.GetKnotVectorV()->GetKnots(knots);
  EXPECT_EQ(knots[1], KORMathNurbsMultiForm(&original, 2).GetPolygonLength());
}

TEST(KORFrFNurbsBipar, ControlNetLeavesAnEmptyPlaceBetweenCoincidentPoles)
{
  FrFTestFactory factory;
  const KORMathPoint grid[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}};
  const KORMathSetOfPoints poles(4, grid);
  const KORFrFNurbsBipar patch(&poles, 2L, 2L);
  KORCartesianPoint** points = nullptr;
  long pointCount = 0;
  KORLine** lines = nullptr;
  long lineCount = 0;
  patch.VisuPoles(&factory, points, pointCount, lines, lineCount);
  EXPECT_EQ(pointCount, 4);
  // Along v (0-1, 2-3), then along u (0-2, 1-3): the last pair coincides.
  ASSERT_EQ(lineCount, 4);
  EXPECT_NE(lines[2], nullptr);
  EXPECT_EQ(lines[3], nullptr);
  EXPECT_EQ(factory.linesMade, 3);
  patch.VisuPoles(&factory, points, pointCount, 1, 2);
  EXPECT_EQ(pointCount, 1);
  EXPECT_EQ(factory.removed, 4);
  delete[] points;
  delete[] lines;
}
