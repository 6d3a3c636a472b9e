#include "KORInterproxSur.h"

#include "KORFrFCompositeSurface.h"
#include "KORFrFConnectCurve.h"
#include "KORFrFConnectSurface.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORListPtrKORSurface.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A knot vector given by its distinct knots, clamped, with simple inner knots.
struct IpxSurKnots
{
  long degree;
  std::vector<double> values;

  KORKnotVector Vector() const
  {
    std::vector<long> multiplicities(values.size(), 1);
    multiplicities.front() = multiplicities.back() = degree + 1;
    return KORKnotVector(degree, 0, static_cast<long>(values.size()), values.data(), multiplicities.data());
  }
  long Poles() const { return static_cast<long>(values.size()) - 1 + degree; }
  // Greville abscissa of pole i (from 0): where the linear function u takes its pole values.
  double Greville(long i) const
  {
    std::vector<double> full(static_cast<size_t>(degree), values.front());
    for (size_t k = 1; k + 1 < values.size(); ++k)
      full.push_back(values[k]);
    full.insert(full.end(), static_cast<size_t>(degree), values.back());
    double sum = 0.0;
    for (long k = 0; k < degree; ++k)
      sum += full[static_cast<size_t>(i + k)];
    return sum / static_cast<double>(degree);
  }
};

// A tilted frame off the origin in which the plane and the graph are drawn.
struct IpxSurFrame
{
  KORMathPoint origin = KORMathPoint(1.5, -2.0, 0.7);
  KORMathVector e1 = KORMathVector(0.6, 0.8, 0.0);
  KORMathVector e2 = KORMathVector(-0.48, 0.36, 0.8);
  KORMathVector normal = KORMathVector(0.64, -0.48, 0.6);

  KORMathPoint At(double iX, double iY, double iZ) const { return origin + iX * e1 + iY * e2 + iZ * normal; }
};

// The plane (iLift 0) or the graph z = f(x, y) (iLift 1) of the frame on the knots: x = u, y = v.
KORNurbsSurface* IpxSurGraph(KORGeoFactory* iFactory, const IpxSurKnots& iU, const IpxSurKnots& iV,
                             const IpxSurFrame& iFrame, double iLift)
{
  KORMathGridOfPoints grid(iU.Poles(), iV.Poles());
  for (long i = 0; i < iU.Poles(); ++i)
    for (long j = 0; j < iV.Poles(); ++j)
    {
      const double z = 0.3 * std::sin(1.3 * i + 0.7 * j * j) + 0.1 * i - 0.05 * j;
      grid.SetPoint(iFrame.At(iU.Greville(i), iV.Greville(j), iLift * z), i, j);
    }
  KORNurbsSurface* surface =
      iFactory->CreateNurbsSurface(iU.Vector(), iV.Vector(), 0, grid, nullptr, KORParameterizationAsGiven);
  surface->SetMode(KORTOVMode(1));
  return surface;
}

KORMathPoint IpxSurPoint(const KORSurface& iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface.CreateParam(iU, iV, param);
  return iSurface.EvalPoint(param);
}

// iPerArc parameters on each arc, its ends included but moved inside by a relative 1e-12 so that each
// belongs to its own arc.
std::vector<double> IpxSurSamples(const IpxSurKnots& iKnots, long iPerArc)
{
  std::vector<double> samples;
  const double inset = 1e-12;
  for (size_t a = 0; a + 1 < iKnots.values.size(); ++a)
  {
    const double low = iKnots.values[a], high = iKnots.values[a + 1];
    for (long k = 0; k < iPerArc; ++k)
      samples.push_back(low + (high - low) * (inset + (1.0 - 2.0 * inset) * k / (iPerArc - 1.0)));
  }
  return samples;
}

KORMathSetOfPointsND IpxSurCloud(const KORSurface& iSurface, const std::vector<double>& iU,
                                 const std::vector<double>& iV)
{
  KORMathSetOfPointsND points(3);
  for (const double u : iU)
    for (const double v : iV)
    {
      const KORMathPoint p = IpxSurPoint(iSurface, u, v);
      const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
      points.AddPoint(xyz);
    }
  return points;
}

