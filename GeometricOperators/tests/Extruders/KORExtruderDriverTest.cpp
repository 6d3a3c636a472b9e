#include "Extruders/KORExtruderSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORExtruded.h"
#include "KORExtrudedInstance.h"
#include "KORExtruderByCircle.h"
#include "KORExtruderByLine.h"
#include "KORCircle.h"
#include "KORLine.h"
#include "KORListPtrKORPoint.h"
#include "KORMacroPoint.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// Hand-built cells of a body: edges as edge curves of lines between corner places, vertices as macro
// points of their points on the adjacent edges.
struct KORDriverCells
{
  std::vector<KORExtruderTestEdge> edges;
  std::vector<KORMacroPoint*> vertices;
  // Per vertex, its points on the edges (edge index, point).
  std::vector<std::vector<std::pair<int, KORPointOnEdgeCurve*>>> onEdges;
};

// A chain of curves, each the next one's predecessor; closed when the last one ends at the first's start.
KORDriverCells KORDriverChain(KORGeoFactory* iFactory, const std::vector<KORCurve*>& iCurves, bool iClosed)
{
  KORDriverCells cells;
  for (KORCurve* curve : iCurves)
    cells.edges.emplace_back(iFactory, curve);
  const size_t count = cells.edges.size();
  const size_t vertices = iClosed ? count : count + 1;
  cells.onEdges.resize(vertices);
  for (size_t e = 0; e < count; ++e)
  {
    const KORExtruderTestEdge& edge = cells.edges[e];
    KORCrvParam low;
    KORCrvParam high;
    edge.limits.GetExtremities(low, high);
    cells.onEdges[e].emplace_back(static_cast<int>(e), iFactory->CreatePointOnEdgeCurve(edge.edge, low, edge.edge));
    cells.onEdges[(e + 1) % vertices].emplace_back(static_cast<int>(e),
                                                   iFactory->CreatePointOnEdgeCurve(edge.edge, high, edge.edge));
  }
  for (const auto& points : cells.onEdges)
  {
    KORListPtrKORPoint list;
    for (const auto& [edge, point] : points)
      list.Append(point);
    cells.vertices.push_back(iFactory->CreateMacroPoint(list));
  }
  return cells;
}

// An open or closed polyline of lines through the places.
KORDriverCells KORDriverPolyline(KORGeoFactory* iFactory, const std::vector<KORMathPoint>& iPlaces, bool iClosed)
{
  std::vector<KORCurve*> lines;
  const size_t count = iClosed ? iPlaces.size() : iPlaces.size() - 1;
  for (size_t e = 0; e < count; ++e)
    lines.push_back(iFactory->CreateLine(iPlaces[e], iPlaces[(e + 1) % iPlaces.size()]));
  return KORDriverChain(iFactory, lines, iClosed);
}

