#include "KORConstantLaw.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFExtrapolMatchTestScene.h"
#include "KORFrFExtrapolShapeMk2.h"
#include "KORPLine.h"
#include "KORRaisedId.h"
#include "KORSphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr double kExtrapolTol = 1e-9;

// One border p-line on a support, the chain and coupling over it, and an extrapolation constraint with
// constant laws (radius 10) and its shape.
struct ExtrapolScene
{
  KORFrFTestContainer container;
  KORSurface* support = nullptr;
  KORPLine* border = nullptr;
  KORFrFBlextCcvPtr chain;
  // The coupling reads this array, not a copy of it.
  KORFrFCompositeCurve* chains[1] = {nullptr};
  KORFrFBlextCouplingPtr coupling;
  KORFrFBlextConstraintPtr constraint;
  KORFrFShapeConstraint* constraints[1] = {nullptr};
  KORFrFBlextShapePtr shape;

  void Border(KORSurface* iSupport, double iU0, double iV0, double iU1, double iV1, long iChainSupportOrientation)
  {
    support = iSupport;
    KORSurParam start, end;
    support->CreateParam(iU0, iV0, start);
    support->CreateParam(iU1, iV1, end);
    border = container.Factory()->CreatePLine(start, end, support);
    KORCurve* curves[1] = {border};
    KORCrvLimits limits[1] = {KORFrFLimitsOf(border)};
    long orientations[1] = {1};
    long supportOrientations[1] = {iChainSupportOrientation};
    chain.reset(CreateCompositeCurve(1, curves, limits, orientations, supportOrientations));
    chains[0] = chain.get();
    coupling.reset(CreateCurvilinearCoupling(1, chains));
  }

  // A chain of p-lines through parameter points of the support.
  void Chain(KORSurface* iSupport, const std::vector<std::pair<double, double>>& iUVs)
  {
    support = iSupport;
    std::vector<KORCurve*> curves;
    for (size_t k = 0; k + 1 < iUVs.size(); ++k)
    {
      KORSurParam start, end;
      support->CreateParam(iUVs[k].first, iUVs[k].second, start);
      support->CreateParam(iUVs[k + 1].first, iUVs[k + 1].second, end);
      border = container.Factory()->CreatePLine(start, end, support);
      curves.push_back(border);
    }
    chain.reset(CreateCompositeCurve(static_cast<long>(curves.size()), curves.data()));
    chains[0] = chain.get();
    coupling.reset(CreateCurvilinearCoupling(1, chains));
  }

  void Shape(ContinuityMode iContinuity, double iTheta, long iSupportOrientation)
  {
    const KORMathInterval* domain = coupling->GetCouplingDomain();
    KORGeoFactory* factory = container.Factory();
    auto law = [&](double iValue) { return factory->CreateConstantLaw(domain->GetLow(), domain->GetHigh(), iValue); };
    constraint.reset(CreateShapeConstraint(border, law(0.0), law(iTheta), law(10.0), law(1.0), law(0.0), iContinuity,
                                           1, iSupportOrientation));
    constraints[0] = constraint.get();
    shape.reset(CreateExtrapolShape(coupling.get(), constraints, 1));
  }

  KORMathPoint BorderStart() const { return BorderAt(border->GetStartLimit()); }
  KORMathPoint BorderEnd() const { return BorderAt(border->GetEndLimit()); }
  KORMathPoint BorderAt(const KORCrvParam& iParam) const
  {
    KORMathPoint point;
    border->Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    return point;
  }
};

// A cylinder of radius 3 about the tilted frame's third axis; the parameter along the axis is found by
// evaluation, so that the border is a ruling whatever the surface calls its height.
struct ExtrapolCylinder
{
  static constexpr double kRadius = 3.0;
  KORSurface* surface = nullptr;
  bool vIsHeight = true;
  KORFrFBlextRange range;