// The largest distance between two surfaces at the same (u, v) on a 21 x 21 grid, borders included.
double IpxSurGap(const KORSurface& iFirst, const KORSurface& iSecond, const IpxSurKnots& iU, const IpxSurKnots& iV)
{
  double largest = 0.0;
  for (int a = 0; a <= 20; ++a)
    for (int b = 0; b <= 20; ++b)
    {
      const double u = iU.values.front() + (iU.values.back() - iU.values.front()) * a / 20.0;
      const double v = iV.values.front() + (iV.values.back() - iV.values.front()) * b / 20.0;
      largest = std::max(largest, IpxSurPoint(iFirst, u, v).DistanceTo(IpxSurPoint(iSecond, u, v)));
    }
  return largest;
}

std::vector<KORMathPoint> IpxSurPoles(const KORNurbsSurface& iSurface)
{
  std::vector<KORMathPoint> poles;
  const long nu = iSurface.GetKnotVectorU()->GetNumberOfControlPoints();
  const long nv = iSurface.GetKnotVectorV()->GetNumberOfControlPoints();
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
      poles.push_back(iSurface.GetOneControlPoint(i, j));
  return poles;
}

// A plane of three cubic arcs each way in the tilted frame, and a cloud of iPerArc x iPerArc points per
// patch of a graph on the same knots.
struct IpxSurScene
{
  explicit IpxSurScene(long iPerArc)
      : graph(IpxSurGraph(factory, u, v, frame, 1.0)),
        points(IpxSurCloud(*graph, IpxSurSamples(u, iPerArc), IpxSurSamples(v, iPerArc))),
        plane(IpxSurGraph(factory, u, v, frame, 0.0))
  {
  }

  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const IpxSurKnots u{3, {0.0, 0.7, 1.5, 2.2}}, v{3, {-1.0, -0.2, 0.9, 1.5}};
  const IpxSurFrame frame;
  KORNurbsSurface* graph;
  const KORMathSetOfPointsND points;
  KORNurbsSurface* plane;
};

void IpxSurExpectKnots(const KORKnotVector& iKnots, const IpxSurKnots& iExpected)
{
  ASSERT_EQ(iKnots.GetDegree(), iExpected.degree);
  ASSERT_EQ(iKnots.GetNumberOfKnots(), static_cast<long>(iExpected.values.size()));
  const double* values = nullptr;
  iKnots.GetKnots(values);
  for (size_t k = 0; k < iExpected.values.size(); ++k)
  {
    EXPECT_NEAR(values[k], iExpected.values[k], 1e-14) << k;
    if (k > 0 && k + 1 < iExpected.values.size())
    {
      EXPECT_EQ(iKnots.GetKnotMultiplicity(static_cast<long>(k) + 1), std::max(1L, iExpected.degree - 2)) << k;
    }
  }
}
} // namespace

