#include "KORFrFBlendShapeMk2.h"
#include "KORFrFBlextTestScene.h"
#include "KORFrFGeneralBlextConstraintMk2.h"
#include "KORLinearLaw.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathInterval.h"
#include "KORKnotVector.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORNurbsBasisMatrices.h"
#include "KORRaisedId.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{
constexpr double FrFBlendPi = std::numbers::pi;

// Two planes through parallel borders along u, c apart along v: the plane of border 0 leaves it
// towards cos(a) v + sin(a) w, that of border 1 towards -cos(a) v + sin(a) w, so that inward legs make
// the angle a with the chord on the same side of it.
struct FrFBlendRoof
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  double chord = 3.0;
  double length = 4.0;
  KORMathVector across0, across1;

  explicit FrFBlendRoof(double iAngle, double iChord = 3.0) : chord(iChord)
  {
    across0 = std::cos(iAngle) * frame.v + std::sin(iAngle) * frame.w;
    across1 = -std::cos(iAngle) * frame.v + std::sin(iAngle) * frame.w;
    const KORFrFBlextBorder first = scene.PlaneBorder(frame.At(0, 0, 0), frame.u, across0, length);
    const KORFrFBlextBorder second = scene.PlaneBorder(frame.At(0, chord, 0), frame.u, across1, length);
    scene.Couple({first, second});
  }
  KORMathPoint Border(long iIndex, double iW) const { return frame.At(length * iW, iIndex ? chord : 0.0, 0.0); }
  KORMathVector Normal(long iIndex) const { return frame.u ^ (iIndex ? across1 : across0); }
  KORMathVector Inward(long iIndex) const { return iIndex ? across1 : across0; }
};

// The support orientations (+1 or -1) that send both legs inward, found by trying both.
long FrFBlendInwardOrientation(FrFBlendRoof& ioRoof, long iBorder)
{
  KORFrFShapeConstraint* first = ioRoof.scene.Constraint(0, ContinuityTangency, 1);
  KORFrFShapeConstraint* second = ioRoof.scene.Constraint(1, ContinuityTangency, 1);
  const KORFrFBlextSection section = KORFrFBlextEval(ioRoof.scene.Blend(first, second), 0.5);
  const KORMathVector leg = iBorder ? section.set[2] - section.set[3] : section.set[1] - section.set[0];
  return leg * ioRoof.Inward(iBorder) > 0.0 ? 1 : -1;
}

KORMathVector FrFBlendUnit(const KORMathVector& iV) { return (1.0 / iV.Norm()) * iV; }

// ------------------------------------------------------------------------------------------------- G0

TEST(KORFrFBlendShape, TwoPositionBordersGiveTheSegmentAndZeroNormals)
{
  FrFBlendRoof roof(0.6);
  KORFrFGeneralBlextShape* shape = roof.scene.Blend(roof.scene.Constraint(0, ContinuityPosition, 1),
                                                    roof.scene.Constraint(1, ContinuityPosition, 1));
  ASSERT_EQ(shape->GetNumberOfPoints(), 2);
  for (double w : {0.0, 0.05, 0.37, 0.5, 0.93, 1.0})
  {
    KORMathSetOfPoints points(2);
    KORMathDirection normals[2] = {KORMathDirection(1, 2, 3), KORMathDirection(3, 2, 1)};
    shape->Eval(w, &points, normals);
    double values[6] = {};
    shape->Eval(w, values);
    for (long i = 0; i < 2; ++i)
    {
      EXPECT_LT(points.GetPoint(i).DistanceTo(roof.Border(i, w)), 1e-9) << w;
      EXPECT_LT(KORMathPoint(values[3 * i], values[3 * i + 1], values[3 * i + 2]).DistanceTo(roof.Border(i, w)), 1e-9);
      // No border carries a tangent: there is no normal to give.
      EXPECT_EQ(normals[i].Norm(), 0.0) << "normal " << i << " at " << w;
    }
  }
}

// ------------------------------------------------------------------------------------------------- G1

