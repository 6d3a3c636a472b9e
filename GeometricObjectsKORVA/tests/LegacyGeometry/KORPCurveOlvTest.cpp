#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMathBox.h"
#include "KORMathFunctionX.h"
#include "KORMathTransformation.h"
#include "KORMathVector2D.h"
#include "KOROlvCodes.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KORPCurve.h"
#include "KORPCurveOlv.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORPointOnSurfaceOlv.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORVABinding.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using namespace KORLegacyCurveTest;

namespace
{
using PCurveArcs = std::vector<std::pair<std::vector<double>, std::vector<double>>>;

// Three cubic arcs that run through the parameter plane, the second across u = 1.
const PCurveArcs kPCurveArcs{{{0.1, 0.5, 0.1, -0.05}, {0.2, 0.3, -0.1, 0.05}},
                             {{0.65, 0.6, -0.2, 0.1}, {0.45, 0.2, 0.1, -0.05}},
                             {{1.15, 0.5, 0.1, 0.05}, {0.7, -0.2, 0.3, -0.1}}};

// The derivative of order iOrder of a polynomial (ascending coefficients) at t.
double PCurvePolynomialAt(const std::vector<double>& iCoefficients, double iT, int iOrder = 0)
{
  double value = 0.0;
  for (size_t m = iCoefficients.size(); m-- > static_cast<size_t>(iOrder);)
  {
    double factor = 1.0;
    for (int f = 0; f < iOrder; ++f)
      factor *= static_cast<double>(m) - f;
    value += iCoefficients[m] * factor * std::pow(iT, static_cast<double>(m) - iOrder);
  }
  return value;
}

// A curve on a surface: support, 3D curve, arcs of (u, v) coefficients, optional limits.
int AddPCurve(KOROlvModelBuilder& ioBuilder, int iSupport, int iCurve, const PCurveArcs& iArcs,
              std::vector<double> iLimits = {})
{
  std::vector<double> description{static_cast<double>(iSupport), static_cast<double>(iCurve),
                                  static_cast<double>(iArcs.size()), static_cast<double>(iArcs[0].first.size())};
  for (const auto& [u, v] : iArcs)
  {
    description.insert(description.end(), u.begin(), u.end());
    description.insert(description.end(), v.begin(), v.end());
  }
  return ioBuilder.Add(12, 1, std::move(description), std::move(iLimits));
}

// The supports, each with its closed form at global (u, v): a tilted plane off the origin, and a grid
// of two twisted bilinear patches along u.
struct PCurveSupport
{
  const char* name;
  const char* interfaceName;
  int element;
  std::function<KORMathPoint(double, double)> at;
};

std::vector<PCurveSupport> MakePCurveSupports(KOROlvModelBuilder& ioBuilder)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  const Xyz origin{-7.0, 12.5, 31.0};
  const KORMathVector normal(d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                             d1[0] * d2[1] - d1[1] * d2[0]);
  const int plane = ioBuilder.Plane(origin, d1, d2);
  // Corner (i, j) of the grid, i = 0 .. 2 along u, j = 0, 1 along v, lifted off the plane.
  auto corner = [=](int iI, int iJ) {
    const double lift = iI == 1 && iJ == 1 ? 1.5 : (iI + iJ) % 2 ? -0.4 : 0.3;
    return Pt(origin) + (2.0 * iI) * Vec(d1) + (3.0 * iJ) * Vec(d2) + lift * normal;
  };
  std::vector<double> grid{2, 1, 1, 1};
  for (int patch = 0; patch < 2; ++patch)
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b)
      {
        const KORMathPoint p = corner(patch + a, b);
        grid.insert(grid.end(), {p.GetX(), p.GetY(), p.GetZ()});
      }
  const int bilinear = ioBuilder.Add(5, 2, std::move(grid));
  return {{"plane", "KORPlane", plane,
           [=](double iU, double iV) { return Pt(origin) + iU * Vec(d1) + iV * Vec(d2); }},
          {"bilinear grid", "KORBezierSurface", bilinear, [=](double iU, double iV) {
             const int p = iU < 1.0 ? 0 : 1;
             const double s = iU - p, t = iV;
             const KORMathPoint c00 = corner(p, 0), c10 = corner(p + 1, 0), c01 = corner(p, 1),
                                c11 = corner(p + 1, 1);
             const KORMathVector sum = (1 - s) * (1 - t) * (c00 - KORMathPoint(0, 0, 0)) +
                                       s * (1 - t) * (c10 - KORMathPoint(0, 0, 0)) +
                                       (1 - s) * t * (c01 - KORMathPoint(0, 0, 0)) +
                                       s * t * (c11 - KORMathPoint(0, 0, 0));
             return KORMathPoint(sum.GetX(), sum.GetY(), sum.GetZ());
           }}};
}

