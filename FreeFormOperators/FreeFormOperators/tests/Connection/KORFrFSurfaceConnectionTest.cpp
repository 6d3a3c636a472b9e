#include "KORFrFCompositeSurface.h"
#include "KORFrFConnectCurve.h"
#include "KORFrFConnectPoint.h"
#include "KORFrFConnectSurface.h"
#include "KORFrFGlobalConnectSurface.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORInterproxSur.h"
#include "KORListPtrKORSurface.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using ConnectPoles = std::vector<KORMathPoint>;

// The shared edge: a cubic Bezier curve bent in z, and its two halves by de Casteljau at 1/2.
const ConnectPoles kConnectEdge = {KORMathPoint(0, 0, 0), KORMathPoint(2.0 / 3, 0, 0.5),
                                   KORMathPoint(4.0 / 3, 0, -0.5), KORMathPoint(2, 0, 0)};

std::array<ConnectPoles, 2> ConnectEdgeHalves(const ConnectPoles& iEdge = kConnectEdge)
{
  ConnectPoles level = iEdge;
  ConnectPoles left, right;
  for (size_t k = 0; k < 4; ++k)
  {
    left.push_back(level.front());
    right.insert(right.begin(), level.back());
    for (size_t j = 0; j + 1 < level.size(); ++j)
      level[j] = 0.5 * level[j] + 0.5 * level[j + 1];
    level.pop_back();
  }
  return {left, right};
}

// Cubic Bezier poles raised to degree 4: Q_i = i/4 P_(i-1) + (1 - i/4) P_i.
ConnectPoles ConnectRaised(const ConnectPoles& iCubic)
{
  ConnectPoles raised = {iCubic.front()};
  for (int i = 1; i < 4; ++i)
    raised.push_back((i / 4.0) * iCubic[i - 1] + (1.0 - i / 4.0) * iCubic[i]);
  raised.push_back(iCubic.back());
  return raised;
}

ConnectPoles ConnectRaisedEdge() { return ConnectRaised(kConnectEdge); }

// A Bezier patch on the edge's poles along it (u) and iRows - 1 across it (v): the edge is its v-min row
// (iEdgeAtVMin) or its v-max row, the other rows shifted by 1/3 in y away from the edge.
KORSurface* ConnectPatch(KORGeoFactory* iFactory, const ConnectPoles& iEdge, bool iEdgeAtVMin, long iRows = 4)
{
  const long along = static_cast<long>(iEdge.size());
  KORMathGridOfPoints grid(along, iRows);
  for (long i = 0; i < along; ++i)
    for (long j = 0; j < iRows; ++j)
    {
      const long fromEdge = iEdgeAtVMin ? j : iRows - 1 - j;
      const double y = (iEdgeAtVMin ? 1.0 : -1.0) * fromEdge / 3.0;
      grid.SetPoint(iEdge[i] + KORMathVector(0, y, 0), i, j);
    }
  return iFactory->CreateNurbsSurface(KORKnotVector(along - 1), KORKnotVector(iRows - 1), 0, grid, nullptr,
                                      KORParameterizationAsGiven);
}

// Every pole within iTolerance of its expected place, and at its height z within 1e-12 (iTolerance 0: both
// within 1e-9).
void ConnectExpectBoundaryPoles(const KORFrFConnectSurface* iSurface, long iSide, const ConnectPoles& iPoles,
                                double iTolerance = 0.0)
{
  const KORFrFNurbsMultiForm* target = nullptr;
  iSurface->GetTargetBoundary(target, iSide);
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(target->GetNumberOfCPsByForm(), static_cast<long>(iPoles.size()));
  for (long k = 0; k < static_cast<long>(iPoles.size()); ++k)
  {
    const KORMathVector gap = target->GetOneControlPoint(k + 1, 1) - iPoles[k];
    if (iTolerance > 0.0)
    {
      EXPECT_LT(gap.Norm(), iTolerance) << "pole " << k;
      EXPECT_LT(std::fabs(gap.GetZ()), 1e-12) << "pole " << k;
      continue;
    }
    EXPECT_LT(gap * gap, 1e-18) << "pole " << k;
  }
}

KORFrFConnectSurface* ConnectSurfaceAt(const KORFrFCompositeSurface& iComposite, long iRank)
{
  KORFrFConnectSurface* surface = nullptr;
  iComposite.GetConnectSurface(iRank, surface);
  return surface;
}

