#include "KORGSDSurProjectionsMk2.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// A rigid frame tilted about all three axes and moved off the origin.
struct GSDProjFrame
{
  KORMathPoint origin{3.5, -2.25, 1.75};
  KORMathVector x, y, z;
  GSDProjFrame()
  {
    const double a = 0.7, b = -0.4, c = 1.1;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
                 sc = std::sin(c);
    // R = Rz(c) Ry(b) Rx(a), columns are the images of the axes.
    x = KORMathVector(cc * cb, sc * cb, -sb);
    y = KORMathVector(cc * sb * sa - sc * ca, sc * sb * sa + cc * ca, cb * sa);
    z = KORMathVector(cc * sb * ca + sc * sa, sc * sb * ca - cc * sa, cb * ca);
  }
  KORMathPoint operator()(double iX, double iY, double iZ) const { return origin + (iX * x + iY * y + iZ * z); }
  KORMathVector Vec(double iX, double iY, double iZ) const { return iX * x + iY * y + iZ * z; }
};

using GSDProjShape = std::function<KORMathPoint(double, double)>;

// The Greville abscissae in [0, 1] of a clamped uniform knot vector: poles there reproduce a linear
// function exactly.
std::vector<double> GSDProjGreville(long iDegree, long iArcs)
{
  std::vector<double> knots;
  for (long k = 0; k < iDegree; ++k)
    knots.push_back(0.0);
  for (long k = 0; k <= iArcs; ++k)
    knots.push_back(double(k) / double(iArcs));
  for (long k = 0; k < iDegree; ++k)
    knots.push_back(1.0);
  std::vector<double> abscissae;
  for (long i = 0; i < iDegree + iArcs; ++i)
  {
    double sum = 0;
    for (long k = 1; k <= iDegree; ++k)
      sum += knots[size_t(i + k)];
    abscissae.push_back(sum / double(iDegree));
  }
  return abscissae;
}

// A non-rational B-spline surface of the degrees over [0, range] whose poles are the shape at the
// Greville abscissae, through the frame.
KORNurbsSurface* GSDProjSurface(KORGeoFactory* iFactory, long iDegU, long iArcsU, long iDegV, long iArcsV,
                                const GSDProjShape& iShape, double iRangeU = 1.0, double iRangeV = 1.0)
{
  const long nu = iDegU + iArcsU, nv = iDegV + iArcsV;
  const std::vector<double> gu = GSDProjGreville(iDegU, iArcsU), gv = GSDProjGreville(iDegV, iArcsV);
  KORMathGridOfPoints grid(nu, nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
      grid.SetPoint(iShape(gu[size_t(i)], gv[size_t(j)]), i, j);
  const KORKnotVector ku(iDegU, 0, iArcsU, 0.0, iRangeU), kv(iDegV, 0, iArcsV, 0.0, iRangeV);
  return iFactory->CreateNurbsSurface(ku, kv, 0, grid, nullptr, KORParameterizationAsGiven);
}

struct GSDProjLocal
{
  KORMathPoint point;
  KORMathVector su, sv;
};

// The parameter at fractions of the surface's limits, plus absolute parameter offsets.
KORSurParam GSDProjParam(const KORSurface* iSurface, double iU, double iV, double iOffU = 0, double iOffV = 0)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  return KORSurParam(u0 + iU * (u1 - u0) + iOffU, v0 + iV * (v1 - v0) + iOffV, iSurface->GetParamReference());
}

GSDProjLocal GSDProjAt(const KORSurface* iSurface, double iU, double iV)
{
  GSDProjLocal local;
  const KORSurParam param = GSDProjParam(iSurface, iU, iV);
  iSurface->EvalPoint(param, local.point);
  iSurface->EvalFirstDeriv(param, local.su, local.sv);
  return local;
}

KORMathVector GSDProjNormal(const GSDProjLocal& iLocal)
{
  KORMathVector n = iLocal.su ^ iLocal.sv;
  n.Normalize();
  return n;
}
} // namespace