// Without energy, a plane fitted to points of a graph on the same knots becomes that graph: with plenty
// of points, with arcs holding too few points (merged for the solve, back after it), with fewer points
// than control points on a quintic (solved in degree 3, raised back), with the distance term weighted
// by an approach tolerance (the weight must not move the origin) and with points projected along the
// plane's normal instead of their closest points (on one patch: the projection loses points lying
// within 1e-12 of an inner knot).
TEST(KORInterproxSur, FitsAGraphOnTheSameKnotsWithoutEnergy)
{
  struct Case
  {
    const char* name;
    IpxSurKnots u, v;         // the plane's
    IpxSurKnots graphU, graphV; // the graph's: those of the plane, or one cubic piece over them
    long perArcU, perArcV;
    double tolerance;
    bool project;
  };
  const IpxSurKnots cubicU{3, {0.0, 0.7, 1.5, 2.2}}, cubicV{3, {-1.0, -0.2, 0.9, 1.5}};
  const IpxSurKnots pieceU{3, {0.0, 2.2}}, pieceV{3, {-1.0, 1.5}};
  const Case cases[] = {
      {"plenty", cubicU, cubicV, cubicU, cubicV, 7, 7, 0.0, false},
      {"merged arcs", cubicU, pieceV, pieceU, pieceV, 2, 5, 0.0, false},
      {"quintic", IpxSurKnots{5, {0.0, 2.2}}, IpxSurKnots{5, {-1.0, 1.5}}, pieceU, pieceV, 5, 5, 0.0, false},
      {"approach tolerance", cubicU, cubicV, cubicU, cubicV, 7, 7, 0.5, false},
      {"projection", pieceU, pieceV, pieceU, pieceV, 12, 12, 0.0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    const IpxSurFrame frame;
    KORNurbsSurface* graph = IpxSurGraph(factory, c.graphU, c.graphV, frame, 1.0);
    const KORMathSetOfPointsND points =
        IpxSurCloud(*graph, IpxSurSamples(c.u, c.perArcU), IpxSurSamples(c.v, c.perArcV));
    KORNurbsSurface* plane = IpxSurGraph(factory, c.u, c.v, frame, 0.0);
    KORListPtrKORSurface surfaces;
    surfaces.Append(plane);
    double tension = 0.0, curvature = 0.0, tolerance = 0.0;
    const KORMathDirection normal(frame.normal);
    KORInterproxSur* fit = CreateInterproxSur(factory, surfaces, &points, nullptr, tension, curvature, tolerance,
                                              nullptr, c.project ? &normal : nullptr, ADVANCED);
    if (c.tolerance > 0.0)
      fit->SetApproachTolerance(c.tolerance);
    fit->Run();
    Remove(fit);
    EXPECT_EQ(fit, nullptr);
    EXPECT_LT(IpxSurGap(*plane, *graph, c.u, c.v), 1e-9);
    IpxSurExpectKnots(*plane->GetKnotVectorU(), c.u);
    IpxSurExpectKnots(*plane->GetKnotVectorV(), c.v);
  }
}

// No point kept leaves nothing to fit, whatever the energy: the operator refuses with the Part's text
// (it used to divide by the zero count); so does a fit without energy with fewer points than free
// control points. The surface is left as it was.
TEST(KORInterproxSur, TooFewPointsAreRefusedAndLeaveTheSurface)
{
  const std::string notEnough = "Pas assez de points par rapport au degre ";
  struct Case
  {
    const char* name;
    long count;
    double tension;
    bool sideways;
  };
  const Case cases[] = {
      {"no point, tension", 0, 0.5, false},
      {"no point, no energy", 0, 0.0, false},
      {"no projection along the plane", 40, 0.5, true},
      {"fewer points than poles", 10, 0.0, false},
  };
  const IpxSurKnots u{3, {0.0, 0.7, 1.5, 2.2}}, v{3, {-1.0, -0.2, 0.9, 1.5}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    const IpxSurFrame frame;
    KORNurbsSurface* plane = IpxSurGraph(factory, u, v, frame, 0.0);
    const std::vector<KORMathPoint> before = IpxSurPoles(*plane);
    KORMathSetOfPointsND points(3);
    for (long k = 0; k < c.count; ++k)
    {
      const KORMathPoint p = frame.At(0.05 * k, -0.9 + 2.3 * std::fmod(0.618 * k, 1.0), 0.1);
      const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
      points.AddPoint(xyz);
    }
    KORListPtrKORSurface surfaces;
    surfaces.Append(plane);
    double tension = c.tension, curvature = 0.0, tolerance = 0.01;
    const KORMathDirection along(frame.e1);
    KORInterproxSur* fit = nullptr;
    const std::string diagnostic = KORFrFDiagnosticOf([&] {
      fit = CreateInterproxSur(factory, surfaces, &points, nullptr, tension, curvature, tolerance, nullptr,
                               c.sideways ? &along : nullptr, BASIC);
    });
    EXPECT_EQ(fit, nullptr);
    EXPECT_NE(diagnostic.find(notEnough), std::string::npos) << diagnostic;
    EXPECT_EQ(IpxSurPoles(*plane), before);
  }
}

// Bad input raises before anything moves: missing points, surfaces or factory (0x20003 with the
// creator's parameters), a surface that is not NURBS (0x2000c), a NaN point or weight (0x20008), side
// continuities holding every row, an empty patchwork.
TEST(KORInterproxSur, BadInputIsRefusedBeforeAnythingMoves)
{
  IpxSurScene scene(4);
  KORGeoFactory* factory = scene.factory;
  const KORMathSetOfPointsND& points = scene.points;
  KORNurbsSurface* plane = scene.plane;
  const std::vector<KORMathPoint> before = IpxSurPoles(*plane);
  KORListPtrKORSurface one, none, withCylinder;
  one.Append(plane);
  withCylinder.Append(plane);
  withCylinder.Append(factory->CreateCylinder(
      KORMathAxis(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0), KORMathVector(0, 0, 1)),
      1.0, -1.0, 1.0, 0.0, 3.0));
  KORMathSetOfPointsND poisoned(points);
  const double nan[3] = {0.0, std::numeric_limits<double>::quiet_NaN(), 1.0};
  poisoned.AddPoint(nan);
  double t = 0.0, c = 0.0, tol = 0.0, nanT = std::numeric_limits<double>::quiet_NaN();
  const int holdAll[8] = {3, 3, 3, 3, 0, 0, 0, 0};

  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateInterproxSur(factory, one, nullptr, nullptr, t, c, tol, nullptr, nullptr, BASIC); }),
            KORFrFDiagnosticOf([&] { KORFrFRaise(0x20003, __FILE__, __LINE__, "KORInterproxSur", "KORPoints"); }));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateInterproxSur(factory, none, &points, nullptr, t, c, tol, nullptr, nullptr, BASIC); }),
            KORFrFDiagnosticOf([&] { KORFrFRaise(0x20003, __FILE__, __LINE__, "KORInterproxSur", "NbSurface"); }));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxSur(nullptr, one, &points, nullptr, t, c, tol, nullptr, nullptr, BASIC); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxSur(factory, withCylinder, &points, nullptr, t, c, tol, nullptr, nullptr, BASIC); }),
            0x2000cu);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxSur(factory, one, &poisoned, nullptr, t, c, tol, nullptr, nullptr, BASIC); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxSur(factory, one, &points, nullptr, nanT, c, tol, nullptr, nullptr, BASIC); }),
            0x20008u);
  EXPECT_NE(KORFrFDiagnosticOf([&] {
              CreateInterproxSur(factory, one, &points, nullptr, t, c, tol, holdAll, nullptr, BASIC);
            }).find("Pas assez de degre de liberte pour les impositions aux bords demandees : augmentez le degre "),
            std::string::npos);
  KORFrFCompositeSurface empty;
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxSur(factory, empty, &points, nullptr, t, c, tol, nullptr, BASIC); }),
            0x20003u);
  EXPECT_EQ(IpxSurPoles(*plane), before);
}