// Walks the products of a profile polyline along a center polyline in the topology layer's order:
// surface products, then curve products, then point products.
class KORExtruderDriver
{
public:
  KORExtruderDriver(KORExtruder* iExtruder, const KORDriverCells& iProfile, const KORDriverCells& iCenter,
                    const std::vector<KORExtruder::Continuity>& iCenterContinuity)
    : _extruder(iExtruder), _profile(iProfile), _center(iCenter)
  {
    const size_t pe = iProfile.edges.size();
    const size_t ce = iCenter.edges.size();
    surfaces.resize(pe * ce);
    for (size_t p = 0; p < pe; ++p)
      for (size_t c = 0; c < ce; ++c)
        surfaces[p * ce + c] = Make(iProfile.edges[p].edge, iCenter.edges[c].edge, {}, {}, KORExtruder::TangentContinuous);
    // Profile vertices along center edges: on the parallel surfaces of the profile edges at the vertex.
    alongCenter.resize(iProfile.vertices.size() * ce);
    for (size_t v = 0; v < iProfile.vertices.size(); ++v)
      for (size_t c = 0; c < ce; ++c)
      {
        KORListPtrKORExtruded neighbours;
        KORListPtrKORGeometry supports;
        for (const auto& [edge, point] : iProfile.onEdges[v])
        {
          neighbours.Append(surfaces[static_cast<size_t>(edge) * ce + c]);
          supports.Append(point);
        }
        alongCenter[v * ce + c] =
          Make(iProfile.vertices[v], iCenter.edges[c].edge, neighbours, supports, KORExtruder::TangentContinuous);
      }
    // Profile edges at center vertices: on the parallel surfaces of the center edges at the vertex.
    atVertex.resize(pe * iCenter.vertices.size());
    for (size_t p = 0; p < pe; ++p)
      for (size_t w = 0; w < iCenter.vertices.size(); ++w)
      {
        KORListPtrKORExtruded neighbours;
        KORListPtrKORGeometry supports;
        for (const auto& [edge, point] : iCenter.onEdges[w])
        {
          neighbours.Append(surfaces[p * ce + static_cast<size_t>(edge)]);
          supports.Append(point);
        }
        atVertex[p * iCenter.vertices.size() + w] =
          Make(iProfile.edges[p].edge, iCenter.vertices[w], neighbours, supports, iCenterContinuity[w]);
      }
    // Vertices at vertices: on the curve products around them, and the profile edges' products at the
    // vertex (their corner entries).
    points.resize(iProfile.vertices.size() * iCenter.vertices.size());
    for (size_t v = 0; v < iProfile.vertices.size(); ++v)
      for (size_t w = 0; w < iCenter.vertices.size(); ++w)
      {
        KORListPtrKORExtruded neighbours;
        KORListPtrKORGeometry supports;
        for (const auto& [edge, point] : iCenter.onEdges[w])
        {
          neighbours.Append(alongCenter[v * ce + static_cast<size_t>(edge)]);
          supports.Append(point);
        }
        for (const auto& [edge, point] : iProfile.onEdges[v])
        {
          neighbours.Append(atVertex[static_cast<size_t>(edge) * iCenter.vertices.size() + w]);
          supports.Append(point);
        }
        points[v * iCenter.vertices.size() + w] =
          Make(iProfile.vertices[v], iCenter.vertices[w], neighbours, supports, iCenterContinuity[w]);
      }
  }

  KORExtruded* Surface(size_t iProfileEdge, size_t iCenterEdge) const
  {
    return surfaces[iProfileEdge * _center.edges.size() + iCenterEdge];
  }
  KORExtruded* AlongCenter(size_t iVertex, size_t iCenterEdge) const
  {
    return alongCenter[iVertex * _center.edges.size() + iCenterEdge];
  }
  KORExtruded* AtVertex(size_t iProfileEdge, size_t iCenterVertex) const
  {
    return atVertex[iProfileEdge * _center.vertices.size() + iCenterVertex];
  }
  KORExtruded* Point(size_t iVertex, size_t iCenterVertex) const
  {
    return points[iVertex * _center.vertices.size() + iCenterVertex];
  }

  std::vector<KORExtruded*> surfaces, alongCenter, atVertex, points;

private:
  KORExtruded* Make(KORGeometry* iProfile, KORGeometry* iCenter, KORListPtrKORExtruded iNeighbours,
                    KORListPtrKORGeometry iSupports, KORExtruder::Continuity iContinuity)
  {
    KORRawCollint integers;
    for (int i = 1; i <= iNeighbours.Size(); ++i)
      integers.Append(i);
    _owned.emplace_back(
      _extruder->CreateExtruded(iProfile, nullptr, iCenter, nullptr, iNeighbours, iSupports, integers, iContinuity));
    return _owned.back().get();
  }

  KORExtruder* _extruder;
  const KORDriverCells& _profile;
  const KORDriverCells& _center;
  std::vector<std::unique_ptr<KORExtruded>> _owned;
};

class KORExtruderDriverTest : public ::testing::Test
{
protected:
  KORGeoFactory* Factory() const { return _container.Factory(); }
  KOROperatorTestContainer _container;
};

// The largest distance of a curve's samples from a line through iOrigin along iDirection.
double KORDriverDistanceFromLine(const KORCurve* iCurve, const KORMathPoint& iOrigin, const KORMathVector& iDirection)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  double largest = 0.;
  for (int k = 0; k <= 16; ++k)
  {
    const KORMathVector d = KORPointAt(iCurve, KORCrvParam(k / 16., limits)) - iOrigin;
    largest = std::max(largest, (d ^ iDirection).Norm() / iDirection.Norm());
  }
  return largest;
}
} // namespace