// Points a fixed height above a curved bicubic along its normal project back onto their own foot
// (a closed-form truth while the height is below the radii of curvature), warm-started point after
// point in a serpentine order, and every foot satisfies the orthogonality conditions.
TEST(KORGSDSurProjections, NormalFeetAreOrthogonalAndFindTheirOwnFoot)
{
  KORFrFTestContainer container;
  const GSDProjFrame frame;
  KORNurbsSurface* surface = GSDProjSurface(container.Factory(), 3, 4, 3, 3, [&](double u, double v) {
    return frame(4 * u, 3 * v, 0.4 * std::sin(3 * u) * std::cos(2 * v) + 0.2 * u * v);
  });
  KORGSDSurProjections* projections = CreateKORGSDSurProjections(container.Factory(), surface);
  ASSERT_NE(projections, nullptr);
  const double size = 5.0;
  const long n = 17;
  for (const double height : {0.2, -0.15})
    for (long i = 0; i < n; ++i)
      for (long k = 0; k < n; ++k)
      {
        const long j = (i % 2) ? n - 1 - k : k;
        const double u = 0.02 + 0.96 * double(i) / double(n - 1), v = 0.02 + 0.96 * double(j) / double(n - 1);
        const GSDProjLocal local = GSDProjAt(surface, u, v);
        KORMathPoint p = local.point + height * GSDProjNormal(local);
        projections->SetPoint(&p);
        projections->Run();
        ASSERT_EQ(projections->ResultIsOK(), 1) << u << " " << v;
        const KORSurParam foot = projections->GetSurParam();
        EXPECT_NEAR(foot.GetParamU(), GSDProjParam(surface, u, v).GetParamU(), 1e-8);
        EXPECT_NEAR(foot.GetParamV(), GSDProjParam(surface, u, v).GetParamV(), 1e-8);
        KORMathPoint s;
        KORMathVector su, sv;
        projections->GetLocalSurData(&s);
        projections->GetLocalSurData(&su, &sv);
        EXPECT_LT(std::fabs((p - s) * su), 1e-10 * size);
        EXPECT_LT(std::fabs((p - s) * sv), 1e-10 * size);
        EXPECT_LT(s.DistanceTo(surface->EvalPoint(foot)), 1e-12);
        KORMathVector suu, suv, svv, tuu, tuv, tvv;
        projections->GetLocalSurData(&suu, &suv, &svv);
        surface->EvalSecondDeriv(foot, tuu, tuv, tvv);
        EXPECT_LT((suu - tuu).Norm() + (suv - tuv).Norm() + (svv - tvv).Norm(), 1e-12);
      }
  Remove(projections);
  EXPECT_EQ(projections, nullptr);
}

// Near a stored foot, the very-close mode answers by one Newton step and extrapolates the point,
// the derivatives and the parameter; a zero offset gives back exactly the stored result.
TEST(KORGSDSurProjections, VeryCloseModeFollowsTheFootToSecondOrder)
{
  KORFrFTestContainer container;
  const GSDProjFrame frame;
  KORNurbsSurface* surface = GSDProjSurface(container.Factory(), 3, 3, 3, 3, [&](double u, double v) {
    return frame(2 * u, 2 * v, 0.5 * u * u - 0.3 * v * v + 0.25 * u * v);
  });
  std::unique_ptr<KORGSDSurProjections> close(CreateKORGSDSurProjections(container.Factory(), surface));
  std::unique_ptr<KORGSDSurProjections> cold(CreateKORGSDSurProjections(container.Factory(), surface));
  const GSDProjLocal local = GSDProjAt(surface, 0.4, 0.55);
  KORMathPoint p = local.point + 0.1 * GSDProjNormal(local);
  close->SetPoint(&p);
  close->Run();
  ASSERT_EQ(close->ResultIsOK(), 1);
  KORMathPoint stored, again;
  KORMathVector su, sv, su0, sv0;
  close->GetLocalSurData(&stored);
  close->GetLocalSurData(&su0, &sv0);
  const KORSurParam storedParam = close->GetSurParam();
  close->VeryCloseToPrevious(1);
  close->GetLocalSurData(&again);
  close->GetLocalSurData(&su, &sv);
  EXPECT_EQ(again, stored);
  EXPECT_EQ(su, su0);
  EXPECT_EQ(sv, sv0);
  EXPECT_EQ(close->GetSurParam().GetParamU(), storedParam.GetParamU());
  const double h = 2.5e-6;
  const KORMathVector steps[] = {frame.Vec(h, h, h), frame.Vec(h, -h, -h), frame.Vec(-h, h, -h), frame.Vec(-h, -h, h)};
  for (const KORMathVector& step : steps)
  {
    KORMathPoint q = p + step;
    close->SetPoint(&q);
    close->Run();
    ASSERT_EQ(close->ResultIsOK(), 1);
    cold->SetPoint(&q);
    cold->Run();
    ASSERT_EQ(cold->ResultIsOK(), 1);
    KORMathPoint near, far;
    close->GetLocalSurData(&near);
    cold->GetLocalSurData(&far);
    EXPECT_LT(near.DistanceTo(far), 1e-10);
    EXPECT_NEAR(close->GetSurParam().GetParamU(), cold->GetSurParam().GetParamU(), 1e-10);
    EXPECT_NEAR(close->GetSurParam().GetParamV(), cold->GetSurParam().GetParamV(), 1e-10);
    KORMathVector cu, cv;
    cold->GetLocalSurData(&cu, &cv);
    close->GetLocalSurData(&su, &sv);
    EXPECT_LT((su - cu).Norm() + (sv - cv).Norm(), 1e-9);
  }
  close->VeryCloseToPrevious(0);
  close->Run(); // a full projection again: back to the last stencil point's own foot
  ASSERT_EQ(close->ResultIsOK(), 1);
  KORMathPoint full, coldFoot;
  close->GetLocalSurData(&full);
  cold->GetLocalSurData(&coldFoot);
  EXPECT_LT(full.DistanceTo(coldFoot), 1e-10);
}

