#include "KORConstantLaw.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFExtrapolMatchTestScene.h"
#include "KORFrFMatchShapeMk2.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// A reference surface, linear along its border and with the given knots across it, drawn in the tilted
// frame; the target is the same surface moved away, so that at coupled points both share a normal.
struct MatchSurfaceSpec
{
  bool knotsAlongV = true; // the knots across the border are V's (sides 0 and 2), else U's (1 and 3)
  long degree = 3;
  std::vector<double> knots;
  std::vector<long> multiplicities;
};

struct MatchCase
{
  const char* what;
  MatchSurfaceSpec surface;
  long side;
  double h1;
  double h2;
  long a;
  double theta;
};

KORMathVector MatchOffset()
{
  return KORFrFBlextAt(0.7, -0.4, 2.5) - KORFrFBlextAt(0.0, 0.0, 0.0);
}

struct MatchScene
{
  KORFrFTestContainer container;
  KORMathGridOfPoints grid;
  long acrossCount = 0; // poles across the border
  KORSurface* reference = nullptr;
  KORSurface* target = nullptr;
  KORPLine* line = nullptr;
  KORFrFBlextCcvPtr chains[2];
  // The coupling reads this array, not a copy of it.
  KORFrFCompositeCurve* both[2] = {nullptr, nullptr};
  KORFrFBlextCouplingPtr coupling;
  KORFrFBlextConstraintPtr constraint;
  KORFrFShapeConstraint* constraints[1] = {nullptr};
  KORFrFBlextShapePtr shape;
  KORFrFMatchShapeMk2* match = nullptr;
  KORFrFBlextRange range;
  long side = 0;

  // The pole across the border (index k inward, l along the border: 0 or 1).
  KORMathPoint Pole(long iInward, long iAlong) const
  {
    const long k = side < 2 ? iInward : acrossCount - 1 - iInward;
    return side == 0 || side == 2 ? grid.GetPoint(iAlong, k) : grid.GetPoint(k, iAlong);
  }

  void Surfaces(const MatchSurfaceSpec& iSpec)
  {
    long sum = 0;
    for (long m : iSpec.multiplicities)
      sum += m;
    acrossCount = sum - iSpec.degree - 1;
    const KORKnotVector across(iSpec.degree, 0, static_cast<long>(iSpec.knots.size()), iSpec.knots.data(),
                               iSpec.multiplicities.data());
    const KORKnotVector linear(1);
    const long rows = iSpec.knotsAlongV ? 2 : acrossCount;
    const long columns = iSpec.knotsAlongV ? acrossCount : 2;
    grid = KORMathGridOfPoints(rows, columns);
    KORMathGridOfPoints moved(rows, columns);
    for (long i = 0; i < rows; ++i)
    {
      for (long j = 0; j < columns; ++j)
      {
        // Uneven spacing and some bending, so that no leg is a multiple of another.
        const double x = 4.0 * i + 0.3 * j * j + 0.2 * i * i;
        const double y = 1.2 * j + 0.2 * i * j + 0.1 * i * i;
        const double z = 0.4 * std::sin(1.0 * j) + 0.3 * std::cos(0.7 * i) + 0.1 * i * j;
        grid.SetPoint(KORFrFBlextAt(x, y, z), i, j);
        moved.SetPoint(KORFrFBlextAt(x, y, z) + MatchOffset(), i, j);
      }
    }
    KORGeoFactory* factory = container.Factory();
    const KORKnotVector& u = iSpec.knotsAlongV ? linear : across;
    const KORKnotVector& v = iSpec.knotsAlongV ? across : linear;
    reference = factory->CreateNurbsSurface(u, v, 0, grid, nullptr, KORParameterizationAsGiven);
    target = factory->CreateNurbsSurface(u, v, 0, moved, nullptr, KORParameterizationAsGiven);
    range = KORFrFBlextRangeOf(*reference);
  }