TEST(KORFrFBlendShape, TangentBordersAtEqualAnglesGiveTheArchLength)
{
  for (double angle : {0.35, FrFBlendPi / 4.0, 1.2})
  {
    FrFBlendRoof roof(angle);
    const long s0 = FrFBlendInwardOrientation(roof, 0);
    const long s1 = FrFBlendInwardOrientation(roof, 1);
    KORFrFGeneralBlextShape* shape =
      roof.scene.Blend(roof.scene.Constraint(0, ContinuityTangency, s0), roof.scene.Constraint(1, ContinuityTangency, s1));
    ASSERT_EQ(shape->GetNumberOfPoints(), 4);
    const double expected = 2.0 * roof.chord / ((std::cos(angle) + 1.0) * 3.0);
    for (double w : {0.0, 0.21, 0.5, 0.88, 1.0})
    {
      const KORFrFBlextSection section = KORFrFBlextEval(shape, w);
      for (const auto* points : {&section.set, &section.flat})
      {
        const std::vector<KORMathPoint>& p = *points;
        EXPECT_LT(p[0].DistanceTo(roof.Border(0, w)), 1e-9);
        EXPECT_LT(p[3].DistanceTo(roof.Border(1, w)), 1e-9);
        const KORMathVector legs[2] = {p[1] - p[0], p[2] - p[3]};
        for (long j = 0; j < 2; ++j)
        {
          EXPECT_NEAR(legs[j].Norm(), expected, 1e-9) << angle << " " << w;
          EXPECT_LE(legs[j].Norm(), roof.chord);
          EXPECT_LT((legs[j] - expected * roof.Inward(j)).Norm(), 1e-9) << angle << " " << w << " " << j;
          EXPECT_LT(std::fabs(FrFBlendUnit(roof.Normal(j)) * legs[j]), 1e-12 * legs[j].Norm());
        }
      }
      for (long j = 0; j < 2; ++j)
        EXPECT_LT(std::fabs(std::fabs(section.normals[j] * FrFBlendUnit(roof.Normal(j))) - 1.0), 1e-12);
    }
  }
}

// The first-order tension scales its leg by ds/du at the parameter normalised on the domain, read at
// each evaluation so that a law set on the constraint later is followed.
TEST(KORFrFBlendShape, TensionLawScalesItsLeg)
{
  const double angle = 0.6;
  FrFBlendRoof roof(angle);
  const long s0 = FrFBlendInwardOrientation(roof, 0);
  const long s1 = FrFBlendInwardOrientation(roof, 1);
  KORLaw* rising = roof.scene.Factory()->CreateLinearLaw(0.0, 0.5, 1.0, 1.5);
  KORFrFShapeConstraint* first = roof.scene.Constraint(0, ContinuityTangency, s0, nullptr, rising);
  KORFrFGeneralBlextShape* shape = roof.scene.Blend(first, roof.scene.Constraint(1, ContinuityTangency, s1));
  const double arch = 2.0 * roof.chord / ((std::cos(angle) + 1.0) * 3.0);
  for (double w : {0.0, 0.3, 0.75, 1.0})
  {
    const KORFrFBlextSection section = KORFrFBlextEval(shape, w);
    for (const auto* points : {&section.set, &section.flat})
    {
      EXPECT_NEAR(((*points)[1] - (*points)[0]).Norm(), (0.5 + w) * arch, 1e-9) << w;
      EXPECT_NEAR(((*points)[2] - (*points)[3]).Norm(), arch, 1e-9) << w;
    }
  }
  auto* blext = dynamic_cast<KORFrFGeneralBlextConstraintMk2*>(first);
  ASSERT_NE(blext, nullptr);
  blext->SetTensionLawDsDu(roof.scene.Constant(2.0));
  const KORFrFBlextSection later = KORFrFBlextEval(shape, 0.3);
  EXPECT_NEAR((later.flat[1] - later.flat[0]).Norm(), 2.0 * arch, 1e-9);
}

// Turning a support orientation turns its leg, and only that one.
TEST(KORFrFBlendShape, SupportOrientationTurnsItsLeg)
{
  FrFBlendRoof roof(0.5);
  const long s0 = FrFBlendInwardOrientation(roof, 0);
  const long s1 = FrFBlendInwardOrientation(roof, 1);
  KORFrFGeneralBlextShape* turned =
    roof.scene.Blend(roof.scene.Constraint(0, ContinuityTangency, -s0), roof.scene.Constraint(1, ContinuityTangency, s1));
  const KORFrFBlextSection section = KORFrFBlextEval(turned, 0.4);
  EXPECT_LT((FrFBlendUnit(section.set[1] - section.set[0]) + roof.Inward(0)).Norm(), 1e-9);
  EXPECT_LT((FrFBlendUnit(section.set[2] - section.set[3]) - roof.Inward(1)).Norm(), 1e-9);
}