double PCurveGap2D(const KORMathVector2D& iV, double iX, double iY) { return std::hypot(iV.GetX() - iX, iV.GetY() - iY); }
} // namespace

// Densely along three arcs, on a tilted plane and across the junction of a twisted patch grid: the
// parameter-plane point and three derivatives are the arcs' polynomials; the 3D point is the support's
// closed form at (u, v), and the support answered by the curve gives it at the curve's (u, v).
TEST(KORPCurveOlv, ParameterPlaneAndPointsOnTheSupport)
{
  KOROlvModelBuilder builder;
  const int line = builder.Line({1, 2, 3}, {0, 0, 1}, 0, 1);
  for (const PCurveSupport& support : MakePCurveSupports(builder))
  {
    SCOPED_TRACE(support.name);
    const int edge = AddPCurve(builder, support.element, line, kPCurveArcs);
    Served<KORPCurve> pcurve(edge, "KORPCurve");
    ASSERT_NE(pcurve.it, nullptr);
    KORSurface* surface = pcurve->GetSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(pcurve->GetSurface(), surface);
    EXPECT_EQ(GetKORVAJele(surface), support.element);
    EXPECT_EQ(pcurve->GetNumberOfComponent(), 3);
    ASSERT_NE(pcurve->GetKnotVector(), nullptr);
    EXPECT_EQ(pcurve->GetKnotVector()->GetNumberOfArcs(), 3);
    EXPECT_EQ(pcurve->GetKnotVector()->GetDegree(), 3);
    for (long arc = 1; arc <= 3; ++arc)
      for (int i = 0; i <= 24; ++i)
      {
        const double t = i / 24.0;
        SCOPED_TRACE(testing::Message() << "arc " << arc << " t " << t);
        const auto& [u, v] = kPCurveArcs[static_cast<size_t>(arc - 1)];
        const KORCrvParam param = pcurve->CreateParam(t, arc);
        const KORSurParam uv = pcurve->EvalPointUV(param);
        EXPECT_NEAR(uv.GetParamU(), PCurvePolynomialAt(u, t), 1e-14);
        EXPECT_NEAR(uv.GetParamV(), PCurvePolynomialAt(v, t), 1e-14);
        EXPECT_LT(PCurveGap2D(pcurve->EvalFirstDerivUV(param), PCurvePolynomialAt(u, t, 1), PCurvePolynomialAt(v, t, 1)), 1e-14);
        EXPECT_LT(PCurveGap2D(pcurve->EvalSecondDerivUV(param), PCurvePolynomialAt(u, t, 2), PCurvePolynomialAt(v, t, 2)), 1e-14);
        EXPECT_LT(PCurveGap2D(pcurve->EvalThirdDerivUV(param), PCurvePolynomialAt(u, t, 3), PCurvePolynomialAt(v, t, 3)), 1e-14);
        const KORMathPoint truth = support.at(PCurvePolynomialAt(u, t), PCurvePolynomialAt(v, t));
        EXPECT_LT(Distance(pcurve->EvalPoint(param), truth), 1e-12);
        EXPECT_LT(Distance(surface->EvalPoint(uv), truth), 1e-12);
      }
  }
}

