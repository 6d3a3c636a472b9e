#include "Support/FrFTestGeometry.h"
#include "FrFTestTools.h"

#include "KORCartesianPoint.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A cubic on [0, 4] with inner knots of multiplicities 1, 2 and 3.
const KORSplineData kMixed{3,
                           {0, 1, 2, 3, 4},
                           {4, 1, 2, 3, 4},
                           1,
                           {{0, 0, 0}, {1, 2, 0}, {2, 3, 1}, {3, 1, 0}, {4, 0, 2}, {5, 1, 1}, {6, 2, 0}, {7, 0, 0},
                            {8, 1, 1}, {9, 0, 0}}};

std::vector<double> KnotValues(const KORKnotVector& iKnotVector)
{
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  return std::vector<double>(knots, knots + iKnotVector.GetNumberOfKnots());
}

// Three cubic Bezier forms, the second raised and bent.
KORFrFNurbsMultiForm Sections()
{
  KORSplineData data{3, {0, 1}, {4, 4}, 3, {}};
  for (int pole = 0; pole < 4; ++pole)
    for (int form = 0; form < 3; ++form)
      data.poles.push_back({static_cast<double>(pole), form == 1 ? 0.5 * pole : 0.0, 2.0 * form});
  return KORFrFNurbsMultiForm(*data.Build());
}
} // namespace

TEST(KORFrFNurbsGeometry, BrokenPiecesJoinBackIntoTheForm)
{
  KORFrFNurbsMultiForm form(*kMixed.Build());
  long count = 2;
  long indices[] = {1, 3};
  double start = 0.0;
  double end = 4.0;
  KORFrFNurbsMultiForm* pieces[3] = {};
  form.Break(count, indices, start, end, pieces);
  ASSERT_EQ(count, 2);
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> owned(pieces, pieces + 3);
  EXPECT_EQ(KnotValues(*pieces[0]->GetKnotVector()), (std::vector<double>{0, 1}));
  EXPECT_EQ(KnotValues(*pieces[1]->GetKnotVector()), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(KnotValues(*pieces[2]->GetKnotVector()), (std::vector<double>{3, 4}));
  for (int k = 0; k < 2; ++k)
    FrFExpectNear(FrFPointOf(pieces[k]->GetOneControlPoint(pieces[k]->GetNumberOfCPsByForm(), 1)),
                  FrFPointOf(pieces[k + 1]->GetOneControlPoint(1, 1)), 0.0, "junction");
  KORFrFNurbsMultiForm joined(pieces, 3, 1e-12);
  FrFExpectSameShape(joined, *kMixed.Build(), 0.0, 4.0, 1e-12);
  // The multi-form broken is left as it was.
  EXPECT_EQ(form.GetNumberOfCPsByForm(), 10);

  // Within [0.5, 3.5] the pieces cover that range only; with no cut the form is its own piece.
  count = 1;
  long middle[] = {2};
  start = 0.5;
  end = 3.5;
  form.Break(count, middle, start, end, pieces);
  ASSERT_EQ(count, 1);
  owned.clear();
  owned.emplace_back(pieces[0]);
  owned.emplace_back(pieces[1]);
  EXPECT_EQ(KnotValues(*pieces[0]->GetKnotVector()), (std::vector<double>{0.5, 1, 2}));
  EXPECT_EQ(KnotValues(*pieces[1]->GetKnotVector()), (std::vector<double>{2, 3, 3.5}));
  FrFExpectSameShape(*pieces[1], form, 2.0, 3.5, 1e-12);
  count = 0;
  form.Break(count, nullptr, start, end, pieces);
  EXPECT_EQ(pieces[0], &form);
  long outOfRange[] = {4};
  count = 1;
  KORExpectInternalRefusal([&] { form.Break(count, outOfRange, start, end, pieces); }, "KORFrFNurbsMultiForm");
}

TEST(KORFrFNurbsGeometry, CurvesCutWhereTheContinuityIsLow)
{
  FrFTestFactory factory;
  KORFrFNurbsMultiForm form(*kMixed.Build());
  // Below C1 only at the triple knot: two curves sharing their junction pole.
  long order = 1;
  double start = 0.0;
  double end = 4.0;
  long count = 0;
  KORNurbsCurve** curves = nullptr;
  form.KORTransfertCnCurve(&factory, order, start, end, count, curves);
  ASSERT_EQ(count, 2);
  const FrFTestNurbsCurve& first = *factory.CurveOf(curves[0]);
  const FrFTestNurbsCurve& second = *factory.CurveOf(curves[1]);
  FrFExpectNear(FrFPointOf(first.poles.back()), FrFPointOf(second.poles.front()), 0.0);
  FrFExpectSameShape(*first.Form(), form, 0.0, 3.0, 1e-12);
  FrFExpectSameShape(*second.Form(), form, 3.0, 4.0, 1e-12);
  delete[] curves;

  // Below C2 at the double and the triple knot: three curves; a C2 form gives one.
  std::unique_ptr<KORNurbsCurve*[]> c2(form.ConvertToC2NurbsCurves(&factory, count, 0.0));
  EXPECT_EQ(count, 3);
  FrFExpectSameShape(*factory.CurveOf(c2[1])->Form(), form, 2.0, 3.0, 1e-12);
  KORFrFNurbsMultiForm smooth(*FrFBezier({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}}).Build());
  std::unique_ptr<KORNurbsCurve*[]> one(smooth.ConvertToC2NurbsCurves(&factory, count, 0.0));
  EXPECT_EQ(count, 1);

  // A short piece at the end of the limits is absorbed: the curve before it ends at its end.
  const KORSplineData bent{2, {0, 1, 2}, {3, 2, 3}, 1, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}}};
  KORFrFNurbsMultiForm limited(*bent.Build());
  limited.SetLimits(0.0, 1.01);
  std::unique_ptr<KORNurbsCurve*[]> absorbed(limited.ConvertToC2NurbsCurves(&factory, count, 0.5));
  ASSERT_EQ(count, 1);
  const FrFTestNurbsCurve& longCurve = *factory.CurveOf(absorbed[0]);
  ASSERT_EQ(longCurve.poles.size(), 3u);
  FrFExpectNear(FrFPointOf(longCurve.poles.back()), {4, 0, 0}, 0.0);
  KORNurbsCurve* single = nullptr;
  KORExpectInternalRefusal([&] { Sections().CreateCurve(&factory, single); }, "KORFrFNurbsMultiForm");
}