  KORPLine* LineOn(KORSurface* iSurface, long iSide) const
  {
    const bool constantV = iSide == 0 || iSide == 2;
    const double u = iSide == 3 ? range.u1 : range.u0;
    const double v = iSide == 2 ? range.v1 : range.v0;
    KORSurParam start, end;
    iSurface->CreateParam(u, v, start);
    iSurface->CreateParam(constantV ? range.u1 : u, constantV ? v : range.v1, end);
    return container.Factory()->CreatePLine(start, end, iSurface);
  }

  void Build(const MatchCase& iCase, ContinuityMode iContinuity)
  {
    side = iCase.side;
    Surfaces(iCase.surface);
    line = LineOn(reference, side);
    chains[0].reset(CreateCompositeCurve(LineOn(target, side)));
    chains[1].reset(CreateCompositeCurve(line));
    both[0] = chains[0].get();
    both[1] = chains[1].get();
    coupling.reset(CreateCurvilinearCoupling(2, both));
    const KORMathInterval* domain = coupling->GetCouplingDomain();
    KORGeoFactory* factory = container.Factory();
    auto law = [&](double iValue) { return factory->CreateConstantLaw(domain->GetLow(), domain->GetHigh(), iValue); };
    constraint.reset(CreateShapeConstraint(line, law(0.0), law(iCase.theta), law(1.0), law(kTension), law(0.0),
                                           iContinuity, 1, iCase.a));
    constraints[0] = constraint.get();
    shape.reset(CreateMatchShape(coupling.get(), constraints, 1));
    match = static_cast<KORFrFMatchShapeMk2*>(shape.get());
  }

  // Where a point of the border lies between its two corner poles (0 to 1).
  double AlongBorder(const KORMathPoint& iPoint) const
  {
    const KORMathVector chord = Pole(0, 1) - Pole(0, 0);
    return ((iPoint - Pole(0, 0)) * chord) / chord.SquareNorm();
  }
  // The first control leg of the reference surface across its border at a fraction of the border.
  KORMathVector FirstLeg(double iS) const
  {
    return (1.0 - iS) * (Pole(1, 0) - Pole(0, 0)) + iS * (Pole(1, 1) - Pole(0, 1));
  }

  static constexpr double kTension = 1.5;
};

const MatchSurfaceSpec kSimpleSecondKnot{true, 3, {0.0, 1.0, 2.0, 3.0}, {4, 1, 1, 4}};
const MatchSurfaceSpec kDoubleSecondKnot{true, 3, {0.0, 1.0, 3.0}, {4, 2, 4}};
const MatchSurfaceSpec kUnevenU{false, 2, {0.0, 0.5, 2.0}, {3, 1, 3}};

const MatchCase kMatchCases[] = {
  {"low V, simple second knot", kSimpleSecondKnot, 0, 1.0, 2.0, 1, 0.0},
  {"high V, simple second knot", kSimpleSecondKnot, 2, 1.0, 2.0, -1, 0.0},
  {"low V, double second knot", kDoubleSecondKnot, 0, 1.0, 1.0, -1, 0.0},
  {"high V, double knot before the end", kDoubleSecondKnot, 2, 2.0, 2.0, 1, 0.0},
  {"low U, uneven knots", kUnevenU, 1, 0.5, 2.0, -1, 0.0},
  {"high U, uneven knots", kUnevenU, 3, 1.5, 2.0, 1, 0.0},
};
} // namespace