TEST_F(KORExtruderDriverTest, SquareAlongAStraightCenterGivesPlanesAndVerticalEdges)
{
  const KORDriverCells square = KORDriverPolyline(
    Factory(), {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.), KORMathPoint(0., 1., 0.)},
    true);
  const KORDriverCells center = KORDriverPolyline(Factory(), {KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 2.)}, false);
  KORExtruderByLine extruder(Factory(), KORMathPoint(0., 0., 0.));
  {
    KORExtruderDriver driver(&extruder, square, center, {KORExtruder::TangentContinuous, KORExtruder::TangentContinuous});
    // Five center elements (the edge, its two vertices, their points on it) overflow the first 4 rows.
    EXPECT_EQ(extruder.GetTableWidth(), 64);
    EXPECT_EQ(extruder.GetTableHeight(), 8);
    for (size_t e = 0; e < 4; ++e)
    {
      KORGeometry* plane = driver.Surface(e, 0)->GetResult();
      ASSERT_TRUE(plane && plane->IsATypeOf(KORSurfaceTypeCode::Plane)) << e;
    }
    const KORMathPoint corners[4] = {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.),
                                     KORMathPoint(0., 1., 0.)};
    // Point products before curve products.
    for (size_t v = 0; v < 4; ++v)
      for (size_t w = 0; w < 2; ++w)
        EXPECT_NE(driver.Point(v, w)->GetResult(), nullptr) << v << " " << w;
    for (size_t v = 0; v < 4; ++v)
    {
      auto* edge = dynamic_cast<KOREdgeCurve*>(driver.AlongCenter(v, 0)->GetResult());
      ASSERT_NE(edge, nullptr) << v;
      EXPECT_LT(KORDriverDistanceFromLine(edge, corners[v], KORMathVector(0., 0., 1.)), 1e-9) << v;
      KORCrvLimits limits;
      edge->GetLimits(limits);
      const double z0 = KORPointAt(edge, KORCrvParam(0., limits)).GetZ();
      const double z1 = KORPointAt(edge, KORCrvParam(1., limits)).GetZ();
      EXPECT_NEAR(std::min(z0, z1), 0., 1e-9);
      EXPECT_NEAR(std::max(z0, z1), 2., 1e-9);
    }
    for (size_t e = 0; e < 4; ++e)
      for (size_t w = 0; w < 2; ++w)
      {
        auto* edge = dynamic_cast<KOREdgeCurve*>(driver.AtVertex(e, w)->GetResult());
        ASSERT_NE(edge, nullptr) << e << " " << w;
        const KORMathVector along = corners[(e + 1) % 4] - corners[e];
        EXPECT_LT(KORDriverDistanceFromLine(edge, corners[e] + KORMathVector(0., 0., 2. * w), along), 1e-9);
      }
  }
}

