#include "KORCartesianPoint.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurTo2DGlobalDevDevMapping.h"
#include "KORSurTo2DGlobalDevProjMapping.h"
#include "KORSurTo2DMapping.h"
#include "KORSurface.h"
#include "KORVertex.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
class KORDevKindsVertex : public KORVertex
{
public:
  explicit KORDevKindsVertex(KORPoint* iPoint) : KORVertex(iPoint) {}
  KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve*) const override { return nullptr; }
};

// The axis (tilted, off the origin) and the vertex: at radius 2 from the axis, height 0.5 above c.
struct KORDevKindsScene
{
  KORFrFTestContainer container;
  const KORMathVector a = (1.0 / std::sqrt(14.0)) * KORMathVector(1, 2, 3);
  const KORMathVector e1 = (1.0 / std::sqrt(5.0)) * KORMathVector(2, -1, 0);
  const KORMathVector e2 = a ^ e1;
  const KORMathPoint c = KORMathPoint(2, -1, 4);
  const KORMathLine axis = KORMathLine(c, a);
  const KORMathPoint q0 = c + 0.5 * a;
  const KORMathPoint p0 = q0 + 2.0 * e1;
  KORDevKindsVertex vertex{container.Factory()->CreateCartesianPoint(p0)};

  KORMathAxis Frame() const { return KORMathAxis(c, e1, e2, a); }
  // Height along the axis from the vertex's foot, distance from the axis, angle about the axis from the
  // vertex's half-plane.
  void Cylindrical(const KORMathPoint& iS, double& oH, double& oRho, double& oAngle) const
  {
    oH = (iS - q0) * a;
    const KORMathVector radial = iS - (q0 + oH * a);
    oRho = std::sqrt(radial * radial);
    const KORMathVector p = p0 - q0;
    oAngle = std::atan2((p ^ radial) * a, p * radial);
  }
  KORMathPoint At(const KORSurface* iSurface, double iU, double iV) const
  {
    KORSurParam param;
    iSurface->CreateParam(iU, iV, param);
    KORMathPoint s;
    iSurface->EvalPoint(param, s);
    return s;
  }
  // The spine along the axis, from 5 below c to 6 above: its arc length is the height from c - 5a.
  KORFrFCompositeCurve* Spine() const
  {
    KORCurve* line = container.Segment(c - 5.0 * a, c + 6.0 * a);
    return CreateCompositeCurve(1, &line);
  }
};

struct KORDevKindsSurface
{
  std::string name;
  KORSurface* surface;
  KORSurLimits limits;
  // The mapping's sign of X along the meridian (the elementary surfaces turn it) and the meridian's unit
  // direction in the (height, radius) half-plane, or a zero one for a curved meridian.
  double sigma;
  double dh, drho;
  // The reference point's height and radius.
  double hB, rhoB;
};

KORSurLimits KORDevKindsBox(const KORSurface* iSurface, double iU0, double iV0, double iU1, double iV1)
{
  KORSurParam low, high;
  iSurface->CreateParam(iU0, iV0, low);
  iSurface->CreateParam(iU1, iV1, high);
  return KORSurLimits(low, high, KORNoVerification);
}

