#include "KORFrFCompositeSurface.h"
#include "KORFrFConnectCurve.h"
#include "KORFrFConnectPoint.h"
#include "KORFrFConnectSurface.h"
#include "KORFrFGlobalConnectSurface.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFOperatorSeam.h"
#include "KORInterproxSur.h"
#include "KORListPtrKORSurface.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace
{
using ConnectPoles = std::vector<KORMathPoint>;

// The shared edge: a cubic Bezier curve bent in z, and its two halves by de Casteljau at 1/2.
const ConnectPoles kConnectEdge = {KORMathPoint(0, 0, 0), KORMathPoint(2.0 / 3, 0, 0.5),
                                   KORMathPoint(4.0 / 3, 0, -0.5), KORMathPoint(2, 0, 0)};

std::array<ConnectPoles, 2> ConnectEdgeHalves()
{
  ConnectPoles level = kConnectEdge;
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

void ConnectExpectBoundaryPoles(const KORFrFConnectSurface* iSurface, long iSide, const ConnectPoles& iPoles)
{
  const KORFrFNurbsMultiForm* target = nullptr;
  iSurface->GetTargetBoundary(target, iSide);
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(target->GetNumberOfCPsByForm(), static_cast<long>(iPoles.size()));
  for (long k = 0; k < static_cast<long>(iPoles.size()); ++k)
  {
    const KORMathVector gap = target->GetOneControlPoint(k + 1, 1) - iPoles[k];
    EXPECT_LT(gap * gap, 1e-18) << "pole " << k;
  }
}

KORFrFConnectSurface* ConnectSurfaceAt(const KORFrFCompositeSurface& iComposite, long iRank)
{
  KORFrFConnectSurface* surface = nullptr;
  iComposite.GetConnectSurface(iRank, surface);
  return surface;
}

// Records the approximation request and answers with an operator that does nothing.
struct ConnectInterproxCall
{
  int count = 0;
  int surfaces = 0;
  const KORMathSetOfPointsND* points = nullptr;
  double reals[3] = {-1, -1, -1};
  int flags[4] = {-1, -1, -1, -1};
};
ConnectInterproxCall gConnectInterproxCall;

class ConnectInterproxDouble : public KORInterproxSur
{
public:
  void Run() override {}
};

KORInterproxSur* CreateConnectInterproxDouble(KORGeoFactory*, KORListPtrKORSurface& iSurfaces,
                                              const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors*,
                                              double& iFirst, double& iSecond, double& iThird, const int* iFlags,
                                              const KORMathDirection*, KORSkillValue)
{
  ConnectInterproxCall& call = gConnectInterproxCall;
  ++call.count;
  call.surfaces = iSurfaces.Size();
  call.points = iPoints;
  call.reals[0] = iFirst;
  call.reals[1] = iSecond;
  call.reals[2] = iThird;
  for (int i = 0; i < 4; ++i)
    call.flags[i] = iFlags[i];
  return new ConnectInterproxDouble();
}

// Puts the double into the seam for the scope.
class ConnectSeamScope
{
public:
  ConnectSeamScope()
  {
    gConnectInterproxCall = ConnectInterproxCall();
    KORFrFOperatorSeam seam = KORFrFGetOperatorSeam();
    seam.createInterproxSur = &CreateConnectInterproxDouble;
    _previous = KORFrFSetOperatorSeam(seam);
  }
  ~ConnectSeamScope() { KORFrFSetOperatorSeam(_previous); }
  ConnectSeamScope(const ConnectSeamScope&) = delete;
  ConnectSeamScope& operator=(const ConnectSeamScope&) = delete;

private:
  KORFrFOperatorSeam _previous;
};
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
// of it, each at its own pole count. Run without constraint, with the approximation missing (its error is
// dropped) and with a double; then with the long side, or one neighbour, of degree 4.
TEST(KORFrFSurfaceConnection, ALongSideSharesItsBoundaryWithTwoNeighbours)
{
  const std::array<ConnectPoles, 2> cubicHalves = ConnectEdgeHalves();
  int marker = 0;
  const auto* points = reinterpret_cast<const KORMathSetOfPointsND*>(&marker);
  for (int mode = 0; mode < 5; ++mode)
  {
    SCOPED_TRACE(mode);
    const ConnectPoles edge = mode == 3 ? ConnectRaisedEdge() : kConnectEdge;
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
    std::unique_ptr<ConnectSeamScope> seam;
    if (mode != 1 && mode != 2)
      connection.SetExternalConstraint(factory);
    else
      connection.SetExternalConstraint(points, factory);
    if (mode == 2)
      seam = std::make_unique<ConnectSeamScope>();
    connection.TargetBoundaries();

    ConnectExpectBoundaryPoles(longOne, 0, edge);
    ConnectExpectBoundaryPoles(ConnectSurfaceAt(composite, 2), 2, halves[0]);
    ConnectExpectBoundaryPoles(ConnectSurfaceAt(composite, 3), 2, halves[1]);
    const KORFrFNurbsMultiForm* none = nullptr;
    ConnectSurfaceAt(composite, 4)->GetTargetBoundary(none, 2);
    EXPECT_EQ(none, nullptr);
    if (mode == 2)
    {
      const ConnectInterproxCall& call = gConnectInterproxCall;
      EXPECT_EQ(call.count, 1); // once for the long side, none from the neighbours
      EXPECT_EQ(call.surfaces, 1);
      EXPECT_EQ(call.points, points);
      EXPECT_EQ(call.reals[0], 0.0);
      EXPECT_EQ(call.reals[1], 0.0);
      EXPECT_EQ(call.reals[2], 0.1);
      for (const int flag : call.flags)
        EXPECT_EQ(flag, 0);
    }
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