// The equations read arc by arc are the arcs' polynomials, and the global ones follow the curve's
// global parameter; both stay owned by the table and are the same objects until it closes. Outside an
// open table, or for an arc outside the limits, they are refused and the table keeps what it had.
TEST(KORPCurveOlv, EquationsOfTheParameterPlane)
{
  KOROlvModelBuilder builder;
  const int line = builder.Line({1, 2, 3}, {0, 0, 1}, 0, 1);
  const int plane = MakePCurveSupports(builder)[0].element;
  const int edge = AddPCurve(builder, plane, line, kPCurveArcs);
  Served<KORPCurve> pcurve(edge, "KORPCurve");
  ASSERT_NE(pcurve.it, nullptr);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetEquationUV(0, u, v); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetGlobalEquationUV(u, v); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->CloseEquationUV(); }), 4818);
  pcurve->OpenEquationUV();
  pcurve->OpenEquationUV();
  const KORMathFunctionX* globalU = nullptr;
  const KORMathFunctionX* globalV = nullptr;
  pcurve->GetGlobalEquationUV(globalU, globalV);
  ASSERT_NE(globalU, nullptr);
  ASSERT_NE(globalV, nullptr);
  for (long arc = 0; arc < 3; ++arc)
  {
    pcurve->GetEquationUV(arc, u, v);
    ASSERT_NE(u, nullptr);
    ASSERT_NE(v, nullptr);
    const KORMathFunctionX* again = nullptr;
    const KORMathFunctionX* againV = nullptr;
    pcurve->GetEquationUV(arc, again, againV);
    EXPECT_EQ(again, u);
    EXPECT_EQ(againV, v);
    const auto& [cu, cv] = kPCurveArcs[static_cast<size_t>(arc)];
    for (int i = 0; i <= 16; ++i)
    {
      const double t = i / 16.0;
      EXPECT_NEAR(u->Eval(t), PCurvePolynomialAt(cu, t), 1e-14);
      EXPECT_NEAR(v->Eval(t), PCurvePolynomialAt(cv, t), 1e-14);
      EXPECT_NEAR(globalU->Eval(arc + t), PCurvePolynomialAt(cu, t), 1e-13) << arc + t;
      EXPECT_NEAR(globalV->Eval(arc + t), PCurvePolynomialAt(cv, t), 1e-13) << arc + t;
    }
  }
  // Arcs outside the limits would take the entries of others (the globals, the v of the first arc).
  for (const long arc : {-2L, -1L, 3L, 4L})
    EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetEquationUV(arc, u, v); }), KOROlvCode::BadIndex) << arc;
  const KORMathFunctionX* sameU = nullptr;
  const KORMathFunctionX* sameV = nullptr;
  pcurve->GetGlobalEquationUV(sameU, sameV);
  EXPECT_EQ(sameU, globalU);
  EXPECT_EQ(sameV, globalV);
  pcurve->CloseEquationUV();
  pcurve->GetEquationUV(1, u, v);
  EXPECT_NEAR(u->Eval(0.5), PCurvePolynomialAt(kPCurveArcs[1].first, 0.5), 1e-14);
  pcurve->CloseEquationUV();
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetEquationUV(1, u, v); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetGlobalEquationUV(u, v); }), 4818);

  // A count that cannot be read opens nothing: the next open is the first again.
  KOROlvModel::Instance().InjectFailure("ysrsel", 1, KOROlvCode::BadBlock);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->OpenEquationUV(); }), KOROlvCode::BadBlock);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetEquationUV(0, u, v); }), 4818);
  pcurve->OpenEquationUV();
  pcurve->GetEquationUV(2, u, v);
  EXPECT_NEAR(v->Eval(0.25), PCurvePolynomialAt(kPCurveArcs[2].second, 0.25), 1e-14);
  pcurve->CloseEquationUV();
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetEquationUV(2, u, v); }), 4818);
}

// Limits from the middle of the first arc to the middle of the second: two arcs, the third refused (its
// entry would be the v of the first), and the global equations follow the curve's own (u, v) at every
// global parameter of the limits, the start inside its arc included.
TEST(KORPCurveOlv, EquationsWithinTrimmedLimits)
{
  KOROlvModelBuilder builder;
  const int line = builder.Line({1, 2, 3}, {0, 0, 1}, 0, 1);
  const int plane = MakePCurveSupports(builder)[0].element;
  const int edge = AddPCurve(builder, plane, line, kPCurveArcs, {1, 0.25, 2, 0.75});
  Served<KORPCurve> pcurve(edge, "KORPCurve");
  ASSERT_NE(pcurve.it, nullptr);
  EXPECT_EQ(pcurve->GetKnotVector()->GetNumberOfArcs(), 2);
  pcurve->OpenEquationUV();
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  pcurve->GetEquationUV(0, u, v);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetEquationUV(2, u, v); }), KOROlvCode::BadIndex);
  pcurve->GetGlobalEquationUV(u, v);
  for (int i = 0; i <= 30; ++i)
  {
    const double global = 0.25 + 1.5 * i / 30.0;
    const KORSurParam uv = pcurve->EvalPointUV(pcurve->CreateParam(global));
    EXPECT_NEAR(u->Eval(global), uv.GetParamU(), 1e-13) << global;
    EXPECT_NEAR(v->Eval(global), uv.GetParamV(), 1e-13) << global;
  }
  pcurve->CloseEquationUV();
}