// Every kind the development takes: analytic (angle along u), a surface of revolution of a wavy and of a
// straight profile, an offset of one, and a plane square to the axis.
std::vector<KORDevKindsSurface> KORDevKindsSurfaces(KORDevKindsScene& ioScene)
{
  KORGeoFactory* factory = ioScene.container.Factory();
  const KORMathVector& a = ioScene.a;
  const KORMathVector& e1 = ioScene.e1;
  const KORMathPoint& c = ioScene.c;
  std::vector<KORDevKindsSurface> result;
  auto add = [&](const std::string& iName, KORSurface* iSurface, double iU0, double iV0, double iU1, double iV1,
                 double iSigma, bool iStraight) {
    KORDevKindsSurface entry{iName, iSurface, KORDevKindsBox(iSurface, iU0, iV0, iU1, iV1), iSigma, 0., 0., 0., 0.};
    double h0 = 0, r0 = 0, h1 = 0, r1 = 0, angle = 0;
    const double um = 0.5 * (iU0 + iU1), vm = 0.5 * (iV0 + iV1);
    ioScene.Cylindrical(ioScene.At(iSurface, um, vm), entry.hB, entry.rhoB, angle);
    if (iStraight)
    {
      // Along the meridian parameter (v when the angle is u, else u).
      const bool angleU = iSigma < 0.;
      ioScene.Cylindrical(ioScene.At(iSurface, angleU ? um : iU0, angleU ? iV0 : vm), h0, r0, angle);
      ioScene.Cylindrical(ioScene.At(iSurface, angleU ? um : iU1, angleU ? iV1 : vm), h1, r1, angle);
      const double n = std::hypot(h1 - h0, r1 - r0);
      entry.dh = (h1 - h0) / n;
      entry.drho = (r1 - r0) / n;
    }
    result.push_back(entry);
  };
  add("cylinder", factory->CreateCylinder(ioScene.Frame(), 2.0, -1.0, 3.0, -1.2, 1.5), -1.2, -1.0, 1.5, 3.0, -1.0,
      true);
  add("cone", factory->CreateCone(ioScene.Frame(), 1.5, 0.3, -1.0, 2.0, 0.5, 3.0), -1.0, 0.5, 2.0, 3.0, -1.0, true);
  unsigned char reversed = 0;
  KORCurve* wavy = ioScene.container.Nurbs(3, {c - 1.0 * a + 2.0 * e1, c + 2.5 * e1, c + a + 1.8 * e1,
                                               c + 2.0 * a + 2.2 * e1, c + 3.0 * a + 2.0 * e1});
  KORSurface* revolution = factory->CreateRevolutionSurface(wavy, ioScene.Frame(), -1.0, 2.0, reversed);
  KORSurLimits all;
  revolution->GetLimits(all);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  all.GetExtremities(u0, v0, u1, v1);
  add("revolution", revolution, u0, v0, u1, v1, 1.0, false);
  KORSurface* offset = factory->CreateProcOffsetSurface(0.3, revolution, all);
  add("offset of revolution", offset, u0, v0, u1, v1, 1.0, false);
  KORCurve* straight = ioScene.container.Segment(c - 1.0 * a + 2.0 * e1, c + 3.0 * a + 2.0 * e1);
  KORSurface* tube = factory->CreateRevolutionSurface(straight, ioScene.Frame(), -1.0, 2.0, reversed);
  tube->GetLimits(all);
  all.GetExtremities(u0, v0, u1, v1);
  add("revolved segment", tube, u0, v0, u1, v1, 1.0, true);
  // A plane square to the axis, 1.3 above c, its parameters along e1 and e2: a box on the vertex's side.
  KORPlane* plane = factory->CreatePlane(KORMathPlane(c + 1.3 * a, e1, ioScene.e2));
  KORDevKindsSurface disc{"plane", plane, KORDevKindsBox(plane, 0.5, -1.5, 3.0, 1.5), 1.0, 0.0, 1.0, 0., 0.};
  // The reference lies on the disc's middle radius, half way from 0.01 to 2 times the vertex's distance.
  disc.hB = 0.8;
  disc.rhoB = 1.005 * 2.0;
  result.push_back(disc);
  return result;
}

unsigned int KORDevKindsRaised(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return error.GetId();
  }
  return 0;
}