// iCount samples of [iLow, iHigh], the ends moved inside by a relative 1e-12 (each sample on one arc).
std::vector<double> ConnectSamples(double iLow, double iHigh, long iCount)
{
  std::vector<double> samples;
  for (long k = 0; k < iCount; ++k)
    samples.push_back(iLow + (iHigh - iLow) * (1e-12 + (1.0 - 2e-12) * k / (iCount - 1.0)));
  return samples;
}

// Points of a surface over a parameter box, each lifted by iLift.
KORMathSetOfPointsND ConnectCloud(const KORSurface& iSurface, const std::vector<double>& iU,
                                  const std::vector<std::vector<double>>& iVs, const KORMathVector& iLift)
{
  KORMathSetOfPointsND points(3);
  for (const double u : iU)
    for (const std::vector<double>& vs : iVs)
      for (const double v : vs)
      {
        KORSurParam param;
        iSurface.CreateParam(u, v, param);
        const KORMathPoint p = iSurface.EvalPoint(param) + iLift;
        const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
        points.AddPoint(xyz);
      }
  return points;
}

ConnectPoles ConnectLifted(const ConnectPoles& iPoles, const KORMathVector& iLift)
{
  ConnectPoles lifted;
  for (const KORMathPoint& p : iPoles)
    lifted.push_back(p + iLift);
  return lifted;
}
} // namespace

TEST(KORFrFSurfaceConnection, ContinuitiesCapacitiesAndSideChecks)
{
  KORFrFCompositeSurface composite(0, 0);
  for (long i = 1; i <= 3; ++i)
  {
    composite.CreateConnectSurface(nullptr);
    EXPECT_EQ(composite.GetSizeMaxSur(), i);
    EXPECT_EQ(ConnectSurfaceAt(composite, i)->GetRank(), i);
    EXPECT_EQ(ConnectSurfaceAt(composite, i)->GetCompositeSurface(), &composite);
  }
  composite.SetSizeMaxSur(2);
  EXPECT_EQ(composite.GetSizeMaxSur(), 3);
  EXPECT_EQ(ConnectSurfaceAt(composite, 4), nullptr);
  KORFrFConnectSurface* first = ConnectSurfaceAt(composite, 1);
  KORFrFConnectSurface* second = ConnectSurfaceAt(composite, 2);
  EXPECT_EQ(first->GetMinContinuityOnBoundary(0), 2);
  EXPECT_EQ(first->GetMaxContinuityOnBoundary(0), 0);

  const KORFrFConnectCurve g1(first, 0, nullptr, nullptr, second, 2, nullptr, nullptr, 1);
  const KORFrFConnectCurve g2(first, 0, nullptr, nullptr, second, 2, nullptr, nullptr, 2);
  const KORFrFConnectCurve* curves[2] = {&g1, &g2};
  long two = 2;
  first->SetNeighboursForVmin(two, curves);
  EXPECT_EQ(first->GetNumberOfConnections(), 2);
  EXPECT_EQ(first->GetNumberOfConnectionsOnVMin(), 2);
  EXPECT_EQ(first->GetMinContinuityOnBoundary(0), 1);
  EXPECT_EQ(first->GetMaxContinuityOnBoundary(0), 2);
  for (const long side : {-1L, 4L})
  {
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { first->GetMinContinuityOnBoundary(side); }), 0x20008u);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { first->GetMaxContinuityOnBoundary(side); }), 0x20008u);
  }

  KORFrFConnectSurface* other = nullptr;
  KORSurParam start, end;
  long side = 7;
  g1.GetConnectData(first, other);
  EXPECT_EQ(other, second);
  g1.GetDataForOneSurface(second, start, end, side);
  EXPECT_EQ(side, 2);
  g1.GetConnectData(ConnectSurfaceAt(composite, 3), other);
  EXPECT_EQ(other, nullptr);
  g1.GetDataForOneSurface(ConnectSurfaceAt(composite, 3), start, end, side);
  EXPECT_EQ(side, -1);

  KORFrFConnectPoint point;
  EXPECT_EQ(point.GetMinContinuityOnConnectPoint(), 2);
  point.AddConnectCurve(const_cast<KORFrFConnectCurve*>(&g2));
  point.AddConnectCurve(const_cast<KORFrFConnectCurve*>(&g1));
  EXPECT_EQ(point.GetSizeMax(), 2);
  EXPECT_EQ(point.GetMinContinuityOnConnectPoint(), 1);
  composite.AddConnectPoint(&point);
  EXPECT_EQ(composite.GetNumberOfConnectPoints(), 1);
  EXPECT_EQ(composite.GetSizeMaxPt(), 1);
}

