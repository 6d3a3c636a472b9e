#include "KORCartesianPoint.h"
#include "KORFrFCoons.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"
#include "Support/KORFrFTestStrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
// A Bezier patch of (nu - 1, nv - 1) degrees with poles off any simple pattern.
std::vector<std::vector<KORMathPoint>> CoonsPatchPoles(long iNbU, long iNbV)
{
  std::vector<std::vector<KORMathPoint>> poles(static_cast<size_t>(iNbU));
  for (long i = 0; i < iNbU; ++i)
    for (long j = 0; j < iNbV; ++j)
      poles[static_cast<size_t>(i)].emplace_back(i + 0.2 * std::sin(1.3 * j + i), j - 0.15 * std::cos(0.7 * i * j),
                                                 0.3 * std::sin(i + 2.1 * j));
  return poles;
}

// The four border strips of a pole grid, counter-clockwise from v = 0.
struct CoonsBorderStrips
{
  KORFrFNurbsMultiForm a, b, c, d;
};

CoonsBorderStrips CoonsStripsOf(const std::vector<std::vector<KORMathPoint>>& iPoles)
{
  const size_t nu = iPoles.size(), nv = iPoles[0].size();
  std::vector<KORMathPoint> a0, a1, b0, b1, c0, c1, d0, d1;
  for (size_t i = 0; i < nu; ++i)
  {
    a0.push_back(iPoles[i][0]);
    a1.push_back(iPoles[i][1]);
    c0.push_back(iPoles[nu - 1 - i][nv - 1]);
    c1.push_back(iPoles[nu - 1 - i][nv - 2]);
  }
  for (size_t j = 0; j < nv; ++j)
  {
    b0.push_back(iPoles[nu - 1][j]);
    b1.push_back(iPoles[nu - 2][j]);
    d0.push_back(iPoles[0][nv - 1 - j]);
    d1.push_back(iPoles[1][nv - 1 - j]);
  }
  return {KORFrFTestStrip(a0, a1), KORFrFTestStrip(b0, b1), KORFrFTestStrip(c0, c1), KORFrFTestStrip(d0, d1)};
}

void ExpectCoonsPole(const KORMathNurbsBipar& iForm, long iU, long iV, const KORMathPoint& iExpected)
{
  const KORMathPoint& pole = *iForm.GetOneControlPoint(iU, iV);
  EXPECT_LT(pole.DistanceTo(iExpected), 1e-12) << iU << ", " << iV;
}

KORMathPoint CoonsSurfacePole(const KORNurbsSurface* iSurface, long iU, long iV)
{
  KORMathPoint pole;
  iSurface->GetOneControlPoint(iU + 1, iV + 1, pole);
  return pole;
}

// Boundaries of a cubic filling: forms 0 and 1 of a two-form Bezier multiform.
KORFrFNurbsMultiForm CoonsPair(const std::vector<KORMathPoint>& iFirst, const std::vector<KORMathPoint>& iSecond)
{
  return KORFrFTestStrip(iFirst, iSecond);
}

std::vector<KORMathPoint> CoonsReversed(std::vector<KORMathPoint> iPoles)
{
  return {iPoles.rbegin(), iPoles.rend()};
}

// The four boundary curves of a 4 x 4 pole grid: C1 and C2 at v = 0 and v = 1, C3 and C4 at u = 0 and
// u = 1, all running with their parameters.
struct CoonsBoundaries
{
  std::vector<KORMathPoint> c1, c2, c3, c4;

  explicit CoonsBoundaries(const std::vector<std::vector<KORMathPoint>>& iPoles)
  {
    for (size_t k = 0; k < 4; ++k)
    {
      c1.push_back(iPoles[k][0]);
      c2.push_back(iPoles[k][3]);
      c3.push_back(iPoles[0][k]);
      c4.push_back(iPoles[3][k]);
    }
  }
};
} // namespace

