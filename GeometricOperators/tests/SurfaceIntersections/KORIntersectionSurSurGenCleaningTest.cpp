#include "Frame/KORSurfaceEvaluation.h"
#include "KORIntersectionSurSurGen.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORListPtrKORPCurve.h"
#include "KORMathIntervalND.h"
#include "KORPCurve.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestOperatorMaker.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultLoop.h"
#include "KORSurSurResultPoint.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// The generic operator with the loop operators of a test maker, and with the system and domain of a
// run given at once.
class CleaningOperator : public KORIntersectionSurSurGen
{
public:
  using KORIntersectionSurSurGen::KORIntersectionSurSurGen;
  using KORIntersectionSurSurGen::SetOperatorMaker;

  void SetSystem(std::unique_ptr<KORFunctionIntersectionSurSur> iSystem, std::unique_ptr<KORMathIntervalND> iDomain)
  {
    _system = std::move(iSystem);
    _systemDomain = std::move(iDomain);
  }
  KORFunctionIntersectionSurSur* GetSystem() const { return _system.get(); }
  KORMathIntervalND* GetSystemDomain() const { return _systemDomain.get(); }
};

// The angle t of a point (-0.8, 0.6 cos t, 0.6 sin t) given by its parameters on the plane x = -0.8,
// and its distance from that circle.
struct CircleAngle
{
  double angle;
  double offCircle;
};

// An arc of the circle as a marched result curve whose containment is known in closed form: a point
// lies on it when its plane point is on the circle and its angle between the angles of the ends, at a
// node when it is the angle of one of the marching points. Only the cleaning is under test, not the
// containment of the records.
class CircleArc : public KORSurSurResultCurve
{
public:
  CircleArc(KORGeoFactory* iFactory, KORSurface* iPlane, KORSurface* iSphere, KORMathSetOfPointsND* iTrack,
            unsigned char iType, KORMathImplicitSystem* iSystem, KORMathIntervalND* iDomain)
    : KORSurSurResultCurve(iFactory, iPlane, iSphere, iTrack, iType, iSystem, iDomain), _plane(iPlane)
  {
  }

  CircleAngle AngleOf(const double* iX) const
  {
    const KORMathPoint place = KORSurfacePointAt(*_plane, KORSurParamAt(*_plane, iX[0], iX[1]));
    return {std::atan2(place.GetZ(), place.GetY()), std::fabs(std::hypot(place.GetY(), place.GetZ()) - 0.6)};
  }

  long IsContaining(const double iPoint[4]) override
  {
    const KORMathSetOfPointsND& track = *GetDefinitionPoints();
    const CircleAngle at = AngleOf(iPoint);
    double from = AngleOf(track.GetPoint(0)).angle, to = AngleOf(track.GetPoint(track.GetNumberOfPoints() - 1)).angle;
    if (from > to)
      std::swap(from, to);
    if (at.offCircle > 1e-6 || at.angle < from - 1e-6 || at.angle > to + 1e-6)
      return 0;
    for (long k = 0; k < track.GetNumberOfPoints(); ++k)
      if (std::fabs(AngleOf(track.GetPoint(k)).angle - at.angle) < 1e-6)
        return 1;
    return 2;
  }

  long EliminateInit(KORSurSurResultPoint* iPoint, double, unsigned char) override
  {
    double x[4];
    iPoint->GetPoint(x);
    if (!IsContaining(x))
      return 0;
    iPoint->SetTreatedType(1);
    return 1;
  }

private:
  KORSurface* _plane;
};

// The circle (-0.8, 0.6 cos t, 0.6 sin t) where the plane x = -0.8 meets the unit sphere, away from the
// sphere's seam and poles, and result curves made of its arcs (t within (-pi, pi)) as a marching would
// give them: points every 0.05 rad with unit tangents in (u1, v1, u2, v2).
class CircleOfPlaneAndSphere
{
public:
  CircleOfPlaneAndSphere()
    : plane(container.Plane(KORMathPoint(-0.8, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0))),
      sphere(container.Sphere(KORMathPoint(0.0, 0.0, 0.0), 1.0)), operation(container.Factory(), plane, sphere)
  {
    const KORMathFunctionXY* first[3];
    const KORMathFunctionXY* second[3];
    plane->GetGlobalEquation(first[0], first[1], first[2]);
    sphere->GetGlobalEquation(second[0], second[1], second[2]);
    double mins[4], maxs[4];
    KORSurLimits limits;
    plane->GetLimits(limits);
    limits.GetExtremities(mins[0], mins[1], maxs[0], maxs[1]);
    sphere->GetLimits(limits);
    limits.GetExtremities(mins[2], mins[3], maxs[2], maxs[3]);
    operation.SetSystem(std::make_unique<KORFunctionIntersectionSurSur>(first, second, container.Resolution(),
                                                                        container.Resolution()),
                        std::make_unique<KORMathIntervalND>(4, mins, maxs));
  }