  explicit ExtrapolCylinder(KORGeoFactory* iFactory)
  {
    surface = iFactory->CreateCylinder(KORFrFBlextTilted(), kRadius, -2.0, 4.0, 0.3, 2.5);
    range = KORFrFBlextRangeOf(*surface);
    const KORMathVector along = KORFrFBlextPointOf(*surface, range.u0, range.v1) -
                                KORFrFBlextPointOf(*surface, range.u0, range.v0);
    vIsHeight = std::fabs(along * KORFrFBlextTilted().GetThirdDirection()) > 1.0;
  }
  // The ruling at the start angle, from low to high along the axis.
  void RulingOf(ExtrapolScene& ioScene, long iChainSupportOrientation) const
  {
    if (vIsHeight)
      ioScene.Border(surface, range.u0, range.v0, range.u0, range.v1, iChainSupportOrientation);
    else
      ioScene.Border(surface, range.u0, range.v0, range.u1, range.v0, iChainSupportOrientation);
  }
  // Unit vector from the axis to a point.
  static KORMathDirection Radial(const KORMathPoint& iPoint)
  {
    const KORMathAxis axis = KORFrFBlextTilted();
    const KORMathVector offset = iPoint - axis.GetOrigin();
    return KORMathDirection(offset - (offset * axis.GetThirdDirection()) * axis.GetThirdDirection());
  }
};

// The curvature vector at the start of a Bezier curve of degree n on its poles.
KORMathVector ExtrapolStartCurvature(const std::vector<KORMathPoint>& iPoles)
{
  const double n = static_cast<double>(iPoles.size() - 1);
  const KORMathVector first = n * (iPoles[1] - iPoles[0]);
  const KORMathVector second = n * (n - 1.0) * ((iPoles[2] - iPoles[1]) - (iPoles[1] - iPoles[0]));
  const KORMathDirection t(first);
  return (second - (second * t) * t) / first.SquareNorm();
}
} // namespace

TEST(KORFrFExtrapolShape, TangencyLeavesTheBorderInTheTangentPlaneTurnedByTheta)
{
  // On a cylinder the border is a ruling: the section leaves it round the cylinder at theta 0 and along
  // the ruling at theta pi/2, forwards or backwards with the constraint's support orientation.
  for (long e : {1L, -1L})
  {
    for (double theta : {0.0, std::numbers::pi / 6.0, std::numbers::pi / 2.0, -2.0})
    {
      ExtrapolScene scene;
      const ExtrapolCylinder cylinder(scene.container.Factory());
      cylinder.RulingOf(scene, 1);
      scene.Shape(ContinuityTangency, theta, e);
      ASSERT_EQ(scene.shape->GetNumberOfPoints(), 2);
      const KORMathDirection along(scene.BorderEnd() - scene.BorderStart());
      // The support's own normal: outward or inward from the axis, the same all over the cylinder.
      KORMathDirection normal;
      KORSurParam mid;
      cylinder.surface->CreateParam(0.5 * (cylinder.range.u0 + cylinder.range.u1),
                                    0.5 * (cylinder.range.v0 + cylinder.range.v1), mid);
      cylinder.surface->EvalNormal(mid, normal);
      KORMathPoint midPoint;
      cylinder.surface->EvalPoint(mid, midPoint);
      const double outward = normal * ExtrapolCylinder::Radial(midPoint) > 0.0 ? 1.0 : -1.0;
      for (double w : KORFrFBlextSamples(*scene.shape, 8))
      {
        const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*scene.shape, w);
        const KORMathDirection radial = ExtrapolCylinder::Radial(p[0]);
        // The first point rides on the ruling.
        EXPECT_NEAR(((p[0] - scene.BorderStart()) ^ along).Norm(), 0.0, kExtrapolTol) << w;
        const KORMathVector across = -static_cast<double>(e) * ((outward * radial) ^ along);
        const KORMathVector expected = 10.0 * (std::cos(theta) * across + std::sin(theta) * e * along);
        EXPECT_NEAR((p[1] - p[0] - expected).Norm(), 0.0, 1e-8) << "e " << e << " theta " << theta << " w " << w;
        EXPECT_NEAR((p[1] - p[0]) * radial, 0.0, 1e-8);
      }
      if (e == -1 && theta == std::numbers::pi / 2.0)
      {
        const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*scene.shape, KORFrFBlextSamples(*scene.shape, 2)[1]);
        EXPECT_NEAR((p[1] - p[0]) * along, -10.0, 1e-8) << "backwards along the border";
      }
    }
  }
}