TEST(KORFrFCoonsPatch, BorderStripsOfABicubicPatchGiveThePatchBack)
{
  const auto poles = CoonsPatchPoles(4, 4);
  CoonsBorderStrips strips = CoonsStripsOf(poles);
  const std::unique_ptr<KORFrFNurbsBipar> patch(ComputeCoonsBipar(&strips.a, &strips.b, &strips.c, &strips.d));
  ASSERT_EQ(patch->GetNumberOfCPsU(), 4);
  ASSERT_EQ(patch->GetNumberOfCPsV(), 4);
  EXPECT_EQ(patch->GetDegreeU(), 3);
  EXPECT_EQ(patch->GetDegreeV(), 3);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      ExpectCoonsPole(*patch, i + 1, j + 1, poles[static_cast<size_t>(i)][static_cast<size_t>(j)]);
  // The inputs are read only.
  EXPECT_EQ(strips.c.GetOneControlPoint(1, 1), poles[3][3]);
  EXPECT_EQ(strips.d.GetOneControlPoint(1, 2), poles[1][3]);
}

TEST(KORFrFCoonsPatch, SixPolesAlongUTakeTheSecondRowsFromTheVLoft)
{
  // Quintic along u, cubic along v: only the v loft reproduces the rows next to the v borders.
  const auto poles = CoonsPatchPoles(6, 4);
  CoonsBorderStrips strips = CoonsStripsOf(poles);
  const std::unique_ptr<KORFrFNurbsBipar> patch(ComputeCoonsBipar(&strips.a, &strips.b, &strips.c, &strips.d));
  ASSERT_EQ(patch->GetNumberOfCPsU(), 6);
  ASSERT_EQ(patch->GetNumberOfCPsV(), 4);
  for (const long i : {3L, 4L})
    for (const long j : {2L, 3L})
      ExpectCoonsPole(*patch, i, j, poles[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)]);
  // Every border row and column is its strip's.
  for (long i = 1; i <= 6; ++i)
  {
    ExpectCoonsPole(*patch, i, 1, poles[static_cast<size_t>(i - 1)][0]);
    ExpectCoonsPole(*patch, i, 4, poles[static_cast<size_t>(i - 1)][3]);
  }
  for (long j = 1; j <= 4; ++j)
  {
    ExpectCoonsPole(*patch, 1, j, poles[0][static_cast<size_t>(j - 1)]);
    ExpectCoonsPole(*patch, 6, j, poles[5][static_cast<size_t>(j - 1)]);
  }
}

TEST(KORFrFCoonsPatch, StripsOfAnotherShapeAreRefused)
{
  const auto poles = CoonsPatchPoles(4, 4);
  CoonsBorderStrips strips = CoonsStripsOf(poles);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ComputeCoonsBipar(&strips.a, nullptr, &strips.c, &strips.d); }),
            0x20003u);
  KORMathSetOfPoints three(12);
  for (long k = 0; k < 12; ++k)
    three.SetPoint(KORMathPoint(k, 0, 0), k);
  KORFrFNurbsMultiForm threeForms(&three, 4, 3);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ComputeCoonsBipar(&strips.a, &strips.b, &threeForms, &strips.d); }),
            0x2000cu);
  // Weights would be lost in a sum of poles.
  const KORKnotVector cubic(3);
  const double weights[] = {1, 1, 2, 2, 2, 2, 1, 1};
  KORMathSetOfPoints border(4), row(4);
  for (long k = 0; k < 4; ++k)
  {
    border.SetPoint(poles[static_cast<size_t>(k)][0], k);
    row.SetPoint(poles[static_cast<size_t>(k)][1], k);
  }
  const KORMathSetOfPoints* sets[2] = {&border, &row};
  KORFrFNurbsMultiForm rational(sets, 1, &cubic, 3, 2, weights);
  ASSERT_TRUE(rational.IsRational());
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { ComputeCoonsBipar(&rational, &strips.b, &strips.c, &strips.d); }),
            0x2000cu);
}