// G1 at one border: the leg is |D| / ((n - 1) cos a), never above |D|; |D| when it is across the chord.
TEST(KORFrFBlendShape, OneTangentBorderGivesTheChordShare)
{
  for (double angle : {0.35, 1.2, FrFBlendPi / 2.0})
  {
    FrFBlendRoof roof(angle);
    const long s0 = FrFBlendInwardOrientation(roof, 0);
    KORFrFGeneralBlextShape* shape =
      roof.scene.Blend(roof.scene.Constraint(0, ContinuityTangency, s0), roof.scene.Constraint(1, ContinuityPosition, 1));
    ASSERT_EQ(shape->GetNumberOfPoints(), 3);
    const double gamma = std::cos(angle);
    const double expected = gamma < 1e-13 ? roof.chord : std::min(roof.chord, roof.chord / (2.0 * gamma));
    const KORFrFBlextSection section = KORFrFBlextEval(shape, 0.3);
    EXPECT_NEAR((section.flat[1] - section.flat[0]).Norm(), expected, 1e-9) << angle;
    EXPECT_LT((FrFBlendUnit(section.flat[1] - section.flat[0]) - roof.Inward(0)).Norm(), 1e-9) << angle;
    EXPECT_LT(section.flat[2].DistanceTo(roof.Border(1, 0.3)), 1e-9);
  }
}

TEST(KORFrFBlendShape, ThetaOfQuarterTurnTurnsTheLegAboutTheNormal)
{
  FrFBlendRoof roof(0.7);
  const long s0 = FrFBlendInwardOrientation(roof, 0);
  const long s1 = FrFBlendInwardOrientation(roof, 1);
  KORFrFGeneralBlextShape* turned = roof.scene.Blend(
    roof.scene.Constraint(0, ContinuityTangency, s0, roof.scene.Constant(FrFBlendPi / 2.0)),
    roof.scene.Constraint(1, ContinuityTangency, s1));
  for (double w : {0.1, 0.6})
  {
    const KORFrFBlextSection section = KORFrFBlextEval(turned, w);
    // n x d with d the unturned inward direction and n the normal the shape reports.
    const KORMathVector expected = FrFBlendUnit(section.normals[0] ^ roof.Inward(0));
    for (const auto* points : {&section.set, &section.flat})
    {
      const KORMathVector leg = (*points)[1] - (*points)[0];
      ASSERT_GT(leg.Norm(), 1e-6);
      EXPECT_LT((FrFBlendUnit(leg) - expected).Norm(), 1e-9);
      EXPECT_LT(std::fabs(FrFBlendUnit(leg) * roof.frame.u) - 1.0, 1e-9);
    }
  }
  // A law of one arc still turns the leg in a later domain, whose index is no arc of it.
  KORMathInterval domains[2] = {KORMathInterval(0.0, 0.5), KORMathInterval(0.5, 1.0)};
  long indices[4] = {0, 0, 0, 0};
  turned->SetDomains(2, domains, indices, indices);
  turned->SetWorkingDomain(1);
  const KORFrFBlextSection late = KORFrFBlextEval(turned, 0.7);
  EXPECT_LT((FrFBlendUnit(late.flat[1] - late.flat[0]) - FrFBlendUnit(late.normals[0] ^ roof.Inward(0))).Norm(), 1e-9);
}