TEST_F(KORExtruderDriverTest, SquareAlongAPolylineMeetsItselfAtTheCorner)
{
  const KORDriverCells square = KORDriverPolyline(
    Factory(), {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.), KORMathPoint(0., 1., 0.)},
    true);
  // The center lines pass through the extruder's origin, from which their abscissas are measured: the
  // corner is there, and the profile stands at it.
  const KORDriverCells center = KORDriverPolyline(
    Factory(), {KORMathPoint(0., 0., -2.), KORMathPoint(0., 0., 0.), KORMathPoint(2., 2., 2.)}, false);
  KORExtruderByLine extruder(Factory(), KORMathPoint(0., 0., 0.));
  KORExtruderDriver driver(&extruder, square, center,
                           {KORExtruder::TangentContinuous, KORExtruder::PositionContinuous,
                            KORExtruder::TangentContinuous});
  const KORMathPoint corners[4] = {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.),
                                   KORMathPoint(0., 1., 0.)};
  // The corner points first: where the parallel lines of each vertex along both center edges meet.
  for (size_t v = 0; v < 4; ++v)
  {
    auto* macro = dynamic_cast<KORMacroPoint*>(driver.Point(v, 1)->GetResult());
    ASSERT_NE(macro, nullptr) << v;
    KORPoint* point = macro->Next(nullptr);
    ASSERT_NE(point, nullptr) << v;
    KORMathPoint place;
    point->GetMathPoint(place);
    EXPECT_NEAR(place.DistanceTo(corners[v]), 0., 1e-6) << v;
  }
  // Each profile edge at the corner: the meridian where its two parallel planes meet, from corner to corner.
  for (size_t e = 0; e < 4; ++e)
  {
    EXPECT_EQ(driver.AtVertex(e, 1)->GetInstancesCount(), 2);
    EXPECT_EQ(driver.AtVertex(e, 1)->GetCornerPointsCount(), 4);
    auto* meridian = dynamic_cast<KOREdgeCurve*>(driver.AtVertex(e, 1)->GetResult());
    ASSERT_NE(meridian, nullptr) << e;
    KORCrvLimits limits;
    meridian->GetLimits(limits);
    const KORMathVector along = corners[(e + 1) % 4] - corners[e];
    EXPECT_LT(KORDriverDistanceFromLine(meridian, corners[e], along), 1e-6) << e;
    for (size_t s = 0; s < 2; ++s)
    {
      auto* plane = dynamic_cast<KORSurface*>(driver.Surface(e, s)->GetResult());
      ASSERT_NE(plane, nullptr);
      for (int k = 0; k <= 8; ++k)
      {
        const KORMathPoint p = KORPointAt(meridian, KORCrvParam(k / 8., limits));
        KORSurParam param;
        ASSERT_TRUE(plane->GetParam(p, param));
        KORMathPoint onPlane;
        plane->EvalPoint(param, onPlane);
        EXPECT_LT(onPlane.DistanceTo(p), 1e-6) << e << " " << s << " " << k;
      }
    }
    const KORMathPoint a = KORPointAt(meridian, KORCrvParam(0., limits));
    const KORMathPoint b = KORPointAt(meridian, KORCrvParam(1., limits));
    const double ends = std::min(a.DistanceTo(corners[e]) + b.DistanceTo(corners[(e + 1) % 4]),
                                 b.DistanceTo(corners[e]) + a.DistanceTo(corners[(e + 1) % 4]));
    EXPECT_LT(ends, 1e-6) << e;
  }
  // Planes, parallel edge curves, corner macro points and meridians come back from a saved container.
  std::vector<std::pair<KORGeometry*, unsigned int>> made;
  for (size_t e = 0; e < 4; ++e)
  {
    made.emplace_back(driver.Surface(e, 0)->GetResult(), KORSurfaceTypeCode::Plane);
    made.emplace_back(driver.AtVertex(e, 1)->GetResult(), KORCurveTypeCode::EdgeCurve);
    made.emplace_back(driver.AlongCenter(e, 1)->GetResult(), KORCurveTypeCode::EdgeCurve);
    made.emplace_back(driver.Point(e, 1)->GetResult(), KORCurveTypeCode::MacroPoint);
  }
  KORReloadedContainer reloaded(Factory());
  for (const auto& [geometry, type] : made)
  {
    ASSERT_NE(geometry, nullptr);
    auto* back = reloaded.Find<KORGeometry>(geometry);
    ASSERT_NE(back, nullptr) << std::hex << type;
    EXPECT_TRUE(back->IsATypeOf(type)) << std::hex << type;
  }
}

