#include "Support/KORGviGeomVisuTestSupport.h"

#include "KOR3DArcCircleGP.h"
#include "KOR3DArcEllipseGP.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DFixedPlanGP.h"
#include "KOR3DLineGP.h"
#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KOREllipse.h"
#include "KORError.h"
#include "KORExtI3DGeoVisuCircle.h"
#include "KORExtI3DGeoVisuCurve.h"
#include "KORExtI3DGeoVisuEllipse.h"
#include "KORExtI3DGeoVisuLine.h"
#include "KORExtI3DGeoVisuPCircle.h"
#include "KORExtI3DGeoVisuPEllipse.h"
#include "KORExtI3DGeoVisuPLine.h"
#include "KORExtI3DGeoVisuPlane.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace
{
KORMathVector CurveVisuVector(const KORMathPoint& iPoint) { return KORMathVector(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()); }
KORMathVector CurveVisuVector(const std::array<float, 3>& iFloats) { return KORMathVector(iFloats[0], iFloats[1], iFloats[2]); }
KORMathVector CurveVisuVector(const float* iFloats) { return KORMathVector(iFloats[0], iFloats[1], iFloats[2]); }

KORMathPoint CurveVisuPoint(const KORCurve& iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

KORMathPlane CurveVisuPlane(const KORGviFrame& iFrame)
{
  return KORMathPlane(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.));
}

KORMathAxis CurveVisuAxis(const KORGviFrame& iFrame)
{
  return KORMathAxis(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.), iFrame.V(0., 0., 1.));
}

// The distance from a point to the polyline of floats.
double CurveVisuDistanceToPolyline(const KORMathVector& iPoint, const std::vector<float>& iPoints)
{
  double best = INFINITY;
  const size_t count = iPoints.size() / 3;
  for (size_t k = 0; k + 1 < count; ++k)
  {
    const KORMathVector a = CurveVisuVector(&iPoints[3 * k]);
    const KORMathVector ab = CurveVisuVector(&iPoints[3 * k + 3]) - a;
    const double length2 = ab * ab;
    const double t = length2 > 0. ? std::clamp(((iPoint - a) * ab) / length2, 0., 1.) : 0.;
    best = std::min(best, (iPoint - (a + t * ab)).Norm());
  }
  return best;
}

// The distance from a point to the curve: the nearest of the dense samples given (at parameters
// k / (count - 1) of the limits), refined by trisecting the bracket around it; the curve's own
// evaluator is the truth here.
double CurveVisuDistanceToCurve(const KORMathVector& iPoint, const KORCurve& iCurve, const KORCrvLimits& iLimits,
                                const std::vector<KORMathVector>& iSamples)
{
  auto at = [&](double s) { return (CurveVisuVector(CurveVisuPoint(iCurve, KORCrvParam(s, iLimits))) - iPoint).Norm(); };
  size_t best = 0;
  for (size_t s = 1; s < iSamples.size(); ++s)
    if ((iSamples[s] - iPoint).Norm() < (iSamples[best] - iPoint).Norm())
      best = s;
  return KORGviRefinedDistance(at, best, iSamples.size(), 60);
}

struct CurveVisuTessellatedCase
{
  const char* name;
  std::function<KORCurve*(KORGeoFactory*, const KORGviFrame&)> make;
  // Reached through the dictionary; otherwise the curve member is made on the curve by hand.
  bool registered;
};

KORCurve* CurveVisuCubic(KORGeoFactory* iFactory, const KORGviFrame& iFrame)
{
  std::vector<KORMathPoint> poles;
  const long arcs = 100;
  for (long i = 0; i < arcs + 3; ++i)
    poles.push_back(iFrame.P(0.3 * i, std::sin(0.7 * i), 0.5 * std::cos(0.4 * i)));
  return iFactory->CreateNurbsCurve(KORKnotVector(3, 0, arcs, 0.0, 1.0), 0,
                                    KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()), nullptr,
                                    KORParameterizationAsGiven);
}