TEST(KORFrFBlendShape, InversionsFlipTheLegOnTheirSideOnly)
{
  struct Case
  {
    long kind;
    double w;
    bool flipped;
  };
  const Case cases[] = {{1, 0.3, true}, {1, 0.7, false}, {2, 0.3, false}, {2, 0.7, true}};
  FrFBlendRoof roof(0.5);
  const long s0 = FrFBlendInwardOrientation(roof, 0);
  for (const Case& c : cases)
  {
    KORFrFGeneralBlextShape* shape =
      roof.scene.Blend(roof.scene.Constraint(0, ContinuityTangency, s0), roof.scene.Constraint(1, ContinuityPosition, 1));
    double params[1] = {0.5};
    long kinds[1] = {c.kind};
    shape->SetInversions(1, params, kinds);
    params[0] = 0.9; // the shape keeps its own copy
    ASSERT_EQ(shape->GetNbInversions(), 1);
    double readParam = 0.0;
    long readKind = 0;
    shape->GetInversions(&readParam, &readKind);
    EXPECT_EQ(readParam, 0.5);
    EXPECT_EQ(readKind, c.kind);
    const KORFrFBlextSection section = KORFrFBlextEval(shape, c.w);
    const double sign = c.flipped ? -1.0 : 1.0;
    EXPECT_LT((FrFBlendUnit(section.flat[1] - section.flat[0]) - sign * roof.Inward(0)).Norm(), 1e-9)
      << c.kind << " " << c.w;
    shape->RemoveInversions();
    EXPECT_EQ(shape->GetNbInversions(), 0);
    const KORFrFBlextSection plain = KORFrFBlextEval(shape, c.w);
    EXPECT_LT((FrFBlendUnit(plain.flat[1] - plain.flat[0]) - roof.Inward(0)).Norm(), 1e-9);
  }
}

// ----------------------------------------------------------------------------------------------- G2

// A ruling of a cylinder about u (radius 2) and an arc of a sphere (radius 3) further along v.
struct FrFBlendCurvedBorders
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  double cylinderRadius = 2.0;
  double sphereRadius = 3.0;
  KORMathPoint sphereCentre = frame.At(1.0, 7.0, 1.0);

  FrFBlendCurvedBorders()
  {
    KORSurface* cylinder = scene.Factory()->CreateCylinder(KORMathAxis(frame.At(0, 0, 0), frame.v, frame.w, frame.u),
                                                           cylinderRadius, -1.0, 6.0, 0.0, FrFBlendPi);
    // Whichever parameter runs along the axis gives the ruling.
    KORSurLimits limits;
    cylinder->GetLimits(limits);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    limits.GetExtremities(u0, v0, u1, v1);
    KORSurParam low, high;
    cylinder->CreateParam(0.5 * (u0 + u1), v0, low);
    cylinder->CreateParam(0.5 * (u0 + u1), v1, high);
    KORMathPoint a, b;
    cylinder->EvalPoint(low, a);
    cylinder->EvalPoint(high, b);
    const bool vIsHeight = std::fabs((b - a) * frame.u) > 1.0;
    const KORFrFBlextBorder ruling = vIsHeight ? scene.SurfaceBorder(cylinder, 0.5, 0.1, 0.5, 0.9)
                                               : scene.SurfaceBorder(cylinder, 0.1, 0.5, 0.9, 0.5);
    KORSurface* sphere =
      scene.Factory()->CreateSphere(KORMathAxis(sphereCentre, frame.u, frame.v, frame.w), sphereRadius);
    scene.Couple({ruling, scene.SurfaceBorder(sphere, 0.3, 0.45, 0.42, 0.6)});
  }
  KORMathVector CylinderOutward(const KORMathPoint& iPoint) const
  {
    const KORMathVector radial = iPoint - frame.origin;
    return radial - (radial * frame.u) * frame.u;
  }
};

// The normal component of the curvature of a Bezier polygon at its start (iFrom = 0) or end.
double FrFBlendEndCurvature(const std::vector<KORMathPoint>& iPoles, bool iAtEnd, const KORMathVector& iNormal)
{
  const long m = static_cast<long>(iPoles.size()) - 1;
  const KORMathPoint& p0 = iPoles[iAtEnd ? m : 0];
  const KORMathPoint& p1 = iPoles[iAtEnd ? m - 1 : 1];
  const KORMathPoint& p2 = iPoles[iAtEnd ? m - 2 : 2];
  const KORMathVector first = static_cast<double>(m) * (p1 - p0);
  const KORMathVector second = static_cast<double>(m * (m - 1)) * ((p2 - p1) - (p1 - p0));
  const KORMathVector unit = FrFBlendUnit(first);
  const KORMathVector normalPart = second - (second * unit) * unit;
  return (normalPart * FrFBlendUnit(iNormal)) / first.SquareNorm();
}