// Each connect surface deletes its own target boundaries: a copy must hold copies, alive after the
// original is gone.
TEST(KORFrFSurfaceConnection, ACopyOwnsCopiesOfCurvesAndTargetBoundaries)
{
  KORFrFCompositeSurface composite;
  composite.CreateConnectSurface(nullptr);
  composite.CreateConnectSurface(nullptr);
  auto original = std::make_unique<KORFrFConnectSurface>();
  const KORFrFConnectCurve curve(original.get(), 3, nullptr, nullptr, ConnectSurfaceAt(composite, 2), 1, nullptr,
                                 nullptr, 1);
  const KORFrFConnectCurve* curves[1] = {&curve};
  long one = 1;
  original->SetNeighboursForUmax(one, curves);
  const KORMathSetOfPoints poles(4, kConnectEdge.data());
  const KORFrFNurbsMultiForm boundary(&poles, 4L, 1L);
  original->SetTargetBoundary(&boundary, 3);
  original->SetTargetBoundary(&boundary, 9); // ignored
  composite.AddConnectSurface(original.get());
  const KORFrFConnectSurface copy(*original);
  original.reset();
  for (const KORFrFConnectSurface* duplicate : {static_cast<const KORFrFConnectSurface*>(&copy),
                                                static_cast<const KORFrFConnectSurface*>(ConnectSurfaceAt(composite, 3))})
  {
    ConnectExpectBoundaryPoles(duplicate, 3, kConnectEdge);
    const KORFrFNurbsMultiForm* none = &boundary;
    duplicate->GetTargetBoundary(none, 0);
    EXPECT_EQ(none, nullptr);
    duplicate->GetTargetBoundary(none, 5);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(duplicate->GetNumberOfConnections(), 1);
    EXPECT_EQ(duplicate->GetMaxContinuityOnBoundary(3), 1);
  }
}