TEST(KORFrFNurbsGeometry, MultiFormsFromCurvesAndBackIntoThem)
{
  FrFTestFactory factory;
  const KORFrFNurbsMultiForm form(*kMixed.Build());
  KORNurbsCurve* curve = nullptr;
  form.CreateCurve(&factory, curve);
  KORFrFNurbsMultiForm shifted(*kMixed.Build());
  shifted.SetIndexOffset(2);
  shifted.ExtrapolANurbsCurve(curve);
  const FrFTestNurbsCurve& curveData = *factory.CurveOf(curve);
  EXPECT_EQ(curveData.extrapolations, 1);
  EXPECT_EQ(curveData.knotVector->GetIndexOffset(), 2);

  const KORNurbsCurve* curves[] = {curve, curve};
  const KORFrFNurbsMultiForm twice(curves, 2);
  EXPECT_EQ(twice.GetNumberOfForms(), 2);
  EXPECT_EQ(twice.GetIndexOffset(), 2);
  EXPECT_EQ(twice.GetKnotVector()->GetIndexOffset(), 0);
  FrFExpectNear(FrFPointAt(twice, 2, 2.5), FrFPointAt(form, 1, 2.5), 1e-13);
  KORNurbsCurve* bezier = nullptr;
  KORFrFNurbsMultiForm(*FrFBezier({{0, 0, 0}, {1, 0, 0}}).Build()).CreateCurve(&factory, bezier);
  const KORNurbsCurve* mismatched[] = {curve, bezier};
  KORExpectInternalRefusal([&] { KORFrFNurbsMultiForm(mismatched, 2); }, "KORFrFNurbsMultiForm");
}