KORCurve* CurveVisuRationalCircle(KORGeoFactory* iFactory, const KORGviFrame& iFrame)
{
  const double xs[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, ys[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (int i = 0; i < 9; ++i)
  {
    poles.push_back(iFrame.P(1.5 * xs[i], 1.5 * ys[i], 0.));
    weights.push_back(i % 2 ? std::sqrt(0.5) : 1.);
  }
  const double knots[5] = {0., 1., 2., 3., 4.};
  const long multiplicities[5] = {3, 2, 2, 2, 3};
  return iFactory->CreateNurbsCurve(KORKnotVector(2, 0, 5, knots, multiplicities), 1, KORMathSetOfPoints(9, poles.data()),
                                    weights.data(), KORParameterizationAsGiven);
}

KORSurface* CurveVisuCylinder(KORGeoFactory* iFactory, const KORGviFrame& iFrame)
{
  return iFactory->CreateCylinder(CurveVisuAxis(iFrame), 2., -5., 5., 0., 2. * std::numbers::pi);
}

std::vector<CurveVisuTessellatedCase> CurveVisuTessellatedCases()
{
  return {
    {"cubic of 100 arcs", CurveVisuCubic, true},
    {"rational circle", CurveVisuRationalCircle, true},
    {"helix",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* {
       return f->CreateHelix(KORMathLine(m.P(0., 0., 0.), m.V(0., 0., 1.)), m.P(1.2, 0., 0.), 0., 4. * std::numbers::pi,
                             0.7, 1, 0.);
     },
     false},
    {"p-circle on a cylinder",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* {
       KORSurface* cylinder = CurveVisuCylinder(f, m);
       return f->CreatePCircle(0.4, KORSurParam(3., 0.5, cylinder->GetParamReference()), 0., 2. * std::numbers::pi,
                               cylinder);
     },
     true},
    {"p-ellipse on a cylinder",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* {
       KORSurface* cylinder = CurveVisuCylinder(f, m);
       return f->CreatePEllipse(0.8, 0.3, 0.5, KORSurParam(3., 0.5, cylinder->GetParamReference()), cylinder);
     },
     true},
    {"p-line on a cylinder",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* {
       KORSurface* cylinder = CurveVisuCylinder(f, m);
       return f->CreatePLine(KORSurParam(0.5, -1., cylinder->GetParamReference()),
                             KORSurParam(4., 2., cylinder->GetParamReference()), cylinder);
     },
     true},
  };
}
} // namespace

// A curve drawn as a polyline: its points lie on the curve, the curve sampled densely stays within the
// display sag (0.2 % of the bounding radius, not finer than the resolution) of the polyline, chords
// turn at most a quarter of pi, and the bounding sphere is the box's; in the world and moved.
TEST(KORExtI3DGeoVisuCurveTest, PolylinesLieOnTheCurveWithinTheDisplaySagAndTheAngle)
{
  for (const KORGviFrame& frame : KORGviFrames())
    for (const CurveVisuTessellatedCase& test : CurveVisuTessellatedCases())
    {
      SCOPED_TRACE(std::string(test.name) + " in the " + frame.name);
      KORGviContainer container;
      KORCurve* curve = test.make(container.factory, frame);
      ASSERT_TRUE(curve);
      std::unique_ptr<KORRep> rep;
      if (test.registered)
        rep = std::move(KORGviBuild(curve).rep);
      else
      {
        KORExtensionAdapter* member = KORExtI3DGeoVisuCurve::CreateOn(curve);
        rep.reset(static_cast<KORExtI3DGeoVisuCurve*>(member)->BuildRep());
        member->Release();
      }
      const auto* custom = dynamic_cast<const KOR3DCustomRep*>(rep.get());
      ASSERT_TRUE(custom);
      ASSERT_EQ(custom->GetGPCount(), 1);
      ASSERT_EQ(custom->GetGP(0)->GetType(), KORGraphicPrimitive::Type::Line3D);
      const auto* polyline = static_cast<const KOR3DLineGP*>(custom->GetGP(0));
      EXPECT_EQ(polyline->GetFlag1(), 1);
      EXPECT_EQ(polyline->GetFlag2(), 1);
      const std::vector<float>& points = polyline->GetPoints();
      ASSERT_GE(polyline->GetPointCount(), 3);

      KORMathBox box;
      curve->GetBoundingBox(box);
      const double radius = 0.5 * (box.GetHigh() - box.GetLow()).Norm();
      const double sag = std::max(0.2 * radius * 0.01, 0.001);
      const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(rep->GetBoundingElement());
      ASSERT_TRUE(sphere);
      EXPECT_FALSE(sphere->IsInfinite());
      EXPECT_NEAR(sphere->GetRadius(), radius, 1e-5 * radius);
      EXPECT_LE((CurveVisuVector(sphere->GetCentre()) - CurveVisuVector(box.GetCenter())).Norm(), 1e-5 * radius);

      KORCrvLimits limits;
      curve->GetLimits(limits);
      std::vector<KORMathVector> samples;
      for (int s = 0; s <= 4000; ++s)
        samples.push_back(CurveVisuVector(CurveVisuPoint(*curve, KORCrvParam(s / 4000., limits))));
      for (int k = 0; k < polyline->GetPointCount(); ++k)
      {
        const KORMathVector p = CurveVisuVector(&points[3 * k]);
        EXPECT_LE(CurveVisuDistanceToCurve(p, *curve, limits, samples), 1e-6 * std::max(1., p.Norm())) << "point " << k;
      }
      // The points are floats: their rounding is allowed on top of the sag.
      double worst = 0.;
      for (const KORMathVector& c : samples)
        worst = std::max(worst, CurveVisuDistanceToPolyline(c, points) - 1e-6 * std::max(1., c.Norm()));
      EXPECT_LE(worst, sag);
      double turn = 0.;
      for (int k = 1; k + 1 < polyline->GetPointCount(); ++k)
      {
        const KORMathVector a = CurveVisuVector(&points[3 * k]) - CurveVisuVector(&points[3 * k - 3]);
        const KORMathVector b = CurveVisuVector(&points[3 * k + 3]) - CurveVisuVector(&points[3 * k]);
        turn = std::max(turn, std::atan2((a ^ b).Norm(), a * b));
      }
      EXPECT_LE(turn, 0.25 * std::numbers::pi + 1e-5);
    }
}

namespace
{
struct CurveVisuExactArcCase
{
  const char* name;
  std::function<KORCurve*(KORGeoFactory*, const KORGviFrame&)> make;
  bool ellipse;
  // In the frame's own coordinates.
  std::array<double, 3> centre, normal, axis;
  double major, minor, start, end;
};

KORSurface* CurveVisuPlaneSurface(KORGeoFactory* iFactory, const KORGviFrame& iFrame)
{
  return iFactory->CreatePlane(CurveVisuPlane(iFrame));
}

std::vector<CurveVisuExactArcCase> CurveVisuExactArcCases()
{
  const double pi = std::numbers::pi;
  return {
    {"arc", [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* { return f->CreateCircle(2., CurveVisuPlane(m), 0.3, 2.5); },
     false, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2., 0., 0.3, 2.5},
    {"full circle", [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* { return f->CreateCircle(1.5, CurveVisuPlane(m)); },
     false, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1.5, 0., 0., 2. * pi},
    {"ellipse arc",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* { return f->CreateEllipse(3., 1., CurveVisuPlane(m), 0.5, 4.); },
     true, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 3., 1., 0.5, 4.},
    {"p-circle on a plane",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* {
       KORSurface* plane = CurveVisuPlaneSurface(f, m);
       return f->CreatePCircle(0.4, KORSurParam(3., 0.5, plane->GetParamReference()), 0.2, 5., plane);
     },
     false, {3, 0.5, 0}, {0, 0, 1}, {1, 0, 0}, 0.4, 0., 0.2, 5.},
    {"p-ellipse on a plane, offset pi/2",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* {
       KORSurface* plane = CurveVisuPlaneSurface(f, m);
       return f->CreatePEllipse(0.8, 0.3, 0.5 * std::numbers::pi, KORSurParam(3., 0.5, plane->GetParamReference()), plane);
     },
     true, {3, 0.5, 0}, {0, 0, 1}, {0, 1, 0}, 0.8, 0.3, 0., 2. * pi},
    {"p-ellipse on a plane, offset pi/6",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORCurve* {
       KORSurface* plane = CurveVisuPlaneSurface(f, m);
       return f->CreatePEllipse(0.8, 0.3, std::numbers::pi / 6., KORSurParam(-1., 2., plane->GetParamReference()), 1., 2.,
                                plane);
     },
     true, {-1, 2, 0}, {0, 0, 1}, {std::sqrt(3.) / 2., 0.5, 0}, 0.8, 0.3, 1., 2.},
  };
}

void CurveVisuExpectFloatsNear(const std::array<float, 3>& iActual, const KORMathVector& iExpected, const char* iWhat)
{
  EXPECT_LE((CurveVisuVector(iActual) - iExpected).Norm(), 1e-5 * std::max(1., iExpected.Norm())) << iWhat;
}
} // namespace

// Circles, ellipses and parameter-plane conics on a plane are one exact arc carrying the centre, the
// normal, the direction of angle 0 (the major axis, turned by the offset angle in the plane), the
// radii and the curve's own angles; the bounding sphere is the whole conic's.
TEST(KORExtI3DGeoVisuCurveTest, ConicsAreExactArcsWithTheirCentreNormalRadiiAndAngles)
{
  for (const KORGviFrame& frame : KORGviFrames())
    for (const CurveVisuExactArcCase& test : CurveVisuExactArcCases())
    {
      SCOPED_TRACE(std::string(test.name) + " in the " + frame.name);
      KORGviContainer container;
      KORCurve* curve = test.make(container.factory, frame);
      ASSERT_TRUE(curve);
      const KORGviBuilt built = KORGviBuild(curve);
      ASSERT_TRUE(built.custom());
      ASSERT_EQ(built.custom()->GetGPCount(), 1);
      const KORMathVector centre = CurveVisuVector(frame.P(test.centre[0], test.centre[1], test.centre[2]));
      const KORMathVector normal = frame.V(test.normal[0], test.normal[1], test.normal[2]);
      const KORMathVector axis = frame.V(test.axis[0], test.axis[1], test.axis[2]);
      if (test.ellipse)
      {
        ASSERT_EQ(built.primitive()->GetType(), KORGraphicPrimitive::Type::ArcEllipse3D);
        const auto* arc = static_cast<const KOR3DArcEllipseGP*>(built.primitive());
        CurveVisuExpectFloatsNear(arc->GetCentre(), centre, "centre");
        CurveVisuExpectFloatsNear(arc->GetNormal(), normal, "normal");
        CurveVisuExpectFloatsNear(arc->GetAxis(), axis, "major axis");
        EXPECT_FLOAT_EQ(arc->GetMajorRadius(), float(test.major));
        EXPECT_FLOAT_EQ(arc->GetMinorRadius(), float(test.minor));
        EXPECT_NEAR(arc->GetStartAngle(), test.start, 1e-6);
        EXPECT_NEAR(arc->GetEndAngle(), test.end, 1e-6);
        EXPECT_EQ(arc->GetFlag(), 0);
      }
      else
      {
        ASSERT_EQ(built.primitive()->GetType(), KORGraphicPrimitive::Type::ArcCircle3D);
        const auto* arc = static_cast<const KOR3DArcCircleGP*>(built.primitive());
        CurveVisuExpectFloatsNear(arc->GetCentre(), centre, "centre");
        CurveVisuExpectFloatsNear(arc->GetNormal(), normal, "normal");
        CurveVisuExpectFloatsNear(arc->GetAxis(), axis, "axis");
        EXPECT_FLOAT_EQ(arc->GetRadius(), float(test.major));
        EXPECT_NEAR(arc->GetStartAngle(), test.start, 1e-6);
        EXPECT_NEAR(arc->GetEndAngle(), test.end, 1e-6);
        EXPECT_EQ(arc->GetFlag(), 0);
      }
      // Drawn from angle 0 along the axis and a quarter turn along normal x axis, the arc starts and
      // ends where the curve does.
      const KORMathVector side = normal ^ axis;
      const double minor = test.ellipse ? test.minor : test.major;
      KORCrvParam ends[2];
      curve->GetStartLimit(ends[0]);
      curve->GetEndLimit(ends[1]);
      const double angles[2] = {test.start, test.end};
      for (int e = 0; e < 2; ++e)
      {
        const KORMathVector drawn =
          centre + test.major * std::cos(angles[e]) * axis + minor * std::sin(angles[e]) * side;
        EXPECT_LE((CurveVisuVector(CurveVisuPoint(*curve, ends[e])) - drawn).Norm(), 1e-9 * std::max(1., drawn.Norm()))
          << "end " << e;
      }
      const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(built.rep->GetBoundingElement());
      ASSERT_TRUE(sphere);
      EXPECT_FALSE(sphere->IsInfinite());
      CurveVisuExpectFloatsNear(sphere->GetCentre(), centre, "sphere centre");
      EXPECT_FLOAT_EQ(sphere->GetRadius(), float(test.major));
    }
}

// A line, and a parameter-plane line on a plane, are their two end points (flags 1 and 0) in a sphere
// centred at the middle; a line reaching beyond the model size is bounded by an infinite element
// and still drawn. A plane is the fixed symbol of size 20 at its origin, on its two directions, in a
// sphere of radius 0 and third size 15, whatever its extent.
TEST(KORExtI3DGeoVisuCurveTest, SegmentsAndPlaneSymbolsAndWhatLiesBeyondTheModelSize)
{
  for (const KORGviFrame& frame : KORGviFrames())
  {
    SCOPED_TRACE(frame.name);
    KORGviContainer container;
    KORGeoFactory* factory = container.factory;
    const double size = factory->GetModelSize();
    KORSurface* plane = CurveVisuPlaneSurface(factory, frame);
    const struct
    {
      const char* name;
      KORCurve* curve;
      KORMathPoint start, end;
      bool infinite;
    } segments[] = {
      {"line", factory->CreateLine(frame.P(1., 2., 3.), frame.P(4., 1., 2.)), frame.P(1., 2., 3.), frame.P(4., 1., 2.), false},
      {"p-line", factory->CreatePLine(KORSurParam(0.5, -1., plane->GetParamReference()),
                                      KORSurParam(4., 2., plane->GetParamReference()), plane),
       frame.P(0.5, -1., 0.), frame.P(4., 2., 0.), false},
      {"line beyond the model size", factory->CreateLine(frame.P(0., 0., 0.), frame.P(2. * size, 0., 0.)),
       frame.P(0., 0., 0.), frame.P(2. * size, 0., 0.), true},
    };
    for (const auto& segment : segments)
    {
      SCOPED_TRACE(segment.name);
      ASSERT_TRUE(segment.curve);
      const KORGviBuilt built = KORGviBuild(segment.curve);
      ASSERT_TRUE(built.primitive());
      ASSERT_EQ(built.primitive()->GetType(), KORGraphicPrimitive::Type::Line3D);
      const auto* line = static_cast<const KOR3DLineGP*>(built.primitive());
      ASSERT_EQ(line->GetPointCount(), 2);
      EXPECT_EQ(line->GetFlag1(), 1);
      EXPECT_EQ(line->GetFlag2(), 0);
      const KORMathVector a = CurveVisuVector(segment.start), b = CurveVisuVector(segment.end);
      const double tolerance = 1e-6 * std::max(1., b.Norm());
      EXPECT_LE((CurveVisuVector(line->GetPoints().data()) - a).Norm(), tolerance);
      EXPECT_LE((CurveVisuVector(line->GetPoints().data() + 3) - b).Norm(), tolerance);
      const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(built.rep->GetBoundingElement());
      ASSERT_TRUE(sphere);
      EXPECT_EQ(sphere->IsInfinite(), segment.infinite);
      if (segment.infinite)
        continue;
      CurveVisuExpectFloatsNear(sphere->GetCentre(), 0.5 * (a + b), "middle");
      EXPECT_NEAR(sphere->GetRadius(), 0.5 * (b - a).Norm(), 1e-5);
    }

    for (KORSurface* surface : {plane, static_cast<KORSurface*>(factory->CreatePlane(KORMathPlane(
                                         frame.P(-3., 8., 1.), frame.V(0., 0., 1.), frame.V(0.6, 0.8, 0.))))})
    {
      KORMathPlane axis;
      static_cast<KORPlane*>(surface)->GetAxis(axis);
      const KORGviBuilt built = KORGviBuild(surface);
      ASSERT_TRUE(built.primitive());
      ASSERT_EQ(built.primitive()->GetType(), KORGraphicPrimitive::Type::FixedPlane3D);
      const auto* symbol = static_cast<const KOR3DFixedPlanGP*>(built.primitive());
      CurveVisuExpectFloatsNear(symbol->GetOrigin(), CurveVisuVector(axis.GetOrigin()), "origin");
      CurveVisuExpectFloatsNear(symbol->GetFirstDirection(), axis.GetFirstDirection(), "first direction");
      CurveVisuExpectFloatsNear(symbol->GetSecondDirection(), axis.GetSecondDirection(), "second direction");
      EXPECT_EQ(symbol->GetSize(), 20.f);
      const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(built.rep->GetBoundingElement());
      ASSERT_TRUE(sphere);
      CurveVisuExpectFloatsNear(sphere->GetCentre(), CurveVisuVector(axis.GetOrigin()), "sphere centre");
      EXPECT_EQ(sphere->GetRadius(), 0.f);
      EXPECT_EQ(sphere->GetThirdSize(), 15.f);
    }
  }
}

// What cannot be drawn gives no representation and no error: an extension made without an object,
// and a curve with a pole that is not a number (when the factory takes it at all).
TEST(KORExtI3DGeoVisuCurveTest, WhatCannotBeDrawnGivesNoRepresentation)
{
  for (KORBaseUnknown* (*create)() :
       {&KORExtI3DGeoVisuCurve::CreateItself, &KORExtI3DGeoVisuCircle::CreateItself, &KORExtI3DGeoVisuEllipse::CreateItself,
        &KORExtI3DGeoVisuLine::CreateItself, &KORExtI3DGeoVisuPlane::CreateItself, &KORExtI3DGeoVisuPCircle::CreateItself,
        &KORExtI3DGeoVisuPEllipse::CreateItself, &KORExtI3DGeoVisuPLine::CreateItself})
  {
    KORBaseUnknown* blind = create();
    KORI3DGeoVisu* visu = nullptr;
    ASSERT_EQ(blind->QueryInterface(IID_KORI3DGeoVisu, reinterpret_cast<void**>(&visu)), S_OK);
    EXPECT_EQ(visu->BuildRep(), nullptr) << blind->GetMetaObject()->GetClassName();
    EXPECT_EQ(visu->GiveRep(), nullptr);
    visu->Release();
    blind->Release();
  }
  KORGviContainer container;
  std::vector<KORMathPoint> poles{KORMathPoint(0., 0., 0.), KORMathPoint(1., 1., 0.),
                                  KORMathPoint(std::numeric_limits<double>::quiet_NaN(), 0., 0.), KORMathPoint(3., 0., 1.)};
  KORCurve* curve = nullptr;
  try
  {
    curve = container.factory->CreateNurbsCurve(KORKnotVector(3, 0, 1, 0.0, 1.0), 0, KORMathSetOfPoints(4, poles.data()),
                                                nullptr, KORParameterizationAsGiven);
  }
  catch (const KORError&)
  {
  }
  if (curve)
  {
    EXPECT_FALSE(KORGviBuild(curve).rep);
  }
}