// A long side touching two shorter neighbours keeps its whole boundary; each neighbour gets its own half
// of it, each at its own pole count. Run without constraint; with points the approximation cannot use (its
// error is dropped); with points on the long surface next to the side (the approximation reproduces it);
// with the long side, or one neighbour, of degree 4; and, on a flat edge, with the points lifted off the
// plane: the approximation lifts the shared boundary, and both halves with it (exactly in height; along
// the plane within a few resolutions, the accuracy of the closest points near the strip's borders).
TEST(KORFrFSurfaceConnection, ALongSideSharesItsBoundaryWithTwoNeighbours)
{
  const ConnectPoles flatEdge = {KORMathPoint(0, 0, 0), KORMathPoint(2.0 / 3, 0, 0), KORMathPoint(4.0 / 3, 0, 0),
                                 KORMathPoint(2, 0, 0)};
  for (int mode = 0; mode < 6; ++mode)
  {
    SCOPED_TRACE(mode);
    const ConnectPoles& base = mode == 5 ? flatEdge : kConnectEdge;
    const KORMathVector lift(0, 0, mode == 5 ? 0.2 : 0.0);
    const std::array<ConnectPoles, 2> cubicHalves = ConnectEdgeHalves(base);
    const ConnectPoles edge = mode == 3 ? ConnectRaisedEdge() : base;
    const std::array<ConnectPoles, 2> halves = {mode == 4 ? ConnectRaised(cubicHalves[0]) : cubicHalves[0],
                                                cubicHalves[1]};
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORFrFCompositeSurface composite;
    composite.CreateConnectSurface(ConnectPatch(factory, edge, true));
    composite.CreateConnectSurface(ConnectPatch(factory, halves[0], false));
    composite.CreateConnectSurface(ConnectPatch(factory, halves[1], false));
    composite.CreateConnectSurface(ConnectPatch(factory, halves[1], false)); // no connection
    KORFrFConnectSurface* longOne = ConnectSurfaceAt(composite, 1);
    const KORFrFConnectCurve left(longOne, 0, nullptr, nullptr, ConnectSurfaceAt(composite, 2), 2, nullptr, nullptr, 1);
    const KORFrFConnectCurve right(longOne, 0, nullptr, nullptr, ConnectSurfaceAt(composite, 3), 2, nullptr, nullptr,
                                   1);
    const KORFrFConnectCurve* both[2] = {&left, &right};
    const KORFrFConnectCurve* leftOnly[1] = {&left};
    const KORFrFConnectCurve* rightOnly[1] = {&right};
    long two = 2, one = 1;
    longOne->SetNeighboursForVmin(two, both);
    ConnectSurfaceAt(composite, 2)->SetNeighboursForVmax(one, leftOnly);
    ConnectSurfaceAt(composite, 3)->SetNeighboursForVmax(one, rightOnly);

    KORFrFGlobalConnectSurface connection(&composite);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { connection.TargetBoundaries(); }), 0x20008u);
    // The approximated strip runs from the side to the third row of poles across it (v = 2/3); its two
    // arcs across end at the rows.
    const KORMathSetOfPointsND points =
        mode == 1 ? KORMathSetOfPointsND(3)
                  : ConnectCloud(*longOne->GetSurface(), ConnectSamples(0.0, 1.0, 9),
                                 {ConnectSamples(0.0, 1.0 / 3, 6), ConnectSamples(1.0 / 3, 2.0 / 3, 6)}, lift);
    if (mode == 0 || mode == 3 || mode == 4)
      connection.SetExternalConstraint(factory);
    else
      connection.SetExternalConstraint(&points, factory);
    connection.TargetBoundaries();

    const double tolerance = mode == 5 ? 5.0 * container.Resolution() : 0.0;
    ConnectExpectBoundaryPoles(longOne, 0, ConnectLifted(edge, lift), tolerance);
    ConnectExpectBoundaryPoles(ConnectSurfaceAt(composite, 2), 2, ConnectLifted(halves[0], lift), tolerance);
    ConnectExpectBoundaryPoles(ConnectSurfaceAt(composite, 3), 2, ConnectLifted(halves[1], lift), tolerance);
    const KORFrFNurbsMultiForm* none = nullptr;
    ConnectSurfaceAt(composite, 4)->GetTargetBoundary(none, 2);
    EXPECT_EQ(none, nullptr);
  }
}

// Two surfaces touching along a whole side get the same boundary, uncut, each at its own pole count; a
// side with fewer than three rows of poles across it is refused.
TEST(KORFrFSurfaceConnection, TwoTouchingSurfacesShareOneBoundary)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  struct Case
  {
    ConnectPoles first, second;
    long rows;
  };
  const Case cases[] = {{kConnectEdge, kConnectEdge, 4},
                        {kConnectEdge, ConnectRaisedEdge(), 4},
                        {ConnectRaisedEdge(), kConnectEdge, 3},
                        {kConnectEdge, kConnectEdge, 2}};
  for (const Case& c : cases)
  {
    const long rows = c.rows;
    SCOPED_TRACE(testing::Message() << c.first.size() << " " << c.second.size() << " " << rows);
    KORFrFCompositeSurface composite;
    composite.CreateConnectSurface(ConnectPatch(factory, c.first, true));
    composite.CreateConnectSurface(ConnectPatch(factory, c.second, false, rows));
    const KORFrFConnectCurve shared(ConnectSurfaceAt(composite, 1), 0, nullptr, nullptr,
                                    ConnectSurfaceAt(composite, 2), 2, nullptr, nullptr, 2);
    const KORFrFConnectCurve* curves[1] = {&shared};
    long one = 1;
    ConnectSurfaceAt(composite, 1)->SetNeighboursForVmin(one, curves);
    ConnectSurfaceAt(composite, 2)->SetNeighboursForVmax(one, curves);
    KORFrFGlobalConnectSurface connection(&composite);
    connection.SetExternalConstraint(factory);
    if (rows < 3)
    {
      EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { connection.TargetBoundaries(); }), 0x20008u);
      continue;
    }
    connection.TargetBoundaries();
    ConnectExpectBoundaryPoles(ConnectSurfaceAt(composite, 1), 0, c.first);
    ConnectExpectBoundaryPoles(ConnectSurfaceAt(composite, 2), 2, c.second);
  }
}