// Along a direction, the very-close step stays on the line through the moved point: it matches a full
// directional projection of the stencil points to second order.
TEST(KORGSDSurProjections, VeryCloseModeAlongADirection)
{
  KORFrFTestContainer container;
  const GSDProjFrame frame;
  KORNurbsSurface* surface = GSDProjSurface(container.Factory(), 3, 3, 3, 3, [&](double u, double v) {
    return frame(2 * u, 2 * v, 0.5 * u * u - 0.3 * v * v + 0.25 * u * v);
  });
  std::unique_ptr<KORGSDSurProjections> close(CreateKORGSDSurProjections(container.Factory(), surface));
  std::unique_ptr<KORGSDSurProjections> full(CreateKORGSDSurProjections(container.Factory(), surface));
  KORMathDirection slanted = frame.Vec(0.2, -0.35, 1.0);
  const GSDProjLocal local = GSDProjAt(surface, 0.6, 0.35);
  KORMathPoint p = local.point + 0.3 * slanted;
  close->SetPointAndDirection(&p, &slanted);
  close->Run();
  ASSERT_EQ(close->ResultIsOK(), 1);
  close->VeryCloseToPrevious(1);
  const double h = 2.5e-6;
  for (const KORMathVector& step : {frame.Vec(h, h, h), frame.Vec(h, -h, -h), frame.Vec(-h, h, -h)})
  {
    KORMathPoint q = p + step;
    close->SetPointAndDirection(&q, nullptr);
    close->Run();
    ASSERT_EQ(close->ResultIsOK(), 1);
    full->SetPointAndDirection(&q, &slanted);
    full->Run();
    ASSERT_EQ(full->ResultIsOK(), 1);
    KORMathPoint near, far;
    close->GetLocalSurData(&near);
    full->GetLocalSurData(&far);
    EXPECT_LT(near.DistanceTo(far), 1e-10);
    // The foot lies on the line through q along the direction.
    const KORMathVector off = near - q;
    EXPECT_LT((off - (off * slanted) * slanted).Norm(), 1e-10);
  }
}

// A flat patch with orthogonal parameter directions is a rectangle, tilted and off the origin; an
// oblique parallelogram, a bent patch and a non-uniformly parameterised flat one are not.
TEST(KORGSDSurProjections, RecognisesOnlyFlatRectangles)
{
  KORFrFTestContainer container;
  const GSDProjFrame frame;
  struct Case
  {
    const char* name;
    long degree;
    GSDProjShape shape;
    long rectangular;
  };
  const Case cases[] = {
    {"rectangle", 3, [&](double u, double v) { return frame(2 * u, 3 * v, 0); }, 1},
    {"bilinear rectangle", 1, [&](double u, double v) { return frame(2 * u, 3 * v, 0); }, 1},
    {"parallelogram", 3, [&](double u, double v) { return frame(2 * u + v, 3 * v, 0); }, 0},
    {"bent", 3, [&](double u, double v) { return frame(2 * u, 3 * v, 1e-6 * u * u); }, 0},
    {"uneven", 3, [&](double u, double v) { return frame(2 * u * u, 3 * v, 0); }, 0},
  };
  for (const Case& c : cases)
  {
    KORNurbsSurface* surface = GSDProjSurface(container.Factory(), c.degree, 2, c.degree, 2, c.shape);
    KORGSDSurProjectionsMk2 projections(container.Factory(), surface);
    EXPECT_EQ(projections.IsRectangular(), c.rectangular) << c.name;
    // Whatever the path, a point above the patch along its normal comes back to its foot.
    const GSDProjLocal local = GSDProjAt(surface, 0.3, 0.6);
    KORMathPoint p = local.point + 0.25 * GSDProjNormal(local);
    projections.SetPoint(&p);
    projections.Run();
    ASSERT_EQ(projections.ResultIsOK(), 1) << c.name;
    EXPECT_NEAR(projections.GetSurParam().GetParamU(), GSDProjParam(surface, 0.3, 0.6).GetParamU(), 1e-9) << c.name;
    EXPECT_NEAR(projections.GetSurParam().GetParamV(), GSDProjParam(surface, 0.3, 0.6).GetParamV(), 1e-9) << c.name;
  }
}