// The 3D curve and the support as interfaces of their elements, the box in space, the type codes; and
// what the binding refuses: a support of another type (2603), an erased support or edge (the model's
// code), the changes a legacy curve on a surface does not offer (4818), each leaving the model as it was.
TEST(KORPCurveOlv, BindingAndRefusals)
{
  KOROlvModelBuilder builder;
  const int line = builder.Line({1, 2, 3}, {0, 0, 1}, 0, 1);
  const int nurbs = builder.NurbsCurve(1, {0.0, 1.0}, {2, 2}, {{0, 0, 0}, {1, 0, 0}});
  const std::vector<PCurveSupport> supports = MakePCurveSupports(builder);
  const int onGrid = AddPCurve(builder, supports[1].element, line, kPCurveArcs);
  const int onNurbs = AddPCurve(builder, supports[0].element, nurbs, kPCurveArcs);
  const int onLine = AddPCurve(builder, line, line, kPCurveArcs);
  Served<KORPCurve> pcurve(onGrid, "KORPCurve");
  ASSERT_NE(pcurve.it, nullptr);
  KORCurve* curve = pcurve->GetCurve();
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(GetKORVAJele(curve), line);
  EXPECT_EQ(pcurve->GetCurve(), curve);
  EXPECT_TRUE(curve->IsATypeOf(0x3500003u));
  for (const unsigned int code : {1u, 0x3000002u, 0x3700003u})
    EXPECT_EQ(pcurve->IsATypeOf(code), 1) << code;
  for (const unsigned int code : {0u, 0x3500003u, 0x3600003u})
    EXPECT_EQ(pcurve->IsATypeOf(code), 0) << code;
  Served<KORPlane> notAPlane(onGrid, "KORPlane");
  EXPECT_EQ(notAPlane.it, nullptr);
  // The box in space holds the curve's points, in both forms.
  const KORMathBox box = pcurve->GetBoundingBox();
  KORMathBox byReference;
  pcurve->GetBoundingBox(byReference);
  EXPECT_EQ(Distance(byReference.GetLow(), box.GetLow()), 0.0);
  EXPECT_EQ(Distance(byReference.GetHigh(), box.GetHigh()), 0.0);
  for (int i = 0; i <= 30; ++i)
  {
    const KORMathPoint p = pcurve->EvalPoint(pcurve->CreateParam(3.0 * i / 30.0));
    for (int k = 0; k < 3; ++k)
    {
      const double low[3] = {box.GetLow().GetX(), box.GetLow().GetY(), box.GetLow().GetZ()};
      const double high[3] = {box.GetHigh().GetX(), box.GetHigh().GetY(), box.GetHigh().GetZ()};
      const double x[3] = {p.GetX(), p.GetY(), p.GetZ()};
      EXPECT_LE(low[k] - 1e-12, x[k]);
      EXPECT_GE(high[k] + 1e-12, x[k]);
    }
  }
  Served<KORPCurve> onNurbsCurve(onNurbs, "KORPCurve");
  ASSERT_NE(onNurbsCurve.it, nullptr);
  EXPECT_EQ(onNurbsCurve->GetCurve(), nullptr);

  const int model = builder.Model();
  const int elements = KOROlvModel::Instance().GetElementCount(model);
  Served<KORPCurve> onNoSurface(onLine, "KORPCurve");
  ASSERT_NE(onNoSurface.it, nullptr);
  EXPECT_EQ(LegacyCodeOf([&] { onNoSurface->GetSurface(); }), 2603);
  EXPECT_EQ(LegacyCodeOf([&] { onNoSurface->EvalPointUV(onNoSurface->CreateParam(0.5, 1L)); }),
            KOROlvCode::WrongType);
  const KORCrvLimits limits = pcurve->GetLimits();
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->SetLimits(limits); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->SetSurface(nullptr); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->Create3DCurve(nullptr, nullptr, nullptr); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetBoundingBoxUV(); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { pcurve->GetInternalBoundingBoxUV(1); }), 4818);
  EXPECT_EQ(pcurve->GetLimits(), limits);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(model), elements);

  // Erased: the edge's support, then the edge itself; nothing answers from a stale element.
  Served<KORPCurve> onPlane(onNurbs, "KORPCurve");
  int code = -1;
  gieras(model, supports[0].element, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(LegacyCodeOf([&] { onPlane->GetSurface(); }), KOROlvCode::DanglingReference);
  EXPECT_EQ(LegacyCodeOf([&] { onPlane->EvalPoint(onPlane->CreateParam(0.5, 1L)); }),
            KOROlvCode::DanglingReference);
  gieras(model, onGrid, code);
  ASSERT_EQ(code, 0);
  EXPECT_NE(LegacyCodeOf([&] { pcurve->EvalPointUV(pcurve->CreateParam(0.5, 1L)); }), 0);
  EXPECT_NE(LegacyCodeOf([&] { pcurve->GetBoundingBox(); }), 0);
}