TEST(KORFrFCoonsFilling, PlanarSquareObeysTheZeroTwistWhereverItsSecondPairStarts)
{
  KORFrFTestContainer container;
  const std::vector<KORMathPoint> low = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  const std::vector<KORMathPoint> high = {{0, 3, 0}, {1, 3, 0}, {2, 3, 0}, {3, 3, 0}};
  const std::vector<KORMathPoint> left = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
  const std::vector<KORMathPoint> right = {{3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}};
  KORFrFNurbsMultiForm first = CoonsPair(low, high);
  // The four corners where C3 may start: the side poles come out the same for each.
  KORFrFNurbsMultiForm seconds[] = {CoonsPair(left, right), CoonsPair(CoonsReversed(left), CoonsReversed(right)),
                                    CoonsPair(right, left), CoonsPair(CoonsReversed(right), CoonsReversed(left))};
  for (KORFrFNurbsMultiForm& second : seconds)
  {
    const KORNurbsSurface* surface = CoonsFilling(container.Factory(), &first, &second);
    ASSERT_NE(surface, nullptr);
    for (long i = 0; i < 4; ++i)
      for (long j = 0; j < 4; ++j)
        EXPECT_LT(CoonsSurfacePole(surface, i, j).DistanceTo(KORMathPoint(i, j, 0)), 1e-14) << i << ", " << j;
  }

  // Uneven planar borders: every inner pole is its corner's parallelogram completion, in the plane.
  const std::vector<KORMathPoint> bottom = {{0, 0, 0}, {0.7, -0.3, 0}, {2.4, 0.2, 0}, {3, 0, 0}};
  const std::vector<KORMathPoint> top = {{0, 3, 0}, {1.2, 3.4, 0}, {1.9, 2.8, 0}, {3, 3, 0}};
  const std::vector<KORMathPoint> west = {{0, 0, 0}, {-0.4, 1.1, 0}, {0.3, 2.2, 0}, {0, 3, 0}};
  const std::vector<KORMathPoint> east = {{3, 0, 0}, {3.5, 0.8, 0}, {2.6, 1.7, 0}, {3, 3, 0}};
  KORFrFNurbsMultiForm uneven = CoonsPair(bottom, top);
  KORFrFNurbsMultiForm sides = CoonsPair(west, east);
  const KORNurbsSurface* surface = CoonsFilling(container.Factory(), &uneven, &sides);
  auto pole = [&](long i, long j) { return CoonsSurfacePole(surface, i, j); };
  const KORMathPoint expected[4] = {bottom[1] + (west[1] - bottom[0]), bottom[2] + (east[1] - bottom[3]),
                                    west[2] + (top[1] - top[0]), top[2] + (east[2] - top[3])};
  const long inner[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  for (int k = 0; k < 4; ++k)
    EXPECT_LT(pole(inner[k][0], inner[k][1]).DistanceTo(expected[k]), 1e-14) << k;
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      EXPECT_EQ(pole(i, j).GetZ(), 0.0);
}

TEST(KORFrFCoonsFilling, WrongDegreeOrLooseSecondPairRaiseAndLeaveNoCurveBehind)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const std::vector<KORMathPoint> low = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  const std::vector<KORMathPoint> high = {{0, 3, 0}, {1, 3, 0}, {2, 3, 0}, {3, 3, 0}};
  KORFrFNurbsMultiForm first = CoonsPair(low, high);
  KORFrFNurbsMultiForm quadratic =
      CoonsPair({{0, 0, 0}, {0, 1.5, 0}, {0, 3, 0}}, {{3, 0, 0}, {3, 1.5, 0}, {3, 3, 0}});
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CoonsFilling(factory, &first, &quadratic); }),
            "The degree must be between 3 and 3.");
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CoonsFilling(factory, &quadratic, &first); }), 0x20005u);
  // Cubic boundaries of two arcs do not fit the 4 x 4 grid.
  KORFrFNurbsMultiForm twoArcs(first);
  twoArcs.KnotInsertion(0.5, 1);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CoonsFilling(factory, &twoArcs, &first); }), 0x2000cu);

  // Second pair starting a resolution and a half away from every corner.
  const double gap = 1.5 * container.Resolution();
  KORFrFNurbsMultiForm loose = CoonsPair({{0, gap, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}},
                                         {{3, gap, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}});
  const unsigned long before = factory->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CoonsFilling(factory, &first, &loose); }), 0x2000cu);
  KORFrFNurbsMultiForm tight = CoonsPair({{0, 0.5 * gap, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}},
                                         {{3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}});
  const unsigned long made = CoonsFilling(factory, &first, &tight)->GetPersistentTag();
  // Both calls made their four curves, and removed them.
  ASSERT_GE(made, before + 9);
  for (unsigned long tag = before + 1; tag < made; ++tag)
    EXPECT_EQ(factory->FindObjectFromTag(tag), nullptr) << tag;
}