// Side continuities hold that many rows of control points at each side while the inside follows the
// points; an energy makes fewer points than control points enough, and a planar cloud given in two
// dimensions keeps the surface in its plane z = 0.
TEST(KORInterproxSur, SideContinuitiesHoldBorderRowsAndEnergyKeepsAPlaneFlat)
{
  IpxSurScene scene(7);
  KORGeoFactory* factory = scene.factory;
  const IpxSurKnots &u = scene.u, &v = scene.v;
  const KORMathSetOfPointsND& points = scene.points;
  KORNurbsSurface* plane = scene.plane;
  const std::vector<KORMathPoint> before = IpxSurPoles(*plane);
  KORListPtrKORSurface surfaces;
  surfaces.Append(plane);
  double t = 0.0, c = 0.0, tol = 0.0;
  const int held[4] = {1, 0, 1, 1}; // v-min, u-min, v-max, u-max
  KORInterproxSur* fit = CreateInterproxSur(factory, surfaces, &points, nullptr, t, c, tol, held, nullptr, BASIC);
  Remove(fit);
  const std::vector<KORMathPoint> after = IpxSurPoles(*plane);
  const long nu = u.Poles(), nv = v.Poles();
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      const size_t k = static_cast<size_t>(i * nv + j);
      const bool border = j == 0 || j == nv - 1 || i == nu - 1;
      if (border)
        EXPECT_EQ(after[k].DistanceTo(before[k]), 0.0) << i << " " << j;
      else
        EXPECT_GT(after[k].DistanceTo(before[k]), 1e-3) << i << " " << j;
    }

  // 2-D points of the plane z = 0, fewer than the 36 control points, with an energy.
  const IpxSurFrame flat{KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0),
                         KORMathVector(0, 0, 1)};
  KORNurbsSurface* lifted = IpxSurGraph(factory, u, v, flat, 1.0);
  KORMathSetOfPointsND flatPoints(2);
  for (long k = 0; k < 25; ++k)
  {
    const double xy[2] = {0.1 + 0.08 * k, -0.9 + 2.3 * std::fmod(0.618 * k, 1.0)};
    flatPoints.AddPoint(xy);
  }
  KORListPtrKORSurface liftedList;
  liftedList.Append(lifted);
  double one = 1.0;
  fit = CreateInterproxSur(factory, liftedList, &flatPoints, nullptr, one, one, tol, nullptr, nullptr, BASIC);
  Remove(fit);
  for (const KORMathPoint& pole : IpxSurPoles(*lifted))
  {
    ASSERT_TRUE(std::isfinite(pole.GetX()) && std::isfinite(pole.GetY()));
    EXPECT_LT(std::fabs(pole.GetZ()), 1e-12);
  }
}