TEST(KORFrFNurbsGeometry, SurfacesThroughTheFormsTakenAsSections)
{
  FrFTestFactory factory;
  KORFrFNurbsMultiForm sections = Sections();
  KORNurbsSurface* surface = sections.InterpolToNurbsSurface(&factory, nullptr, nullptr);
  ASSERT_NE(surface, nullptr);
  const FrFTestNurbsSurface& cubic = *factory.SurfaceOf(surface);
  EXPECT_EQ(cubic.knotsU->GetDegree(), 3);
  ASSERT_EQ(cubic.knotsU->GetNumberOfKnots(), 3);
  EXPECT_EQ(cubic.knotsU->GetKnotMultiplicity(2), 1);
  // The isoparametric curve at each cross knot has that form's poles as its polygon.
  const std::vector<double> parameters = KnotValues(*cubic.knotsU);
  const auto columns = cubic.FormsAlongU();
  for (long form = 0; form < 3; ++form)
    for (long pole = 1; pole <= 4; ++pole)
      FrFExpectNear(FrFPointAt(*columns, pole, parameters[static_cast<size_t>(form)]),
                    FrFPointOf(sections.GetOneControlPoint(pole, form + 1)), 1e-12);
  KORKnotVector twoKnots(3);
  KORExpectInternalRefusal([&] { sections.InterpolToNurbsSurface(&factory, &twoKnots, nullptr); },
                           "KORFrFNurbsMultiForm");

  // The quintic surface goes through the forms at the given parameters.
  KORMathSetOfPointsND parameterSet(1);
  KORMathSetOfPointsND first(12);
  KORMathSetOfPointsND second(12);
  const std::vector<double> zero(12, 0.0);
  for (const double parameter : {0.0, 1.0, 3.0})
  {
    parameterSet.AddPoint(&parameter);
    first.AddPoint(zero.data());
    second.AddPoint(zero.data());
  }
  KORMathSetOfPointsND* parameterPointer = &parameterSet;
  KORMathSetOfPointsND* firstPointer = &first;
  KORMathSetOfPointsND* secondPointer = &second;
  KORNurbsSurface* quintic =
    sections.QuinticInterpolToNurbsSurface(&factory, parameterPointer, firstPointer, secondPointer, nullptr, 3);
  ASSERT_NE(quintic, nullptr);
  const FrFTestNurbsSurface& quinticData = *factory.SurfaceOf(quintic);
  EXPECT_EQ(quinticData.knotsU->GetDegree(), 5);
  EXPECT_EQ(KnotValues(*quinticData.knotsU), (std::vector<double>{0, 1, 3}));
  const auto quinticColumns = quinticData.FormsAlongU();
  for (long form = 0; form < 3; ++form)
    for (long pole = 1; pole <= 4; ++pole)
      FrFExpectNear(FrFPointAt(*quinticColumns, pole, form == 2 ? 3.0 : form),
                    FrFPointOf(sections.GetOneControlPoint(pole, form + 1)), 1e-10);

  // Sections in one place make no surface.
  KORSplineData same{1, {0, 1}, {2, 2}, 3, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}};
  KORFrFNurbsMultiForm coincident(*same.Build());
  KORMathSetOfPointsND smallFirst(6);
  KORMathSetOfPointsND smallSecond(6);
  for (int k = 0; k < 3; ++k)
  {
    smallFirst.AddPoint(zero.data());
    smallSecond.AddPoint(zero.data());
  }
  firstPointer = &smallFirst;
  secondPointer = &smallSecond;
  const size_t made = factory.surfaces.size();
  EXPECT_EQ(coincident.QuinticInterpolToNurbsSurface(&factory, parameterPointer, firstPointer, secondPointer, nullptr, 3),
            nullptr);
  EXPECT_EQ(factory.surfaces.size(), made);
}