TEST(KORFrFBlendShape, CurvatureBordersMatchTheSupportsNormalCurvature)
{
  FrFBlendCurvedBorders borders;
  KORFrFBlextScene& scene = borders.scene;
  KORFrFGeneralBlextShape* shape = scene.Blend(scene.Constraint(0, ContinuityCurvature, 1),
                                               scene.Constraint(1, ContinuityCurvature, 1));
  KORFrFGeneralBlextShape* tensed = scene.Blend(
    scene.Constraint(0, ContinuityCurvature, 1, nullptr, nullptr, scene.Constant(0.3)),
    scene.Constraint(1, ContinuityCurvature, 1, nullptr, nullptr, scene.Constant(-0.2)));
  ASSERT_EQ(shape->GetNumberOfPoints(), 6);
  for (double w : {0.0, 0.15, 0.5, 0.8, 1.0})
  {
    const KORFrFBlextSection section = KORFrFBlextEval(shape, w);
    const KORFrFBlextSection tension = KORFrFBlextEval(tensed, w);
    for (const auto* points : {&section.set, &section.flat, &tension.set, &tension.flat})
    {
      const std::vector<KORMathPoint>& p = *points;
      ASSERT_TRUE(KORFrFBlextFinite(p));
      const KORMathVector out0 = borders.CylinderOutward(p[0]);
      const KORMathVector out1 = p[5] - borders.sphereCentre;
      EXPECT_NEAR(out0.Norm(), borders.cylinderRadius, 1e-9);
      EXPECT_NEAR(out1.Norm(), borders.sphereRadius, 1e-9);
      const KORMathVector leg0 = p[1] - p[0], leg1 = p[4] - p[5];
      ASSERT_GT(leg0.Norm(), 1e-3);
      ASSERT_GT(leg1.Norm(), 1e-3);
      EXPECT_LT(std::fabs(FrFBlendUnit(out0) * leg0), 1e-12 * leg0.Norm());
      EXPECT_LT(std::fabs(FrFBlendUnit(out1) * leg1), 1e-12 * leg1.Norm());
      // A cylinder bends by cos^2 of the angle to its circles over its radius; a sphere by 1 / R.
      const double along = FrFBlendUnit(leg0) * borders.frame.u;
      EXPECT_NEAR(FrFBlendEndCurvature(p, false, out0), -(1.0 - along * along) / borders.cylinderRadius, 1e-8) << w;
      EXPECT_NEAR(FrFBlendEndCurvature(p, true, out1), -1.0 / borders.sphereRadius, 1e-8) << w;
    }
    // Border and tangent poles agree between the overloads; only the flat one faires the curvature poles.
    for (long i : {0L, 1L, 4L, 5L})
      EXPECT_LT(section.set[i].DistanceTo(section.flat[i]), 1e-12);
    // The second-order tension moves the curvature poles along the legs, on the flat path only.
    for (long i = 0; i < 6; ++i)
      EXPECT_LT(section.set[i].DistanceTo(tension.set[i]), 1e-12);
    EXPECT_LT(((tension.flat[2] - section.flat[2]) - 0.3 * (section.flat[1] - section.flat[0])).Norm(), 1e-9);
    EXPECT_LT(((tension.flat[3] - section.flat[3]) + 0.2 * (section.flat[4] - section.flat[5])).Norm(), 1e-9);
  }
}

// The fairing moves the curvature poles to lower the energy of the Bezier curve (the Gram matrices of
// its first three derivatives, the third weighted 0.1).
TEST(KORFrFBlendShape, FairingLowersTheBendingOfTheSection)
{
  FrFBlendCurvedBorders borders;
  KORFrFBlextScene& scene = borders.scene;
  KORFrFGeneralBlextShape* shape = scene.Blend(scene.Constraint(0, ContinuityCurvature, 1),
                                               scene.Constraint(1, ContinuityCurvature, 1));
  const KORKnotVector bezier(5);
  KORMathNxNFullSymMatrix m1(6), m2(6), m3(6);
  L2NormForCrv(&bezier, nullptr, &m1, &m2, &m3);
  auto bending = [&](const std::vector<KORMathPoint>& p) {
    double sum = 0.0;
    for (long i = 0; i < 6; ++i)
      for (long j = 0; j < 6; ++j)
        sum += (m1.GetCoef(i, j) + m2.GetCoef(i, j) + 0.1 * m3.GetCoef(i, j)) *
               ((p[i] - KORMathPoint(0, 0, 0)) * (p[j] - KORMathPoint(0, 0, 0)));
    return sum;
  };
  long moved = 0;
  for (double w : {0.1, 0.5, 0.9})
  {
    const KORFrFBlextSection section = KORFrFBlextEval(shape, w);
    EXPECT_LE(bending(section.flat), bending(section.set) * (1.0 + 1e-9) + 1e-12) << w;
    moved += section.set[2].DistanceTo(section.flat[2]) > 1e-9 ? 1 : 0;
  }
  EXPECT_GT(moved, 0);
}