TEST(KORFrFMatchShape, TangencyLegIsTheReferenceSurfacesFirstControlLeg)
{
  // Across a clamped border the derivative is p / h1 times the first control leg, so L = |X| h1 / p is
  // the leg's length; with the target's normal equal to the reference's the leg runs along it, forwards
  // for support orientation -1.
  for (const MatchCase& c : kMatchCases)
  {
    MatchScene scene;
    scene.Build(c, ContinuityTangency);
    ASSERT_EQ(scene.shape->GetNumberOfPoints(), 3) << c.what;
    EXPECT_EQ(scene.match->GetSide(), c.side) << c.what;
    EXPECT_EQ(scene.match->GetReferenceSurface(), scene.reference) << c.what;
    EXPECT_EQ(scene.match->GetReferenceDegree(), c.surface.degree) << c.what;
    EXPECT_DOUBLE_EQ(scene.match->GetFirstInterval(), c.h1) << c.what;
    EXPECT_DOUBLE_EQ(scene.match->GetSecondInterval(), c.h2) << c.what;
    for (double w : KORFrFBlextSamples(*scene.shape, 7))
    {
      const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*scene.shape, w);
      const double s = scene.AlongBorder(p[2]);
      // The two ends ride on the two borders at the same place.
      EXPECT_NEAR((p[0] - p[2] - MatchOffset()).Norm(), 0.0, 1e-7) << c.what << " w " << w;
      const KORMathVector expected = -c.a * MatchScene::kTension * scene.FirstLeg(s);
      EXPECT_NEAR((p[1] - p[0] - expected).Norm(), 0.0, 1e-8) << c.what << " w " << w;
    }
  }
}

TEST(KORFrFMatchShape, ThetaTurnsTheLegSquareToTheCrossDerivativeInTheTangentPlane)
{
  MatchCase turned = kMatchCases[0];
  turned.theta = std::numbers::pi / 2.0;
  MatchScene scene;
  scene.Build(turned, ContinuityTangency);
  const KORMathVector chord = scene.Pole(0, 1) - scene.Pole(0, 0);
  for (double w : KORFrFBlextSamples(*scene.shape, 5))
  {
    const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*scene.shape, w);
    const KORMathVector leg = p[1] - p[0];
    const KORMathVector first = scene.FirstLeg(scene.AlongBorder(p[2]));
    // The border is straight here: the tangent plane holds it and the cross derivative.
    const KORMathDirection normal(chord ^ first);
    EXPECT_NEAR(leg * KORMathDirection(first), 0.0, 1e-8) << w;
    EXPECT_NEAR(leg * normal, 0.0, 1e-8) << w;
    EXPECT_NEAR(leg.Norm(), MatchScene::kTension * first.Norm(), 1e-8) << w;
  }
}

TEST(KORFrFMatchShape, CurvatureLegFollowsTheKnotRatioAndTheTargetsCurvature)
{
  // Second leg: (h2 / h1) c L d along the first one, and 3 k c^2 L^2 (h2 / h1) / 2 along the normal, k
  // the target's normal curvature across the border (here the reference's, read from its points).
  for (const MatchCase& c : kMatchCases)
  {
    MatchScene scene;
    scene.Build(c, ContinuityCurvature);
    ASSERT_EQ(scene.shape->GetNumberOfPoints(), 4) << c.what;
    const bool acrossV = c.side == 0 || c.side == 2;
    const double inward = c.side < 2 ? 1.0 : -1.0;
    for (double w : KORFrFBlextSamples(*scene.shape, 5))
    {
      const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*scene.shape, w);
      const double s = scene.AlongBorder(p[3]);
      const KORFrFBlextRange& r = scene.range;
      const double alongParam = acrossV ? r.u0 + s * (r.u1 - r.u0) : r.v0 + s * (r.v1 - r.v0);
      const double across = acrossV ? (c.side == 0 ? r.v0 : r.v1) : (c.side == 1 ? r.u0 : r.u1);
      const double h = 1e-3;
      KORMathPoint f[4];
      for (int k = 0; k < 4; ++k)
      {
        const double t = across + inward * k * h;
        f[k] = acrossV ? KORFrFBlextPointOf(*scene.reference, alongParam, t)
                       : KORFrFBlextPointOf(*scene.reference, t, alongParam);
      }
      const KORMathVector second =
        (2.0 * (f[0] - f[1]) - 3.0 * (f[1] - f[2]) + (f[2] - f[3])) / (h * h);
      KORSurParam uv;
      acrossV ? scene.reference->CreateParam(alongParam, across, uv) : scene.reference->CreateParam(across, alongParam, uv);
      KORMathDirection normal;
      scene.reference->EvalNormal(uv, normal);
      const double ratio = c.h2 / c.h1;
      const double legOverDerivative = MatchScene::kTension * c.h1 / static_cast<double>(c.surface.degree);
      const KORMathVector expected = ratio * (p[1] - p[0]) + 1.5 * legOverDerivative * legOverDerivative * ratio *
                                                               (second * normal) * normal;
      EXPECT_NEAR((p[2] - p[1] - expected).Norm(), 0.0, 1e-5) << c.what << " w " << w;
    }
  }
}