// On a rectangle, a foot at most 1e-10 outside the parameter domain is clamped onto the border,
// farther out the projection fails and keeps the previous result; a direction in the plane fails.
TEST(KORGSDSurProjections, RectangleClampsOnlyWithinTheParameterTolerance)
{
  KORFrFTestContainer container;
  const GSDProjFrame frame;
  const double lu = 2, lv = 3;
  KORNurbsSurface* surface =
    GSDProjSurface(container.Factory(), 3, 2, 3, 2, [&](double u, double v) { return frame(lu * u, lv * v, 0); });
  KORGSDSurProjectionsMk2 projections(container.Factory(), surface);
  ASSERT_EQ(projections.IsRectangular(), 1);
  KORSurLimits limits;
  surface->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  // A fraction of the domain plus an offset in parameter units, then the expected foot as fractions.
  struct Case
  {
    double u, v, offU, offV;
    long ok;
    double footU, footV;
  };
  const Case cases[] = {
    {0.25, 0.75, 0, 0, 1, 0.25, 0.75},        {1, 0.5, 0.5e-10, 0, 1, 1, 0.5},
    {0.5, 0, 0, -0.9e-10, 1, 0.5, 0},         {0, 1, -0.9e-10, 0.9e-10, 1, 0, 1},
    {1, 0.5, 3e-10, 0, 0, 0, 0},              {0.5, 0, 0, -3e-10, 0, 0, 0},
    {-0.5, 0.5, 0, 0, 0, 0, 0},
  };
  KORMathDirection slanted = frame.Vec(0.3, -0.2, 1.0);
  for (const bool along : {false, true})
    for (const Case& c : cases)
    {
      const double x = lu * (c.u + c.offU / (u1 - u0)), y = lv * (c.v + c.offV / (v1 - v0));
      const KORMathPoint inPlane = frame(x, y, 0);
      KORMathPoint p = along ? inPlane + 0.7 * slanted : inPlane + 0.7 * frame.z;
      if (along)
        projections.SetPointAndDirection(&p, &slanted);
      else
        projections.SetPoint(&p);
      projections.Run();
      EXPECT_EQ(projections.ResultIsOK(), c.ok) << c.u << " " << c.v << " " << along;
      if (!c.ok)
        continue;
      const KORSurParam foot = projections.GetSurParam();
      const KORSurParam expected = GSDProjParam(surface, c.footU, c.footV);
      EXPECT_NEAR(foot.GetParamU(), expected.GetParamU(), 1e-12);
      EXPECT_NEAR(foot.GetParamV(), expected.GetParamV(), 1e-12);
      // Clamped onto the border exactly, never past it.
      EXPECT_TRUE(foot.GetParamU() >= u0 && foot.GetParamU() <= u1 && foot.GetParamV() >= v0 && foot.GetParamV() <= v1);
      KORMathPoint result;
      projections.GetLocalSurData(&result);
      EXPECT_LT(result.DistanceTo(surface->EvalPoint(foot)), 1e-15);
    }
  KORMathDirection inPlane = frame.Vec(1, 1, 0);
  KORMathPoint p = frame(1, 1, 0.5);
  projections.SetPointAndDirection(&p, &inPlane);
  projections.Run();
  EXPECT_EQ(projections.ResultIsOK(), 0);
}