  // (u1, v1, u2, v2) of the circle's point at angle iAngle.
  void PointAt(double iAngle, double* oX) const
  {
    const KORMathPoint place(-0.8, 0.6 * std::cos(iAngle), 0.6 * std::sin(iAngle));
    KORSurParam param;
    plane->GetParam(place, param);
    param.GetParams(oX[0], oX[1]);
    sphere->GetParam(place, param);
    param.GetParams(oX[2], oX[3]);
  }

  // A curve along the circle from iFrom to iTo (radians), marched (type 1) or not (0).
  KORSurSurResultCurve* Arc(double iFrom, double iTo, unsigned char iType = 1) const
  {
    const long steps = std::max(2L, static_cast<long>(std::ceil(std::fabs(iTo - iFrom) / 0.05)));
    auto* track = new KORMathSetOfPointsNDWithVectors(4);
    for (long k = 0; k <= steps; ++k)
    {
      const double angle = iFrom + (iTo - iFrom) * k / steps;
      double x[4], ahead[4], tangent[4];
      PointAt(angle, x);
      PointAt(angle + 1e-6 * (iTo > iFrom ? 1 : -1), ahead);
      double norm = 0.0;
      for (int c = 0; c < 4; ++c)
      {
        tangent[c] = ahead[c] - x[c];
        norm += tangent[c] * tangent[c];
      }
      for (double& value : tangent)
        value /= std::sqrt(norm);
      track->AddPointWithVector(x, tangent);
    }
    return new CircleArc(container.Factory(), plane, sphere, track, iType, operation.GetSystem(),
                         operation.GetSystemDomain());
  }

  // The angles of a curve's ends.
  static void EndAngles(KORSurSurResultCurve* iCurve, double& oFirst, double& oLast)
  {
    KORMathPoint first, last;
    iCurve->GetExtremities(first, last);
    oFirst = std::atan2(first.GetZ(), first.GetY());
    oLast = std::atan2(last.GetZ(), last.GetY());
  }

  KOROperatorTestContainer container;
  KORSurface* plane;
  KORSurface* sphere;
  CleaningOperator operation;
};
} // namespace