TEST(KORFrFMatchShape, CreationAndNewConstraintsRefuseWhatCannotBeMatched)
{
  MatchScene scene;
  scene.Build(kMatchCases[0], ContinuityTangency);
  KORGeoFactory* factory = scene.container.Factory();
  KORLaw* unit = factory->CreateConstantLaw(0.0, 1.0, 1.0);
  KORCurve* inSpace = scene.container.Segment(KORFrFBlextAt(0, 0, 0), KORFrFBlextAt(1, 2, 0));
  KORFrFBlextConstraintPtr notOnASurface(
    CreateShapeConstraint(inSpace, unit, unit, unit, unit, unit, ContinuityTangency, 1, 1));
  KORFrFShapeConstraint* spatial[1] = {notOnASurface.get()};
  KORFrFShapeConstraint* none[1] = {nullptr};
  KORFrFCompositeCurve* one[1] = {scene.chains[0].get()};
  KORFrFBlextCouplingPtr oneCurve(CreateCurvilinearCoupling(1, one));

  struct Case
  {
    const char* what;
    std::function<KORFrFGeneralBlextShape*()> create;
    unsigned int id;
    const char* diagnostic;
  };
  const Case cases[] = {
    {"no coupling", [&] { return CreateMatchShape(nullptr, scene.constraints, 1); }, 0x20003u,
     "Can not create a CreateMatchShape with a NULL KORFrFCoupling."},
    {"no constraints", [&] { return CreateMatchShape(scene.coupling.get(), nullptr, 1); }, 0x20003u,
     "Can not create a CreateMatchShape with a NULL KORFrFShapeConstraint."},
    {"a null constraint", [&] { return CreateMatchShape(scene.coupling.get(), none, 1); }, 0x20003u,
     "Can not create a CreateMatchShape with a NULL KORFrFShapeConstraint."},
    {"geometry not a p-line", [&] { return CreateMatchShape(scene.coupling.get(), spatial, 1); }, 0x2000cu,
     "The type of the element in input is invalid."},
    {"one curve", [&] { return CreateMatchShape(oneCurve.get(), scene.constraints, 1); }, 0x20008u, nullptr},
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

  // A refused set of constraints leaves the shape and its reference as they were.
  EXPECT_EQ(KORRaisedId([&] { scene.shape->SetShapeConstraints(1, spatial); }), 0x2000cu);
  EXPECT_EQ(scene.shape->GetShapeConstraints(), scene.constraints);
  EXPECT_EQ(scene.match->GetReferenceSurface(), scene.reference);
  EXPECT_EQ(scene.shape->GetNumberOfPoints(), 3);
}

namespace
{
// Opens the shape's two ways of finding the directions and the length to the test.
class MatchProbe : public KORFrFMatchShapeMk2
{
public:
  using KORFrFMatchShapeMk2::KORFrFMatchShapeMk2;
  using KORFrFMatchShapeMk2::ComputeData;
};
} // namespace

TEST(KORFrFMatchShape, PinnedCurvesGiveTheSectionOfTheirChains)
{
  // Curve parameters with the index of their curve name the same points as the chains' parameters: the
  // leg keeps its direction, its theta turn and a true length (not a knot interval).
  for (const MatchCase& base : {kMatchCases[0], kMatchCases[5]})
  {
    MatchCase c = base;
    c.theta = 0.4;
    MatchScene scene;
    scene.Build(c, ContinuityTangency);
    const MatchProbe probe(scene.coupling.get(), scene.constraints, 1);
    for (double w : KORFrFBlextSamples(probe, 4))
    {
      KORFrFCCvParam chained[2];
      scene.coupling->EvalCouplingParameters(w, chained);
      long indices[2] = {chained[0].GetCrvIndex(), chained[1].GetCrvIndex()};
      KORCrvParam pinned[2] = {chained[0].GetCrvParam(), chained[1].GetCrvParam()};
      KORSurface* supports[2][2] = {};
      KORSurParam uvs[2][2];
      KORMathDirection pairs[2][2];
      KORMathDirection* pairOf[2][1] = {{pairs[0]}, {pairs[1]}};
      double lengths[2] = {0.0, 0.0};
      probe.ComputeData(w, chained, nullptr, supports[0], uvs[0], pairOf[0], lengths[0]);
      probe.ComputeData(w, pinned, indices, nullptr, supports[1], uvs[1], pairOf[1], lengths[1]);
      EXPECT_NEAR((pairs[1][0] - pairs[0][0]).Norm(), 0.0, 1e-12) << c.what << " w " << w;
      EXPECT_NEAR((pairs[1][1] - pairs[0][1]).Norm(), 0.0, 1e-12) << c.what << " w " << w;
      EXPECT_NEAR(lengths[1], lengths[0], 1e-12) << c.what << " w " << w;
    }
  }
}

TEST(KORFrFMatchShape, ReferenceWithoutKnotsReadsOneUnitIntervalOfDegreeOne)
{
  // A cylinder has no knot vectors: the leg is the derivative across the border itself.
  MatchScene scene;
  scene.Build(kMatchCases[0], ContinuityTangency);
  KORGeoFactory* factory = scene.container.Factory();
  KORSurface* cylinder = factory->CreateCylinder(KORFrFBlextTilted(), 2.0, -1.0, 3.0, 0.2, 2.0);
  const KORFrFBlextRange r = KORFrFBlextRangeOf(*cylinder);
  KORSurParam start, end;
  cylinder->CreateParam(r.u0, r.v0, start);
  cylinder->CreateParam(r.u1, r.v0, end);
  KORPLine* onCylinder = factory->CreatePLine(start, end, cylinder);
  KORLaw* unit = factory->CreateConstantLaw(0.0, 1.0, 1.0);
  KORLaw* zero = factory->CreateConstantLaw(0.0, 1.0, 0.0);
  KORFrFBlextConstraintPtr constraint(
    CreateShapeConstraint(onCylinder, zero, zero, unit, unit, zero, ContinuityTangency, 1, 1));
  KORFrFShapeConstraint* constraints[1] = {constraint.get()};
  KORFrFBlextShapePtr shape(CreateMatchShape(scene.coupling.get(), constraints, 1));
  const auto* match = static_cast<const KORFrFMatchShapeMk2*>(shape.get());
  EXPECT_EQ(match->GetSide(), 0);
  EXPECT_EQ(match->GetReferenceSurface(), cylinder);
  EXPECT_EQ(match->GetFirstInterval(), 1.0);
  EXPECT_EQ(match->GetSecondInterval(), 1.0);
  EXPECT_EQ(match->GetReferenceDegree(), 1);
  // The leg is still read across the support of curve 1 (the NURBS reference of the scene).
  for (double w : KORFrFBlextSamples(*shape, 3))
  {
    const std::vector<KORMathPoint> p = KORFrFBlextSectionPoles(*shape, w);
    KORSurParam uv;
    const double s = scene.AlongBorder(p[2]);
    scene.reference->CreateParam(scene.range.u0 + s * (scene.range.u1 - scene.range.u0), scene.range.v0, uv);
    KORMathVector su, sv;
    scene.reference->EvalFirstDeriv(uv, su, sv);
    EXPECT_NEAR((p[1] - p[0]).Norm(), sv.Norm(), 1e-8) << w;
  }
}