// ----------------------------------------------------------------------------------------------- degenerate

// Borders closer than the resolution: the legs have no room, the section collapses, nothing is NaN.
TEST(KORFrFBlendShape, ChordBelowResolutionGivesZeroLegs)
{
  for (double chord : {0.0, 1e-4})
  {
    FrFBlendRoof roof(0.8, chord);
    ASSERT_LT(chord, roof.scene.Resolution());
    KORFrFGeneralBlextShape* shape =
      roof.scene.Blend(roof.scene.Constraint(0, ContinuityTangency, 1), roof.scene.Constraint(1, ContinuityTangency, 1));
    const KORFrFBlextSection section = KORFrFBlextEval(shape, 0.4);
    ASSERT_TRUE(KORFrFBlextFinite(section.set)) << chord;
    ASSERT_TRUE(KORFrFBlextFinite(section.flat)) << chord;
    EXPECT_EQ(section.flat[1].DistanceTo(section.flat[0]), 0.0) << chord;
    EXPECT_EQ(section.flat[2].DistanceTo(section.flat[3]), 0.0) << chord;
  }
}

TEST(KORFrFBlendShape, CreatorRefusesMissingOrMiscountedInput)
{
  FrFBlendRoof roof(0.5);
  KORFrFShapeConstraint* first = roof.scene.Constraint(0, ContinuityTangency, 1);
  KORFrFShapeConstraint* second = roof.scene.Constraint(1, ContinuityTangency, 1);
  KORFrFShapeConstraint** pair = roof.scene.Array({first, second});
  KORFrFShapeConstraint** withNull = roof.scene.Array({first, nullptr});
  KORFrFShapeConstraint** three = roof.scene.Array({first, second, first});
  KORFrFCoupling* coupling = roof.scene.Coupling();
  EXPECT_EQ(KORRaisedId([&] { CreateBlendShape(nullptr, pair, 2); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateBlendShape(coupling, nullptr, 2); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateBlendShape(coupling, withNull, 2); }), 0x20003u);
  for (long count : {0L, 1L, 3L, -2L})
    EXPECT_EQ(KORRaisedId([&] { CreateBlendShape(coupling, three, count); }), 0x20008u) << count;
  KORFrFGeneralBlextShape* shape = roof.scene.Keep(CreateBlendShape(coupling, pair, 2));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->GetCoupling(), coupling);
  EXPECT_EQ(shape->GetNumberOfShapeConstraints(), 2);
  EXPECT_EQ(shape->GetShapeConstraints(), pair);
  EXPECT_EQ(shape->GetShapeConstraints(1), second);
  EXPECT_EQ(shape->GetShapeConstraints(2), nullptr);
  EXPECT_EQ(shape->GetShapeConstraints(-1), nullptr);
}

TEST(KORFrFBlendShape, RemoveDeletesAndNulls)
{
  FrFBlendRoof roof(0.5);
  KORFrFShapeConstraint** pair =
    roof.scene.Array({roof.scene.Constraint(0, ContinuityTangency, 1), roof.scene.Constraint(1, ContinuityTangency, 1)});
  KORFrFGeneralBlextShape* shape = CreateBlendShape(roof.scene.Coupling(), pair, 2);
  Remove(shape);
  EXPECT_EQ(shape, nullptr);
  Remove(shape);
  EXPECT_EQ(shape, nullptr);
}