// Every end of the second pair must sit on a corner of the first: a pair whose start meets a corner
// but whose other ends lie 1 off is refused, not averaged, and so is a boundary all in one point. The
// boundaries that do meet come back as the sides of the surface.
TEST(KORFrFCoonsFilling, SecondPairOffTheCornersAndSinglePointsAreRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector offset(-7.0, 4.5, 2.0);
  auto poles = CoonsPatchPoles(4, 4);
  for (auto& row : poles)
    for (KORMathPoint& pole : row)
      pole = pole + offset;
  const CoonsBoundaries boundaries(poles);
  const auto& [c1, c2, c3, c4] = boundaries;
  KORFrFNurbsMultiForm first = CoonsPair(c1, c2);
  KORFrFNurbsMultiForm second = CoonsPair(c3, c4);
  const KORNurbsSurface* surface = CoonsFilling(factory, &first, &second);
  for (long k = 0; k < 4; ++k)
  {
    EXPECT_LT(CoonsSurfacePole(surface, 0, k).DistanceTo(c3[static_cast<size_t>(k)]), 1e-14) << k;
    EXPECT_LT(CoonsSurfacePole(surface, 3, k).DistanceTo(c4[static_cast<size_t>(k)]), 1e-14) << k;
  }

  const KORMathVector off(0.6, 0.0, 0.8);
  struct Case
  {
    const char* name;
    bool onC4;
    size_t end;
  };
  for (const Case& c : {Case{"end of C3", false, 3}, Case{"start of C4", true, 0}, Case{"end of C4", true, 3}})
  {
    SCOPED_TRACE(c.name);
    std::vector<KORMathPoint> moved3 = c3, moved4 = c4;
    (c.onC4 ? moved4 : moved3)[c.end] = (c.onC4 ? moved4 : moved3)[c.end] + off;
    KORFrFNurbsMultiForm loose = CoonsPair(moved3, moved4);
    const unsigned long before = factory->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CoonsFilling(factory, &first, &loose); }), 0x2000cu);
    const unsigned long after = factory->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
    for (unsigned long tag = before + 1; tag < after; ++tag)
      EXPECT_EQ(factory->FindObjectFromTag(tag), nullptr) << tag;
  }

  const std::vector<KORMathPoint> point(4, KORMathPoint(2.0, -1.0, 3.0));
  KORFrFNurbsMultiForm single = CoonsPair(point, point);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CoonsFilling(factory, &single, &single); }), 0x2000cu);
}

TEST(KORFrFCoonsFilling, SurfaceSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  const auto poles = CoonsPatchPoles(4, 4);
  const CoonsBoundaries boundaries(poles);
  const auto& [c1, c2, c3, c4] = boundaries;
  KORFrFNurbsMultiForm first = CoonsPair(c1, c2);
  KORFrFNurbsMultiForm second = CoonsPair(c3, c4);
  KORNurbsSurface* surface = CoonsFilling(container.Factory(), &first, &second);
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      EXPECT_EQ(CoonsSurfacePole(back, i, j), CoonsSurfacePole(surface, i, j));
  const KORKnotVector* written = surface->GetKnotVectorU();
  const KORKnotVector* read = back->GetKnotVectorU();
  ASSERT_NE(read, nullptr);
  const double *writtenKnots = nullptr, *readKnots = nullptr;
  written->GetKnots(writtenKnots);
  read->GetKnots(readKnots);
  EXPECT_EQ(read->GetDegree(), 3);
  EXPECT_EQ(readKnots[1], writtenKnots[1]);
  KORCloseTOVContainer(reloaded);
}