// Eval against central differences, InvEval back to (u, v), and the inverse's derivatives inverting the
// forward ones, over a grid inside the limits.
void KORDevKindsCheckRoundTrip(const KORSurTo2DMapping& iMapping, const KORDevKindsSurface& iKind,
                               const std::string& iWhat)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  iKind.limits.GetExtremities(u0, v0, u1, v1);
  for (int i = 0; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j)
    {
      const double u = u0 + (u1 - u0) * (0.02 + 0.96 * i / 6.0), v = v0 + (v1 - v0) * (0.02 + 0.96 * j / 6.0);
      double x = 0, y = 0, dxdu = 0, dxdv = 0, dydu = 0, dydv = 0;
      iMapping.Eval(u, v, x, y, dxdu, dxdv, dydu, dydv);
      const double hu = 1e-6 * (1.0 + std::fabs(u1 - u0)), hv = 1e-6 * (1.0 + std::fabs(v1 - v0));
      double xp = 0, yp = 0, xm = 0, ym = 0;
      iMapping.Eval(u + hu, v, xp, yp);
      iMapping.Eval(u - hu, v, xm, ym);
      EXPECT_NEAR(dxdu, (xp - xm) / (2 * hu), 1e-5 * (1 + std::fabs(dxdu))) << iWhat;
      EXPECT_NEAR(dydu, (yp - ym) / (2 * hu), 1e-5 * (1 + std::fabs(dydu))) << iWhat;
      iMapping.Eval(u, v + hv, xp, yp);
      iMapping.Eval(u, v - hv, xm, ym);
      EXPECT_NEAR(dxdv, (xp - xm) / (2 * hv), 1e-5 * (1 + std::fabs(dxdv))) << iWhat;
      EXPECT_NEAR(dydv, (yp - ym) / (2 * hv), 1e-5 * (1 + std::fabs(dydv))) << iWhat;
      double ub = 0, vb = 0, dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
      iMapping.InvEval(x, y, ub, vb, dudx, dudy, dvdx, dvdy);
      EXPECT_NEAR(ub, u, 1e-12 * (1 + std::fabs(u))) << iWhat << " " << u << " " << v;
      EXPECT_NEAR(vb, v, 1e-12 * (1 + std::fabs(v))) << iWhat << " " << u << " " << v;
      EXPECT_NEAR(dxdu * dudx + dxdv * dvdx, 1.0, 1e-9) << iWhat;
      EXPECT_NEAR(dydu * dudy + dydv * dvdy, 1.0, 1e-9) << iWhat;
      EXPECT_NEAR(dxdu * dudy + dxdv * dvdy, 0.0, 1e-9) << iWhat;
      EXPECT_NEAR(dydu * dudx + dydv * dvdx, 0.0, 1e-9) << iWhat;
    }
}
} // namespace

// Development by projection of every kind: Y is the vertex's radius times the angle turned about the axis,
// X the height (radius 0) or the radius times the angle under which the point is seen from the circle
// centre; InvEval undoes Eval. The plane has no extent in height: with radius 0 it reports the invalid
// validity and refuses to invert.
TEST(KORSurTo2DDevelopmentKinds, ProjectionOfEveryKindMatchesTheClosedFormAndInverts)
{
  KORDevKindsScene scene;
  for (const KORDevKindsSurface& kind : KORDevKindsSurfaces(scene))
    for (double radius : {0.0, 3.5})
    {
      const std::string what = kind.name + " r=" + std::to_string(radius);
      KORSurTo2DGlobalDevProjMapping global(scene.container.Factory(), 0, &scene.vertex, scene.axis, radius);
      KORSurTo2DMapping* local = global.CreateLocalMapping(kind.surface, 1.0, kind.limits);
      ASSERT_TRUE(local) << what;
      if (kind.name == "plane" && radius == 0.0)
      {
        EXPECT_EQ(local->GetValidity(), KORSurTo2DMapping::NotEstablished);
        double u = 0, v = 0;
        EXPECT_EQ(KORDevKindsRaised([&] { local->InvEval(0.0, 0.0, u, v); }), 0x20008u);
        global.RemoveLocalMapping(local);
        continue;
      }
      EXPECT_EQ(local->GetValidity(), KORSurTo2DMapping::Established) << what;
      double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
      kind.limits.GetExtremities(u0, v0, u1, v1);
      for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 5; ++j)
        {
          const double u = u0 + (u1 - u0) * i / 5.0, v = v0 + (v1 - v0) * j / 5.0;
          double h = 0, rho = 0, angle = 0;
          scene.Cylindrical(scene.At(kind.surface, u, v), h, rho, angle);
          double x = 0, y = 0;
          local->Eval(u, v, x, y);
          EXPECT_NEAR(x, radius == 0.0 ? h : radius * std::atan2(h, rho - (2.0 - radius)), 1e-12) << what;
          EXPECT_NEAR(y, 2.0 * angle, 1e-12) << what;
        }
      KORDevKindsCheckRoundTrip(*local, kind, what);
      global.RemoveLocalMapping(local);
    }
}