// Domains, inversions and outputs given badly change nothing and never crash.
TEST(KORFrFBlendShape, BadCallsAreHarmless)
{
  FrFBlendRoof roof(0.5);
  KORFrFGeneralBlextShape* shape =
    roof.scene.Blend(roof.scene.Constraint(0, ContinuityCurvature, 1), roof.scene.Constraint(1, ContinuityTangency, 1));
  const KORFrFBlextSection before = KORFrFBlextEval(shape, 0.5);
  shape->SetDomains(0, nullptr, static_cast<long*>(nullptr), static_cast<long*>(nullptr));
  shape->SetDomains(2, nullptr, static_cast<long*>(nullptr), static_cast<long*>(nullptr));
  shape->SetDomains(2, nullptr, static_cast<long**>(nullptr), static_cast<long**>(nullptr));
  shape->SetWorkingDomain(1);
  shape->SetWorkingDomain(-1);
  shape->SetInversions(3, nullptr, nullptr);
  shape->Eval(0.5, static_cast<double*>(nullptr));
  shape->Eval(0.5, static_cast<KORMathSetOfPoints*>(nullptr), nullptr);
  EXPECT_EQ(shape->GetNumberOfDomains(), 1);
  EXPECT_EQ(shape->GetWorkingDomain(), 0);
  EXPECT_EQ(shape->GetNbInversions(), 0);
  const KORFrFBlextSection after = KORFrFBlextEval(shape, 0.5);
  for (std::size_t i = 0; i < before.flat.size(); ++i)
    EXPECT_EQ(before.flat[i].DistanceTo(after.flat[i]), 0.0);
}

// A sweep parameter that is no number is refused before anything is evaluated.
TEST(KORFrFBlendShape, NonFiniteParameterIsRefused)
{
  FrFBlendRoof roof(0.5);
  KORFrFGeneralBlextShape* shape =
    roof.scene.Blend(roof.scene.Constraint(0, ContinuityCurvature, 1), roof.scene.Constraint(1, ContinuityTangency, 1));
  for (double w : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
  {
    double values[15] = {};
    KORMathSetOfPoints points;
    EXPECT_EQ(KORRaisedId([&] { shape->Eval(w, values); }), 0x20008u) << w;
    EXPECT_EQ(KORRaisedId([&] { shape->Eval(w, &points); }), 0x20008u) << w;
    EXPECT_EQ(KORRaisedId([&] { shape->GetProfile(w); }), 0x20008u) << w;
    for (double value : values)
      EXPECT_EQ(value, 0.0);
  }
}

// ---------------------------------------------------------------------------------------------- profiles

TEST(KORFrFBlendShape, ProfileIsTheBezierOfTheSectionOverItsSpan)
{
  FrFBlendRoof roof(0.5);
  KORFrFGeneralBlextShape* shape =
    roof.scene.Blend(roof.scene.Constraint(0, ContinuityTangency, 1), roof.scene.Constraint(1, ContinuityTangency, 1));
  KORFrFNurbsMultiForm** profile = shape->GetProfile(0.25);
  ASSERT_NE(profile, nullptr);
  std::unique_ptr<KORFrFNurbsMultiForm> form(profile[0]);
  delete[] profile;
  const KORFrFBlextSection section = KORFrFBlextEval(shape, 0.25);
  double span = 1.0;
  for (const KORMathPoint& a : section.set)
    for (const KORMathPoint& b : section.set)
      span = std::max(span, a.DistanceTo(b));
  KORFrFFormEvaluator curve(*form, 0);
  EXPECT_LT(curve(0.0).DistanceTo(section.set.front()), 1e-9);
  EXPECT_LT(curve(span).DistanceTo(section.set.back()), 1e-9);
  // The midpoint of a cubic Bezier: (P0 + 3 P1 + 3 P2 + P3) / 8.
  const KORMathPoint& p0 = section.set[0];
  const KORMathVector mid = 0.125 * (3.0 * (section.set[1] - p0) + 3.0 * (section.set[2] - p0) + (section.set[3] - p0));
  EXPECT_LT(curve(0.5 * span).DistanceTo(p0 + mid), 1e-9);
}

// Degenerate sections within 1.0 get the parameter range [0, 1].
TEST(KORFrFBlendShape, SmallSectionGetsTheUnitRange)
{
  FrFBlendRoof roof(0.5, 0.4);
  KORFrFGeneralBlextShape* shape =
    roof.scene.Blend(roof.scene.Constraint(0, ContinuityPosition, 1), roof.scene.Constraint(1, ContinuityPosition, 1));
  KORFrFNurbsMultiForm** profile = shape->GetProfile(0.5);
  std::unique_ptr<KORFrFNurbsMultiForm> form(profile[0]);
  delete[] profile;
  KORFrFFormEvaluator curve(*form, 0);
  EXPECT_LT(curve(1.0).DistanceTo(roof.Border(1, 0.5)), 1e-9);
  EXPECT_LT(curve(0.5).DistanceTo(roof.Border(0, 0.5) + 0.5 * (roof.Border(1, 0.5) - roof.Border(0, 0.5))), 1e-9);
}
} // namespace