TEST(KORFrFExtrapolShape, CurvatureSectionsHalveTheLengthAndOsculateTheSupport)
{
  // The curvature vector of a normal section: cos^2(theta) / R towards the axis of a cylinder across a
  // ruling, 1 / R towards the centre of a sphere in any direction; neither depends on how the chain
  // orients the support's normal.
  for (long chainOrientation : {1L, -1L})
  {
    for (double theta : {0.0, std::numbers::pi / 5.0, std::numbers::pi / 3.0})
    {
      ExtrapolScene onCylinder;
      const ExtrapolCylinder cylinder(onCylinder.container.Factory());
      cylinder.RulingOf(onCylinder, chainOrientation);
      onCylinder.Shape(ContinuityCurvature, theta, 1);

      ExtrapolScene onSphere;
      const double radius = 4.0;
      KORSurface* sphere = onSphere.container.Factory()->CreateSphere(KORFrFBlextTilted(), radius);
      const KORFrFBlextRange r = KORFrFBlextRangeOf(*sphere);
      // A slanting p-line: no iso-parametric shortcut.
      onSphere.Border(sphere, r.u0 + 0.2 * (r.u1 - r.u0), r.v0 + 0.3 * (r.v1 - r.v0), r.u0 + 0.6 * (r.u1 - r.u0),
                      r.v0 + 0.55 * (r.v1 - r.v0), chainOrientation);
      onSphere.Shape(ContinuityCurvature, theta, -1);

      for (double w : KORFrFBlextSamples(*onCylinder.shape, 6))
      {
        const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*onCylinder.shape, w);
        ASSERT_EQ(p.size(), 3u);
        EXPECT_NEAR((p[1] - p[0]).Norm(), 5.0, 1e-8);
        EXPECT_NEAR(((p[2] - p[1]) - (p[1] - p[0])) * KORMathDirection(p[1] - p[0]), 0.0, 1e-8);
        const KORMathVector expected =
          -(std::cos(theta) * std::cos(theta) / ExtrapolCylinder::kRadius) * ExtrapolCylinder::Radial(p[0]);
        EXPECT_NEAR((ExtrapolStartCurvature(p) - expected).Norm(), 0.0, 1e-6)
          << "cylinder, chain " << chainOrientation << " theta " << theta << " w " << w;
      }
      for (double w : KORFrFBlextSamples(*onSphere.shape, 6))
      {
        const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*onSphere.shape, w);
        ASSERT_EQ(p.size(), 3u);
        EXPECT_NEAR((p[1] - p[0]).Norm(), 5.0, 1e-8);
        EXPECT_NEAR((p[0] - KORFrFBlextTilted().GetOrigin()).Norm(), radius, 1e-9);
        const KORMathVector expected = (KORFrFBlextTilted().GetOrigin() - p[0]) / (radius * radius);
        EXPECT_NEAR((ExtrapolStartCurvature(p) - expected).Norm(), 0.0, 1e-6)
          << "sphere, chain " << chainOrientation << " theta " << theta << " w " << w;
      }
    }
  }
}

TEST(KORFrFExtrapolShape, EveryCurveOfAChainedBorderIsExtrapolated)
{
  // Three p-lines of a sphere, turning at their joints: each arc of the chain gives sections in the
  // tangent plane, square to the border, osculating the sphere.
  ExtrapolScene scene;
  const double radius = 4.0;
  KORSurface* sphere = scene.container.Factory()->CreateSphere(KORFrFBlextTilted(), radius);
  const KORFrFBlextRange r = KORFrFBlextRangeOf(*sphere);
  auto at = [&](double iU, double iV) {
    return std::make_pair(r.u0 + iU * (r.u1 - r.u0), r.v0 + iV * (r.v1 - r.v0));
  };
  scene.Chain(sphere, {at(0.1, 0.3), at(0.3, 0.35), at(0.45, 0.6), at(0.5, 0.7)});
  ASSERT_EQ(scene.chain->GetNumberOfCurves(), 3);
  // Theta 0: the leg is square to the border.
  scene.Shape(ContinuityCurvature, 0.0, 1);
  const KORMathPoint centre = KORFrFBlextTilted().GetOrigin();
  std::vector<long> arcsSeen(3, 0);
  const std::vector<double> samples = KORFrFBlextSamples(*scene.shape, 40);
  for (size_t k = 0; k < samples.size(); ++k)
  {
    const double w = samples[k];
    KORFrFCCvParam param;
    scene.coupling->EvalCouplingParameters(w, &param);
    ++arcsSeen[static_cast<size_t>(param.GetCrvIndex())];
    const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*scene.shape, w);
    const KORMathVector leg = p[1] - p[0];
    EXPECT_NEAR((p[0] - centre).Norm(), radius, 1e-9) << w;
    EXPECT_NEAR(leg.Norm(), 5.0, 1e-8) << w;
    EXPECT_NEAR(leg * KORMathDirection(p[0] - centre), 0.0, 1e-8) << w;
    KORMathVector tangent;
    scene.chain->EvalFirstDeriv(param, &tangent);
    EXPECT_NEAR(leg * KORMathDirection(tangent), 0.0, 1e-8) << w;
    EXPECT_NEAR((ExtrapolStartCurvature(p) - (centre - p[0]) / (radius * radius)).Norm(), 0.0, 1e-6) << w;
  }
  for (long seen : arcsSeen)
    EXPECT_GT(seen, 0);
}