// A point on a surface is the surface's point at its parameter, at a grid of parameters of a tilted
// plane and across the junction of a patch grid, and follows its surface when the surface moves. It
// is never changed by itself, and without a surface no point is made.
TEST(KORPointOnSurfaceOlv, IsTheSurfacePointAtItsParameter)
{
  KOROlvModelBuilder builder;
  for (const PCurveSupport& support : MakePCurveSupports(builder))
  {
    SCOPED_TRACE(support.name);
    Served<KORBaseUnknown> served(support.element, support.interfaceName);
    auto* on = static_cast<KORSurface*>(served.it);
    ASSERT_NE(on, nullptr);
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 4; ++j)
      {
        const double u = 2.0 * i / 8.0, v = j / 4.0;
        SCOPED_TRACE(testing::Message() << u << " " << v);
        auto* implementation = new KORPointOnSurfaceOlv(on->CreateParam(u, v), on);
        void* found = nullptr;
        ASSERT_EQ(implementation->QueryInterface(IID_KORPointOnSurface, &found), S_OK);
        implementation->Release();
        auto* point = static_cast<KORPointOnSurface*>(found);
        const KORMathPoint truth = support.at(u, v);
        EXPECT_LT(Distance(point->GetMathPoint(), truth), 1e-12);
        KORMathPoint byReference;
        point->GetMathPoint(byReference);
        EXPECT_LT(Distance(byReference, truth), 1e-12);
        double x = 0, y = 0, z = 0;
        point->GetCoord(x, y, z);
        EXPECT_LT(Distance(KORMathPoint(x, y, z), truth), 1e-12);
        EXPECT_LT(Distance(KORMathPoint(point->GetX(), point->GetY(), point->GetZ()), truth), 1e-12);
        KORMathBox box;
        point->GetBoundingBox(box);
        EXPECT_LT(Distance(box.GetLow(), truth), 1e-12);
        EXPECT_LT(Distance(point->GetBoundingBox().GetHigh(), truth), 1e-12);
        KORSurParam param;
        point->GetParam(param);
        EXPECT_NEAR(param.GetParamU(), u, 1e-15);
        EXPECT_NEAR(point->GetParam().GetParamV(), v, 1e-15);
        EXPECT_EQ(point->GetSurface(), on);
        point->Release();
      }
  }
}

TEST(KORPointOnSurfaceOlv, FollowsItsSurfaceAndRefusesChanges)
{
  KOROlvModelBuilder builder;
  const PCurveSupport support = MakePCurveSupports(builder)[0];
  Served<KORPlane> plane(support.element, "KORPlane");
  ASSERT_NE(plane.it, nullptr);
  auto* implementation = new KORPointOnSurfaceOlv(plane->CreateParam(0.75, -1.25), plane.it);
  void* found = nullptr;
  ASSERT_EQ(implementation->QueryInterface(IID_KORPointOnSurface, &found), S_OK);
  implementation->Release();
  auto* point = static_cast<KORPointOnSurface*>(found);
  // The plane moved by a translation: the point moves with it.
  KORMathTransformation translation(KORMathVector(2.0, -3.0, 0.5));
  plane->ApplyTransformation(translation);
  EXPECT_LT(Distance(point->GetMathPoint(), support.at(0.75, -1.25) + KORMathVector(2.0, -3.0, 0.5)), 1e-12);
  const KORMathPoint before = point->GetMathPoint();
  EXPECT_EQ(LegacyCodeOf([&] { point->SetParam(plane->CreateParam(0.0, 0.0)); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { point->SetSurface(nullptr); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { point->ApplyTransformation(translation); }), 4818);
  EXPECT_EQ(Distance(point->GetMathPoint(), before), 0.0);
  EXPECT_EQ(point->GetSurface(), static_cast<KORSurface*>(plane.it));
  EXPECT_EQ(point->GetContainer(), nullptr);
  for (const unsigned int code : {1u, 0x4000002u, 0x4400003u})
    EXPECT_EQ(point->IsATypeOf(code), 1) << code;
  for (const unsigned int code : {0u, 0x4300003u, 0x4100003u})
    EXPECT_EQ(point->IsATypeOf(code), 0) << code;
  point->Release();
  EXPECT_EQ(LegacyCodeOf([&] { delete new KORPointOnSurfaceOlv(plane->CreateParam(0.0, 0.0), nullptr); }), 4812);
}