TEST(KORIntersectionSurSurGenCleaningTest, NumbersTheEndsSoThatTouchingEndsShareAnIndex)
{
  struct Case
  {
    const char* name;
    std::vector<std::pair<double, double>> arcs;
    std::vector<long> indexes;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
    {"three separate arcs", {{0.1, 0.5}, {1.0, 1.5}, {2.0, 2.5}}, {0, 1, 2, 3, 4, 5}},
    {"two arcs meeting end to start", {{0.1, 0.5}, {0.5, 1.5}}, {0, 1, 1, 2}},
    {"two arcs meeting at their ends", {{0.1, 0.5}, {1.5, 0.5}}, {0, 1, 2, 1}},
    {"a closed curve", {{-pi + 0.2, pi + 0.2}}, {0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CircleOfPlaneAndSphere scene;
    for (const auto& [from, to] : c.arcs)
      scene.operation.StoreCurveSolution(scene.Arc(from, to));
    scene.operation.ComputeIndexes();
    std::vector<long> indexes;
    for (long k = 0; k < scene.operation.GetNumberOfCurves(); ++k)
    {
      long first, last;
      scene.operation.GetCurveSolution(k)->GetStartingPointsIndex(first, last);
      indexes.push_back(first);
      indexes.push_back(last);
    }
    EXPECT_EQ(indexes, c.indexes);
  }
}

// Equal, nested, overlapping and retracing arcs of one circle, and points on and off it: of two equal
// curves the later goes, a curve inside another goes, a marched curve running into another is cut
// where it meets that curve's end, one retracing a border confusion goes; points on the curves and
// duplicates go, the isolated point stays.
TEST(KORIntersectionSurSurGenCleaningTest, CleansRepeatedCurvesAndThePointsOnThem)
{
  struct Arc
  {
    double from, to;
    unsigned char type;
  };
  struct Case
  {
    const char* name;
    std::vector<Arc> arcs;
    std::vector<std::pair<double, double>> kept;
  };
  const Case cases[] = {
    {"two equal arcs", {{0.2, 1.2, 1}, {0.2, 1.2, 1}}, {{0.2, 1.2}}},
    {"an arc inside another", {{0.6, 1.4, 1}, {0.2, 2.0, 1}}, {{0.2, 2.0}}},
    {"an arc running on into another", {{0.2, 1.4, 1}, {1.0, 2.4, 1}}, {{0.2, 1.4}, {1.4, 2.4}}},
    {"an arc running back into another", {{1.0, 2.4, 1}, {0.2, 1.4, 1}}, {{1.0, 2.4}, {0.2, 1.0}}},
    {"a marched arc retracing a border confusion", {{0.2, 1.0, 0}, {0.5, 1.5, 1}}, {{0.2, 1.0}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CircleOfPlaneAndSphere scene;
    for (const Arc& arc : c.arcs)
      scene.operation.StoreCurveSolution(scene.Arc(arc.from, arc.to, arc.type));
    double onArc[4], offArc[4];
    scene.PointAt(c.arcs[0].from + 0.1, onArc);
    scene.PointAt(3.0, offArc);
    scene.operation.StorePointSolution(onArc, 1);
    scene.operation.StorePointSolution(offArc, 1);
    scene.operation.StorePointSolution(new KORSurSurResultPoint(scene.container.Factory(), scene.plane,
                                                                scene.sphere, offArc, 1));
    EXPECT_EQ(scene.operation.CleanSolutions(), 1);
    ASSERT_EQ(scene.operation.GetNumberOfCurves(), static_cast<long>(c.kept.size()));
    for (long k = 0; k < scene.operation.GetNumberOfCurves(); ++k)
    {
      double first, last;
      scene.EndAngles(scene.operation.GetCurveSolution(k), first, last);
      EXPECT_NEAR(first, c.kept[k].first, 0.01) << "curve " << k;
      EXPECT_NEAR(last, c.kept[k].second, 0.01) << "curve " << k;
    }
    ASSERT_EQ(scene.operation.GetNumberOfPoints(), 1);
    double x[4];
    scene.operation.GetPointSolution(0)->GetPoint(x);
    EXPECT_NEAR(x[2], offArc[2], 1e-12);
  }
}

namespace
{
// A straight result curve in the parameters of both surfaces, as the border step makes them, whose
// containment is the closed form of a segment: 1 at its ends, 2 between.
class SegmentCurve : public KORSurSurResultCurve
{
public:
  SegmentCurve(KORGeoFactory* iFactory, KORSurface* iFirst, KORSurface* iSecond, const double* iFrom, const double* iTo)
    : KORSurSurResultCurve(iFactory, iFirst, iSecond, TwoPoints(iFrom, iTo), 0, nullptr, nullptr)
  {
    SetSegment(0, KORSurParamAt(*iFirst, iFrom[0], iFrom[1]), KORSurParamAt(*iFirst, iTo[0], iTo[1]));
    SetSegment(1, KORSurParamAt(*iSecond, iFrom[2], iFrom[3]), KORSurParamAt(*iSecond, iTo[2], iTo[3]));
  }

  long IsContaining(const double iPoint[4]) override
  {
    const KORMathSetOfPointsND& ends = *GetDefinitionPoints();
    double foot[4];
    const double ratio = KORProjectPointOnSegmentND(4, iPoint, ends.GetPoint(0), ends.GetPoint(1), foot);
    if (KORSquareDistanceND(4, iPoint, foot) > 1e-18)
      return 0;
    return ratio > 1e-9 && ratio < 1.0 - 1e-9 ? 2 : 1;
  }

private:
  static KORMathSetOfPointsNDTwoTangents* TwoPoints(const double* iFrom, const double* iTo)
  {
    auto* points = new KORMathSetOfPointsNDTwoTangents(4);
    points->AddPoint(iFrom);
    points->AddPoint(iTo);
    double tangent[4];
    for (int c = 0; c < 4; ++c)
      tangent[c] = iTo[c] - iFrom[c];
    points->SetFirstTangent(tangent);
    points->SetLastTangent(tangent);
    return points;
  }
};

// The plane z = 0 parameterised by (x, y), against the plane z = iHeight parameterised by (y, x), with
// closed polygons of segment curves between them given by their (x, y) corners.
struct FacingPlanes
{
  FacingPlanes(double iHeight, bool iTestLoops)
    : height(iHeight), first(container.Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0))),
      second(container.Factory()->CreatePlane(KORMathPoint(0, 0, iHeight), KORMathPoint(0, 1, iHeight),
                                              KORMathPoint(1, 0, iHeight))),
      operation(container.Factory(), first, second)
  {
    if (iTestLoops)
      operation.SetOperatorMaker(&maker);
  }

  void Point(double iX, double iY, double* oX) const
  {
    KORSurParam param;
    first->GetParam(KORMathPoint(iX, iY, 0.0), param);
    param.GetParams(oX[0], oX[1]);
    second->GetParam(KORMathPoint(iX, iY, height), param);
    param.GetParams(oX[2], oX[3]);
  }

  // Stores the sides of the polygon, their ends numbered from iFirstIndex on.
  void StorePolygon(const std::vector<std::pair<double, double>>& iCorners, long iFirstIndex)
  {
    const long count = static_cast<long>(iCorners.size());
    for (long k = 0; k < count; ++k)
    {
      double from[4], to[4];
      Point(iCorners[k].first, iCorners[k].second, from);
      Point(iCorners[(k + 1) % count].first, iCorners[(k + 1) % count].second, to);
      auto* side = new SegmentCurve(container.Factory(), first, second, from, to);
      side->SetIndexes(iFirstIndex + k, iFirstIndex + (k + 1) % count);
      operation.StoreCurveSolution(side);
    }
  }

  KOROperatorTestContainer container;
  double height;
  KORSurface* first;
  KORSurface* second;
  KORTestOperatorMaker maker;
  CleaningOperator operation;
};
} // namespace

// The area of a loop of p-lines in their parameter plane, each run the way its orientation says.
double OrientedArea(const KORListPtrKORPCurve& iBoundary, const short* iOrientations)
{
  double area = 0.0;
  for (int k = 1; k <= iBoundary.Size(); ++k)
  {
    KORCrvLimits limits;
    iBoundary[k]->GetLimits(limits);
    KORCrvParam ends[2];
    limits.GetExtremities(ends[0], ends[1]);
    double u[2], v[2];
    for (int e = 0; e < 2; ++e)
    {
      KORSurParam uv;
      iBoundary[k]->EvalUV(ends[e], KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
      uv.GetParams(u[e], v[e]);
    }
    area += 0.5 * iOrientations[k - 1] * (u[0] * v[1] - u[1] * v[0]);
  }
  return area;
}

// Closed chains of curves become confused faces where the surfaces coincide inside them: a square on
// two coincident planes, its loop orientation on each plane the sign of the area its p-curves enclose as
// oriented, opposite on the two planes (whose parameters run the other way); not on two parallel
// planes, not a notched polygon whose barycentre lies outside it; and a face inside another goes. With
// the test maker's polygon loops and with the parameter-plane operators.
TEST(KORIntersectionSurSurGenCleaningTest, MakesConfusedFacesOfChainsAroundCoincidentRegions)
{
  using Polygon = std::vector<std::pair<double, double>>;
  const Polygon square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const Polygon notched = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}};
  const Polygon outer = {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}};
  struct Case
  {
    const char* name;
    double height;
    std::vector<Polygon> polygons;
    long faces;
  };
  const Case cases[] = {
    {"a square on coincident planes", 0.0, {square}, 1},
    {"a square on parallel planes", 0.5, {square}, 0},
    {"a notched polygon around a point outside it, parallel planes", 0.5, {notched}, 0},
    {"a square inside another", 0.0, {square, outer}, 1},
  };
  for (const bool testLoops : {true, false})
    for (const Case& c : cases)
    {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(testLoops ? "polygon loops" : "parameter-plane loop operators");
      FacingPlanes planes(c.height, testLoops);
      long sides = 0;
      for (const Polygon& polygon : c.polygons)
      {
        planes.StorePolygon(polygon, sides);
        sides += static_cast<long>(polygon.size());
      }
      double onSide[4], away[4];
      planes.Point(1.0, 0.0, onSide);
      planes.Point(7.0, 7.0, away);
      planes.operation.StorePointSolution(onSide, 1);
      planes.operation.StorePointSolution(away, 1);
      planes.operation.ComputeConfusedFaces();
      ASSERT_EQ(planes.operation.GetNumberOfSurfaces(), c.faces);
      if (c.faces == 0)
      {
        EXPECT_EQ(planes.operation.GetNumberOfCurves(), sides);
        EXPECT_EQ(planes.operation.GetNumberOfPoints(), 2);
        continue;
      }
      EXPECT_EQ(planes.operation.GetNumberOfCurves(), 0);
      EXPECT_EQ(planes.operation.GetNumberOfPoints(), 1);
      planes.operation.BeginningSurface();
      ASSERT_TRUE(planes.operation.NextSurface());
      short loopOrientations[2] = {0, 0};
      for (long s = 0; s < 2; ++s)
      {
        short* orientations = nullptr;
        const KORListPtrKORPCurve boundary = planes.operation.GetSurfaceBoundaries(
          s == 0 ? planes.first : planes.second, &orientations, &loopOrientations[s]);
        EXPECT_EQ(OrientedArea(boundary, orientations) > 0.0 ? 1 : -1, loopOrientations[s]) << "surface " << s;
      }
      EXPECT_EQ(loopOrientations[0], -loopOrientations[1]);
    }
}