// Development along a spine (the axis line here) of every kind: X places the reference on the spine and
// runs along the meridian's arc length, scaled by scale x factor (turned for the analytic surfaces);
// straight meridians give the closed form. InvEval undoes Eval.
TEST(KORSurTo2DDevelopmentKinds, SpineDevelopmentOfEveryKindMatchesTheClosedFormAndInverts)
{
  KORDevKindsScene scene;
  const double scale = 1.25, factor = 0.8;
  for (const KORDevKindsSurface& kind : KORDevKindsSurfaces(scene))
  {
    KORSurTo2DGlobalDevDevMapping global(scene.container.Factory(), scene.Spine(), 0, scale, &scene.vertex,
                                         scene.axis);
    KORSurTo2DMapping* local = global.CreateLocalMapping(kind.surface, factor, kind.limits);
    ASSERT_TRUE(local) << kind.name;
    EXPECT_EQ(local->GetValidity(), KORSurTo2DMapping::Established) << kind.name;
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    kind.limits.GetExtremities(u0, v0, u1, v1);
    for (int i = 0; i <= 5 && (kind.dh != 0.0 || kind.drho != 0.0); ++i)
      for (int j = 0; j <= 5; ++j)
      {
        const double u = u0 + (u1 - u0) * i / 5.0, v = v0 + (v1 - v0) * j / 5.0;
        double h = 0, rho = 0, angle = 0;
        scene.Cylindrical(scene.At(kind.surface, u, v), h, rho, angle);
        const double along = (h - kind.hB) * kind.dh + (rho - kind.rhoB) * kind.drho;
        double x = 0, y = 0;
        local->Eval(u, v, x, y);
        EXPECT_NEAR(x, kind.hB + kind.sigma * scale * factor * along, 1e-9) << kind.name << " " << u << " " << v;
        EXPECT_NEAR(y, 2.0 * angle, 1e-12) << kind.name;
      }
    KORDevKindsCheckRoundTrip(*local, kind, kind.name + " spine");
    global.RemoveLocalMapping(local);
  }
}

// Surfaces that cannot be developed about the axis are refused with the reason, and leave nothing made.
TEST(KORSurTo2DDevelopmentKinds, RefusedSurfacesGiveTheirReason)
{
  KORDevKindsScene scene;
  KORGeoFactory* factory = scene.container.Factory();
  unsigned char reversed = 0;
  KORCurve* straight = scene.container.Segment(scene.c + 2.0 * scene.e1, scene.c + 3.0 * scene.a + 2.0 * scene.e1);
  const KORMathAxis shiftedFrame(scene.c + 0.01 * scene.e2, scene.e1, scene.e2, scene.a);
  KORSurface* shifted = factory->CreateRevolutionSurface(straight, shiftedFrame, -1.0, 1.0, reversed);
  KORPlane* tilted = factory->CreatePlane(KORMathPlane(scene.c, scene.e1 + 0.2 * scene.a, scene.e2));
  KORSurTo2DGlobalDevProjMapping global(factory, 0, &scene.vertex, scene.axis, 1.0);
  struct Case
  {
    KORSurface* surface;
    std::string text;
  };
  for (const Case& k : {Case{shifted, "Due to Revolution Surface with wrong axis Input KORSurTo2DDevMapping"},
                        Case{tilted, "Due to Planar Surface non orthogonal to Axis KORSurTo2DDevMapping"}})
  {
    KORSurLimits limits;
    k.surface->GetLimits(limits);
    std::string text;
    try
    {
      global.RemoveLocalMapping(global.CreateLocalMapping(k.surface, 1.0, limits));
    }
    catch (const KORFrFOpeInputError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20002u);
      text = error.GetStringParameter(1) ? error.GetStringParameter(1) : "";
    }
    EXPECT_EQ(text, k.text);
  }
}

// The topology's vertex holds the point it is given, and a development reads it from there.
TEST(KORSurTo2DDevelopmentKinds, TheVertexHoldsItsPoint)
{
  KORFrFTestContainer container;
  KORPoint* point = container.Factory()->CreateCartesianPoint(KORMathPoint(1, 2, 3));
  KORDevKindsVertex bare(nullptr);
  EXPECT_EQ(bare.GetPoint(), nullptr);
  bare.SetPoint(point);
  EXPECT_EQ(bare.GetPoint(), point);
  KORDevKindsVertex held(point);
  EXPECT_EQ(held.GetPoint(), point);
  KORSurTo2DGlobalDevProjMapping global(container.Factory(), 0, &held, KORMathLine(KORMathPoint(0, 0, 0), KORMathVector(0, 0, 1)), 0.0);
  EXPECT_LT(global.GetVertexPoint().DistanceTo(KORMathPoint(1, 2, 3)), 1e-15);
}