TEST(KORFrFExtrapolShape, CreationRefusesWhatItCannotExtrapolateBeforeBuilding)
{
  ExtrapolScene scene;
  const ExtrapolCylinder cylinder(scene.container.Factory());
  cylinder.RulingOf(scene, 1);
  scene.Shape(ContinuityTangency, 0.0, 1);
  KORGeoFactory* factory = scene.container.Factory();
  KORLaw* unit = factory->CreateConstantLaw(0.0, 1.0, 1.0);
  KORFrFBlextConstraintPtr position(
    CreateShapeConstraint(scene.border, unit, unit, unit, unit, unit, ContinuityPosition, 1, 1));
  KORFrFShapeConstraint* positionOnly[1] = {position.get()};
  KORFrFShapeConstraint* none[1] = {nullptr};
  KORFrFShapeConstraint* two[2] = {scene.constraint.get(), scene.constraint.get()};
  // A border in space, on no support.
  KORCurve* inSpace = scene.container.Segment(KORFrFBlextAt(0, 0, 0), KORFrFBlextAt(1, 2, 0));
  KORFrFBlextCcvPtr bare(CreateCompositeCurve(inSpace));
  KORFrFCompositeCurve* bareChains[1] = {bare.get()};
  KORFrFBlextCouplingPtr bareCoupling(CreateCurvilinearCoupling(1, bareChains));
  KORFrFCompositeCurve* pair[2] = {scene.chain.get(), scene.chain.get()};
  KORFrFBlextCouplingPtr twoCurves(CreateCurvilinearCoupling(2, pair));

  struct Case
  {
    const char* what;
    std::function<KORFrFGeneralBlextShape*()> create;
    unsigned int id;
    const char* diagnostic;
  };
  const Case cases[] = {
    {"no coupling", [&] { return CreateExtrapolShape(nullptr, scene.constraints, 1); }, 0x20003u,
     "Can not create a CreateExtrapolShape with a NULL KORFrFCoupling."},
    {"no constraints", [&] { return CreateExtrapolShape(scene.coupling.get(), nullptr, 1); }, 0x20003u,
     "Can not create a CreateExtrapolShape with a NULL KORFrFShapeConstraint."},
    {"a null constraint", [&] { return CreateExtrapolShape(scene.coupling.get(), none, 1); }, 0x20003u,
     "Can not create a CreateExtrapolShape with a NULL KORFrFShapeConstraint."},
    {"position only", [&] { return CreateExtrapolShape(scene.coupling.get(), positionOnly, 1); }, 0x20008u,
     "The Continuity value is not valid."},
    {"two constraints", [&] { return CreateExtrapolShape(scene.coupling.get(), two, 2); }, 0x20008u,
     "The iCount value is not valid."},
    {"no constraint", [&] { return CreateExtrapolShape(scene.coupling.get(), scene.constraints, 0); }, 0x20008u,
     nullptr},
    {"two borders", [&] { return CreateExtrapolShape(twoCurves.get(), scene.constraints, 1); }, 0x20008u, nullptr},
    {"border on no support", [&] { return CreateExtrapolShape(bareCoupling.get(), scene.constraints, 1); }, 0x20004u,
     nullptr},
  };
  for (const Case& c : cases)
  {
    KORFrFGeneralBlextShape* made = nullptr;
    EXPECT_EQ(KORRaisedId([&] { made = c.create(); }), c.id) << c.what;
    if (c.diagnostic)
    {
      EXPECT_EQ(KORFrFDiagnosticOf([&] { made = c.create(); }), c.diagnostic) << c.what;
    }
    EXPECT_EQ(made, nullptr) << c.what;
  }

  // Later constraints are held to the same rule, and a refused set leaves the shape as it was.
  KORFrFGeneralBlextShape* held = scene.shape.get();
  EXPECT_EQ(KORRaisedId([&] { held->SetShapeConstraints(1, positionOnly); }), 0x20008u);
  EXPECT_EQ(held->GetShapeConstraints(), scene.constraints);
  EXPECT_EQ(held->GetNumberOfPoints(), 2);
  const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*held, KORFrFBlextSamples(*held, 2)[1]);
  EXPECT_NEAR((p[1] - p[0]).Norm(), 10.0, 1e-8);
}