// The quintic surface with sets left null: the missing data come from the sections. Poles moving along
// cubics of the cross parameter (tilted, off the origin) are kept exactly, at the given parameters, with
// or without first derivatives; without parameters the surface still goes through every form, at the
// chord-length parameters its cross knots carry.
TEST(KORFrFNurbsGeometry, QuinticSurfaceMakesTheSetsLeftNull)
{
  FrFTestFactory factory;
  const std::vector<double> at = {0.3, 1.1, 2.0, 3.4};
  const double a[3][3] = {{1.2, -0.7, 3.1}, {2.0, 0.4, 2.2}, {3.1, -0.2, 1.6}};
  const double b[3][3] = {{0.5, 1.0, -0.3}, {0.2, 0.8, 0.4}, {-0.4, 1.1, 0.1}};
  const double c[3][3] = {{0.1, -0.2, 0.05}, {-0.15, 0.1, 0.2}, {0.3, 0.05, -0.1}};
  const double d[3][3] = {{0.02, 0.03, -0.04}, {-0.05, 0.01, 0.02}, {0.03, -0.02, 0.01}};
  const auto pole = [&](int iPole, double iU, int iOrder) {
    FrFPoint point{};
    for (int k = 0; k < 3; ++k)
    {
      const double value[3] = {a[iPole][k] + iU * (b[iPole][k] + iU * (c[iPole][k] + iU * d[iPole][k])),
                               b[iPole][k] + iU * (2 * c[iPole][k] + 3 * iU * d[iPole][k]),
                               2 * c[iPole][k] + 6 * iU * d[iPole][k]};
      point[static_cast<size_t>(k)] = value[iOrder];
    }
    return point;
  };
  KORSplineData data{2, {0, 1}, {3, 3}, static_cast<long>(at.size()), {}};
  for (int j = 0; j < 3; ++j)
    for (const double u : at)
    {
      const FrFPoint p = pole(j, u, 0);
      data.poles.push_back({p[0], p[1], p[2]});
    }
  KORFrFNurbsMultiForm sections(*data.Build());
  KORMathSetOfPointsND parameterSet(1);
  KORMathSetOfPointsND firstSet(9);
  for (const double u : at)
  {
    parameterSet.AddPoint(&u);
    std::vector<double> row;
    for (int j = 0; j < 3; ++j)
      for (const double value : pole(j, u, 1))
        row.push_back(value);
    firstSet.AddPoint(row.data());
  }
  struct Case
  {
    const char* what;
    KORMathSetOfPointsND* parameters;
    KORMathSetOfPointsND* first;
  };
  const Case cases[] = {{"parameters and first derivatives", &parameterSet, &firstSet},
                        {"parameters only", &parameterSet, nullptr},
                        {"first derivatives only", nullptr, &firstSet},
                        {"nothing", nullptr, nullptr}};
  for (const Case& one : cases)
  {
    SCOPED_TRACE(one.what);
    KORMathSetOfPointsND* parameters = one.parameters;
    KORMathSetOfPointsND* first = one.first;
    KORMathSetOfPointsND* second = nullptr;
    KORNurbsSurface* surface = sections.QuinticInterpolToNurbsSurface(&factory, parameters, first, second, nullptr, 3);
    ASSERT_NE(surface, nullptr);
    const FrFTestNurbsSurface& data5 = *factory.SurfaceOf(surface);
    EXPECT_EQ(data5.knotsU->GetDegree(), 5);
    const std::vector<double> knots = KnotValues(*data5.knotsU);
    ASSERT_EQ(knots.size(), at.size());
    const auto columns = data5.FormsAlongU();
    for (size_t k = 0; k < at.size(); ++k)
      for (int j = 0; j < 3; ++j)
        FrFExpectNear(FrFPointAt(*columns, j + 1, knots[k]), pole(j, at[k], 0), 1e-10);
    if (!one.parameters)
      continue;
    EXPECT_EQ(knots, at);
    for (int i = 0; i <= 200; ++i)
    {
      const double u = at.front() + (at.back() - at.front()) * i / 200.0;
      for (int j = 0; j < 3; ++j)
        FrFExpectNear(FrFPointAt(*columns, j + 1, u), pole(j, u, 0), 1e-9);
    }
  }
}

TEST(KORFrFNurbsGeometry, DisplayOfPolesAndPolygons)
{
  FrFTestFactory factory;
  // Two forms of three poles, the last two poles of the first form in one place.
  const KORSplineData data{2, {0, 1}, {3, 3}, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {2, 1, 0}}};
  const KORFrFNurbsMultiForm form(*data.Build());
  KORCartesianPoint** points = nullptr;
  long pointCount = 0;
  KORLine** lines = nullptr;
  long lineCount = 0;
  form.VisuPoles(&factory, points, pointCount, lines, lineCount);
  EXPECT_EQ(pointCount, 6);
  // 2PF - P - F = 7 places, one of them two coincident poles.
  EXPECT_EQ(lineCount, 6);
  EXPECT_EQ(factory.linesMade, 6);
  form.VisuPoles(&factory, points, pointCount, lines, lineCount);
  EXPECT_EQ(factory.removed, 12);
  EXPECT_EQ(factory.pointsMade, 12);
  delete[] points;
  delete[] lines;
}