// Deformed in place, the surface keeps its tag and is saved and loaded with its new control points.
TEST(KORInterproxSur, FittedSurfaceKeepsItsTagThroughSaveAndLoad)
{
  IpxSurScene scene(5);
  KORGeoFactory* factory = scene.factory;
  const IpxSurKnots &u = scene.u, &v = scene.v;
  KORNurbsSurface* graph = scene.graph;
  const KORMathSetOfPointsND& points = scene.points;
  KORNurbsSurface* plane = scene.plane;
  const unsigned long tag = plane->GetPersistentTag();
  KORListPtrKORSurface surfaces;
  surfaces.Append(plane);
  double t = 0.01, c = 0.01, tol = 0.0;
  KORInterproxSur* fit = CreateInterproxSur(factory, surfaces, &points, nullptr, t, c, tol, nullptr, nullptr, BASIC);
  Remove(fit);
  EXPECT_EQ(factory->FindObjectFromTag(tag), plane);
  EXPECT_LT(IpxSurGap(*plane, *graph, u, v), 0.1);
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(IpxSurPoles(*back), IpxSurPoles(*plane));
  KORCloseTOVContainer(reloaded);
}

// A patchwork of two patches side by side (u-max of the first on u-min of the second): the surface
// connection gives both one target boundary computed from the points, each patch is fitted with that side
// held at it, and the two patches come out sharing their border row exactly while following a cubic graph
// drawn over both within the resolution.
TEST(KORInterproxSur, APatchworkIsFittedWithItsNeighboursSharingTheirBorder)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const IpxSurFrame frame;
  const IpxSurKnots unit{3, {0.0, 1.0}};
  KORNurbsSurface* patches[2] = {};
  for (int p = 0; p < 2; ++p)
  {
    KORMathGridOfPoints grid(4, 4);
    for (long i = 0; i < 4; ++i)
      for (long j = 0; j < 4; ++j)
        grid.SetPoint(frame.At(p + i / 3.0, j / 3.0, 0.0), i, j);
    patches[p] = factory->CreateNurbsSurface(unit.Vector(), unit.Vector(), 0, grid, nullptr, KORParameterizationAsGiven);
  }
  KORFrFCompositeSurface composite;
  composite.CreateConnectSurface(patches[0]);
  composite.CreateConnectSurface(patches[1]);
  KORFrFConnectSurface* first = nullptr;
  KORFrFConnectSurface* second = nullptr;
  composite.GetConnectSurface(1, first);
  composite.GetConnectSurface(2, second);
  const KORFrFConnectCurve shared(first, 3, nullptr, nullptr, second, 1, nullptr, nullptr, 1);
  const KORFrFConnectCurve* curves[1] = {&shared};
  long one = 1;
  first->SetNeighboursForUmax(one, curves);
  second->SetNeighboursForUmin(one, curves);

  const auto height = [](double x, double y) { return 0.1 * x * x * x - 0.2 * x * y + 0.3 * y * y - 0.1 * x; };
  KORMathSetOfPointsND points(3);
  const std::vector<double> xs =
      IpxSurSamples(IpxSurKnots{3, {0.0, 1.0 / 3, 2.0 / 3, 1.0, 4.0 / 3, 5.0 / 3, 2.0}}, 5);
  const std::vector<double> ys = IpxSurSamples(unit, 12);
  for (const double x : xs)
    for (const double y : ys)
    {
      const KORMathPoint p = frame.At(x, y, height(x, y));
      const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
      points.AddPoint(xyz);
    }
  double t = 0.0, c = 0.0, tol = 0.0;
  KORInterproxSur* fit = CreateInterproxSur(factory, composite, &points, nullptr, t, c, tol, nullptr, BASIC);
  Remove(fit);

  for (long j = 1; j <= 4; ++j)
    EXPECT_LT(patches[0]->GetOneControlPoint(4, j).DistanceTo(patches[1]->GetOneControlPoint(1, j)), 1e-12) << j;
  double largest = 0.0;
  for (int p = 0; p < 2; ++p)
    for (int a = 0; a <= 20; ++a)
      for (int b = 0; b <= 20; ++b)
      {
        const KORMathPoint q = IpxSurPoint(*patches[p], a / 20.0, b / 20.0);
        const KORMathVector offset = q - frame.origin;
        const double x = offset * frame.e1, y = offset * frame.e2, z = offset * frame.normal;
        largest = std::max(largest, std::fabs(z - height(x, y)));
      }
  EXPECT_LT(largest, container.Resolution());
}