TEST_F(KORExtruderDriverTest, TheTableGrowsByDoublingAndCellsKeepTheirPlaces)
{
  KORExtruderByLine extruder(Factory(), KORMathPoint(0., 0., 0.));
  std::vector<KORExtruderTestEdge> profiles;
  std::vector<KORExtruderTestEdge> centers;
  for (int i = 0; i < 65; ++i)
    profiles.emplace_back(Factory(), Factory()->CreateLine(KORMathPoint(i, 0., 0.), KORMathPoint(i, 1., 0.)));
  for (int i = 0; i < 5; ++i)
    centers.emplace_back(Factory(), Factory()->CreateLine(KORMathPoint(0., 0., i), KORMathPoint(0., 0., i + 1.)));
  std::vector<std::unique_ptr<KORExtruded>> products;
  KORListPtrKORExtruded none;
  KORListPtrKORGeometry noSupports;
  KORRawCollint noIntegers;
  const auto make = [&](size_t iProfile, size_t iCenter) {
    products.emplace_back(extruder.CreateExtruded(profiles[iProfile].edge, nullptr, centers[iCenter].edge, nullptr, none,
                                                  noSupports, noIntegers, KORExtruder::TangentContinuous));
    return products.back()->GetInstance(0);
  };
  KORExtrudedInstance* first = make(0, 0);
  EXPECT_EQ(extruder.GetTableWidth(), 64);
  EXPECT_EQ(extruder.GetTableHeight(), 4);
  for (size_t p = 1; p < 64; ++p)
    make(p, 0);
  for (size_t c = 1; c < 4; ++c)
    make(0, c);
  EXPECT_EQ(extruder.GetTableWidth(), 64);
  EXPECT_EQ(extruder.GetTableHeight(), 4);
  KORExtrudedInstance* wide = make(64, 0);
  KORExtrudedInstance* high = make(0, 4);
  EXPECT_EQ(extruder.GetTableWidth(), 128);
  EXPECT_EQ(extruder.GetTableHeight(), 8);
  EXPECT_EQ(extruder.GetCell(0, 0), first);
  EXPECT_EQ(extruder.GetCell(wide->GetRow(), wide->GetColumn()), wide);
  EXPECT_EQ(extruder.GetCell(high->GetRow(), high->GetColumn()), high);
  // A second product of a pair shares the first one's cell and result.
  KORExtrudedInstance* again = make(3, 0);
  EXPECT_EQ(again, extruder.GetCell(0, 3));
  EXPECT_EQ(products.back()->GetResult(), products[3]->GetResult());
  ASSERT_NE(products.back()->GetResult(), nullptr);
  EXPECT_TRUE(products.back()->GetResult()->IsATypeOf(KORSurfaceTypeCode::Plane));
}

TEST_F(KORExtruderDriverTest, HalfCircleAboutAnArcGivesATorusAndParallelCircles)
{
  const double pi = std::numbers::pi;
  const KORDriverCells profile = KORDriverChain(
    Factory(),
    {static_cast<KORCurve*>(Factory()->CreateCircle(1., KORMathPlane(KORMathPoint(3., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)),
                             -pi / 2., pi / 2.))},
    false);
  const KORDriverCells center = KORDriverChain(
    Factory(),
    {static_cast<KORCurve*>(Factory()->CreateCircle(1., KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)),
                             0., pi / 2.))},
    false);
  KORExtruderByCircle extruder(Factory(), KORExtruderTestWorld());
  KORExtruderDriver driver(&extruder, profile, center, {KORExtruder::TangentContinuous, KORExtruder::TangentContinuous});
  auto* torus = dynamic_cast<KORSurface*>(driver.Surface(0, 0)->GetResult());
  ASSERT_TRUE(torus && torus->IsATypeOf(KORSurfaceTypeCode::Torus));
  EXPECT_LT(KORLargestDeviationOnGrid(torus,
                                            [](const KORMathPoint& p) {
                                              const double rho = std::hypot(p.GetX(), p.GetY()) - 3.;
                                              return rho * rho + p.GetZ() * p.GetZ() - 1.;
                                            }),
            1e-9);
  // The profile's end points turn into quarter circles of radius 3 at heights -1 and 1.
  for (size_t v = 0; v < 2; ++v)
  {
    auto* parallel = dynamic_cast<KORCurve*>(driver.AlongCenter(v, 0)->GetResult());
    ASSERT_NE(parallel, nullptr) << v;
    KORCrvLimits limits;
    parallel->GetLimits(limits);
    double lowest = 10.;
    double highest = -10.;
    for (int k = 0; k <= 16; ++k)
    {
      const KORMathPoint p = KORPointAt(parallel, KORCrvParam(k / 16., limits));
      EXPECT_NEAR(std::hypot(p.GetX(), p.GetY()), 3., 1e-9);
      EXPECT_NEAR(p.GetZ(), v == 0 ? -1. : 1., 1e-9);
      const double angle = std::atan2(p.GetY(), p.GetX());
      lowest = std::min(lowest, angle);
      highest = std::max(highest, angle);
    }
    EXPECT_NEAR(lowest, 0., 1e-9);
    EXPECT_NEAR(highest, pi / 2., 1e-9);
  }
}