// Along a direction, the line through the point meets an arch twice: the crossing nearer to the
// point wins, on either side; a null direction keeps the last one, SetPoint goes back to the normal.
TEST(KORGSDSurProjections, AlongADirectionTheNearerCrossingWins)
{
  KORFrFTestContainer container;
  const GSDProjFrame frame;
  // x = 2u, y = 2v, z = 4u(1 - u): the line z = 0.75 along x crosses at x = 0.5 and x = 1.5.
  KORNurbsSurface* arch = GSDProjSurface(container.Factory(), 2, 1, 1, 1, [&](double u, double v) {
    return frame(2 * u, 2 * v, u == 0.5 ? 2.0 : 0.0);
  });
  std::unique_ptr<KORGSDSurProjections> projections(CreateKORGSDSurProjections(container.Factory(), arch));
  KORMathDirection alongX = frame.Vec(1, 0, 0);
  struct Case
  {
    double x;
    double footU;
  };
  const Case cases[] = {{-1.0, 0.25}, {0.9, 0.25}, {1.2, 0.75}, {3.0, 0.75}};
  for (const Case& c : cases)
  {
    KORMathPoint p = frame(c.x, 0.8, 0.75);
    projections->SetPointAndDirection(&p, &alongX);
    projections->Run();
    ASSERT_EQ(projections->ResultIsOK(), 1) << c.x;
    EXPECT_NEAR(projections->GetSurParam().GetParamU(), c.footU, 1e-9) << c.x;
    EXPECT_NEAR(projections->GetSurParam().GetParamV(), 0.4, 1e-9) << c.x;
    KORMathPoint foot;
    projections->GetLocalSurData(&foot);
    EXPECT_LT(foot.DistanceTo(frame(2 * c.footU, 0.8, 0.75)), 1e-9) << c.x;
    KORMathVector su, sv;
    projections->GetLocalSurData(&su, &sv);
    EXPECT_LT((su - frame.Vec(2, 0, 4 - 8 * c.footU)).Norm(), 1e-9) << c.x;
  }
  KORMathPoint p = frame(-1.0, 1.0, 0.75);
  projections->SetPointAndDirection(&p, nullptr);
  projections->Run();
  ASSERT_EQ(projections->ResultIsOK(), 1);
  EXPECT_NEAR(projections->GetSurParam().GetParamU(), 0.25, 1e-9);
  // Far above the arch along x there is no crossing: the run fails and the last result stays.
  KORMathPoint above = frame(-1.0, 1.0, 5.0);
  projections->SetPointAndDirection(&above, nullptr);
  projections->Run();
  EXPECT_EQ(projections->ResultIsOK(), 0);
  EXPECT_NEAR(projections->GetSurParam().GetParamU(), 0.25, 1e-9);
  // The normal projection of a point above the top lands on the top.
  KORMathPoint top = frame(1.0, 1.0, 1.5);
  projections->SetPoint(&top);
  projections->Run();
  ASSERT_EQ(projections->ResultIsOK(), 1);
  EXPECT_NEAR(projections->GetSurParam().GetParamU(), 0.5, 1e-8);
}

// Bad input: a parameter range below 1e-10 in either direction raises 0x20016 from the creation and
// from SetOtherSurface (which then keeps its surface); null arguments raise 0x20003; a NaN point fails.
TEST(KORGSDSurProjections, RefusesDegenerateInput)
{
  KORFrFTestContainer container;
  const GSDProjFrame frame;
  const GSDProjShape bump = [&](double u, double v) { return frame(u, v, 0.3 * u * v); };
  KORNurbsSurface* good = GSDProjSurface(container.Factory(), 3, 1, 3, 1, bump);
  struct Case
  {
    double rangeU, rangeV;
    unsigned int id;
  };
  const Case cases[] = {{5e-11, 1, 0x20016u}, {1, 5e-11, 0x20016u}, {2e-10, 2e-10, 0u}};
  std::unique_ptr<KORGSDSurProjections> projections(CreateKORGSDSurProjections(container.Factory(), good));
  for (const Case& c : cases)
  {
    KORNurbsSurface* small = GSDProjSurface(container.Factory(), 3, 1, 3, 1, bump, c.rangeU, c.rangeV);
    KORGSDSurProjections* made = nullptr;
    EXPECT_EQ(KORRaisedId([&] { made = CreateKORGSDSurProjections(container.Factory(), small); }), c.id);
    Remove(made);
    if (c.id)
    {
      EXPECT_EQ(KORRaisedId([&] { projections->SetOtherSurface(small); }), c.id);
      KORMathPoint p = frame(0.5, 0.5, 0.5);
      projections->SetPoint(&p);
      projections->Run();
      ASSERT_EQ(projections->ResultIsOK(), 1);
      EXPECT_NEAR(projections->GetSurParam().GetParamU(), 0.5, 0.2);
    }
  }
  EXPECT_EQ(KORRaisedId([&] { CreateKORGSDSurProjections(nullptr, good); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateKORGSDSurProjections(container.Factory(), nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { projections->SetPoint(nullptr); }), 0x20003u);
  KORMathPoint nan(std::nan(""), 0, 0);
  projections->SetPoint(&nan);
  projections->Run();
  EXPECT_EQ(projections->ResultIsOK(), 0);
  KORGSDSurProjections* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}