// A side continuity of 2 finishes the fit with the vertex G2 modification: along that side the surface
// keeps the initial plane's border, tangent plane and zero normal curvature across, while the other sides
// (0: nothing imposed) follow the points.
TEST(KORInterproxSur, ASideOfContinuityTwoKeepsItsCurvatureAcross)
{
  IpxSurScene scene(7);
  KORGeoFactory* factory = scene.factory;
  const IpxSurKnots &u = scene.u, &v = scene.v;
  const IpxSurFrame& frame = scene.frame;
  KORNurbsSurface* graph = scene.graph;
  const KORMathSetOfPointsND& points = scene.points;
  KORNurbsSurface* plane = scene.plane;
  KORListPtrKORSurface surfaces;
  surfaces.Append(plane);
  double t = 0.0, c = 0.0, tol = 0.0;
  const int sides[4] = {2, 0, 0, 0}; // v-min
  KORInterproxSur* fit = CreateInterproxSur(factory, surfaces, &points, nullptr, t, c, tol, sides, nullptr, BASIC);
  Remove(fit);
  for (int a = 0; a <= 20; ++a)
  {
    const double uu = u.values.front() + (u.values.back() - u.values.front()) * a / 20.0;
    KORSurParam param;
    plane->CreateParam(uu, v.values.front(), param);
    KORMathVector du, dv, duu, duv, dvv;
    plane->EvalFirstDeriv(param, du, dv);
    plane->EvalSecondDeriv(param, duu, duv, dvv);
    EXPECT_LT(std::fabs((plane->EvalPoint(param) - frame.origin) * frame.normal), 1e-12) << uu;
    EXPECT_LT(std::fabs(dv * frame.normal), 1e-12 * dv.Norm()) << uu;
    EXPECT_LT(std::fabs(dvv * frame.normal), 1e-9 * dv.SquareNorm()) << uu;
  }
  // Away from that side the fit follows the graph.
  const KORMathPoint inside = IpxSurPoint(*plane, 1.1, 1.2);
  EXPECT_LT(inside.DistanceTo(IpxSurPoint(*graph, 1.1, 1.2)), 0.05);
  EXPECT_GT(std::fabs((inside - frame.origin) * frame.normal), 0.05);
}