TEST_F(KORExtruderDriverTest, ExistingSurfacesAreFilteredAndANewParallelPlaneSnapsOnOne)
{
  KORPlane* wall = _container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.));
  KORSurface* ball = _container.Sphere(KORMathPoint(5., 5., 5.), 1.);
  KORSurface* pipe = _container.Cylinder(KORExtruderTestWorld(), 7.);
  KORListPtrKORSurface existing;
  for (KORSurface* surface : {static_cast<KORSurface*>(wall), ball, pipe, static_cast<KORSurface*>(wall), ball})
    existing.Append(surface);
  KORExtruderByLine extruder(Factory(), KORMathPoint(0., 0., 0.));
  extruder.SetExistingSurfaces(&existing);
  // The sphere has no straight isoparametric curve; duplicates go.
  ASSERT_EQ(existing.Size(), 2);
  EXPECT_EQ(existing[1], wall);
  EXPECT_EQ(existing[2], pipe);

  const KORDriverCells square = KORDriverPolyline(
    Factory(), {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.), KORMathPoint(0., 1., 0.)},
    true);
  const KORDriverCells center = KORDriverPolyline(Factory(), {KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 2.)}, false);
  KORExtruderDriver driver(&extruder, square, center, {KORExtruder::TangentContinuous, KORExtruder::TangentContinuous});
  // The side in y = 0 is the existing wall; the three others are new and join the candidates.
  EXPECT_EQ(driver.Surface(0, 0)->GetResult(), wall);
  for (size_t e = 1; e < 4; ++e)
    EXPECT_NE(driver.Surface(e, 0)->GetResult(), wall);
  EXPECT_EQ(existing.Size(), 5);
  // The vertical edges still lie where they belong, on the wall.
  auto* edge = dynamic_cast<KOREdgeCurve*>(driver.AlongCenter(1, 0)->GetResult());
  ASSERT_NE(edge, nullptr);
  EXPECT_LT(KORDriverDistanceFromLine(edge, KORMathPoint(1., 0., 0.), KORMathVector(0., 0., 1.)), 1e-9);
}

TEST_F(KORExtruderDriverTest, TopSurfacesAreMovedFacesOrTheExistingSurfacesTheyMeetAndOutliveTheExtruder)
{
  // The face z = 0 moved to the center vertex (0, 0, 2): a new plane z = 2, or the existing one.
  KORPlane* face = _container.PlaneZ0();
  KORPlane* roof = _container.Plane(KORMathPoint(0., 0., 2.), KORMathVector(0., 0., 1.));
  const KORDriverCells center = KORDriverPolyline(Factory(), {KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 2.)}, false);
  for (const bool withRoof : {false, true})
  {
    KORGeometry* top = nullptr;
    {
      KORListPtrKORSurface existing;
      existing.Append(roof);
      KORExtruderByLine extruder(Factory(), KORMathPoint(0., 0., 0.));
      if (withRoof)
        extruder.SetExistingSurfaces(&existing);
      KORListPtrKORExtruded none;
      KORListPtrKORGeometry noSupports;
      KORRawCollint noIntegers;
      std::unique_ptr<KORExtruded> product(extruder.CreateExtruded(face, nullptr, center.vertices[1], nullptr, none,
                                                                   noSupports, noIntegers,
                                                                   KORExtruder::TangentContinuous));
      top = product->GetResult();
      ASSERT_NE(top, nullptr);
      EXPECT_EQ(top == roof, withRoof);
      EXPECT_EQ(product->IsOrientationChanged(), 0);
    }
    auto* plane = dynamic_cast<KORSurface*>(Factory()->FindObjectFromTag(top->GetPersistentTag()));
    ASSERT_NE(plane, nullptr) << withRoof;
    EXPECT_LT(KORLargestDeviationOnGrid(plane, [](const KORMathPoint& p) { return p.GetZ() - 2.; }), 1e-12);
  }
}
