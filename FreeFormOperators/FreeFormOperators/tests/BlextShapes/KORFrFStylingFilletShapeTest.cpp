#include "KORFrFBlextTestScene.h"
#include "KORFrFOpeInputError.h"
#include "KORLinearLaw.h"
#include "KORMathInterval.h"
#include "KORRaisedId.h"
#include "KORStylingFilletTestSupport.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

namespace
{
namespace Bz = KORStylingFilletBezier;

// The trace of the solves: one run of iteration lines per solve.
struct StylingShapeOutput : KORStylingFilletOutput
{
  long Solves() const
  {
    const std::string all = Text(), first = " ==== iteration  et Dist 1  ";
    long count = 0;
    for (std::size_t at = all.find(first); at != std::string::npos; at = all.find(first, at + 1))
      ++count;
    return count;
  }
};

// Two borders along u, c apart along v, mirror images of each other about the plane v = c/2. Each
// support leaves its border towards the inside at the angle a above the chord: a plane, or a cylinder
// about u of radius r tangent to that plane along the border, bending down (r = 0: planes). The second
// border's cylinder may have its own radius (the roof is then not symmetric).
struct StylingRoof
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  double chord = 3.0;
  double length = 4.0;
  double radius = 0.0;
  double radii[2] = {0.0, 0.0};
  KORMathVector inward[2];
  KORMathVector up[2];

  StylingRoof(double iAngle, double iRadius, double iChord = 3.0, double iSecondRadius = -1.0)
    : chord(iChord), radius(iRadius), radii{iRadius, iSecondRadius < 0.0 ? iRadius : iSecondRadius}
  {
    const double c = std::cos(iAngle), s = std::sin(iAngle);
    inward[0] = c * frame.v + s * frame.w;
    inward[1] = -c * frame.v + s * frame.w;
    up[0] = c * frame.w - s * frame.v;
    up[1] = c * frame.w + s * frame.v;
    scene.Couple({Border(0), Border(1)});
  }
  KORMathPoint Start(long iIndex) const { return frame.At(0.0, iIndex ? chord : 0.0, 0.0); }
  KORMathPoint At(long iIndex, double iW) const { return frame.At(length * iW, iIndex ? chord : 0.0, 0.0); }

  KORFrFBlextBorder Border(long iIndex)
  {
    const double r = radii[iIndex];
    if (r <= 0.0)
      return scene.PlaneBorder(Start(iIndex), frame.u, inward[iIndex], length);
    // Angle 0 at the border: the axis frame starts along the upward normal.
    const KORFrFRulingOnCylinder ruling =
      KORFrFCylinderAlong(scene.Factory(), Start(iIndex), up[iIndex], frame.u, r, length);
    return {ruling.cylinder, ruling.ruling};
  }

  // Support orientations that send both legs inside, found on a tangent blend.
  void InwardOrientations(long& oFirst, long& oSecond)
  {
    const KORFrFBlextSection section = KORFrFBlextEval(
      scene.Blend(scene.Constraint(0, ContinuityTangency, 1), scene.Constraint(1, ContinuityTangency, 1)), 0.5);
    oFirst = (section.set[1] - section.set[0]) * inward[0] > 0.0 ? 1 : -1;
    oSecond = (section.set[2] - section.set[3]) * inward[1] > 0.0 ? 1 : -1;
  }

  KORFrFGeneralBlextShape* Styling(KORFrFShapeConstraint* iFirst, KORFrFShapeConstraint* iSecond)
  {
    return scene.Keep(CreateStylingFilletShape(scene.Coupling(), scene.Array({iFirst, iSecond}), 2));
  }
};

std::vector<double> StylingCoords(const std::vector<KORMathPoint>& iPoints)
{
  std::vector<double> coords;
  for (const KORMathPoint& p : iPoints)
    for (double x : {p.GetX(), p.GetY(), p.GetZ()})
      coords.push_back(x);
  return coords;
}

double StylingCurvature(const std::vector<KORMathPoint>& iPoints, double iT)
{
  const std::vector<double> coords = StylingCoords(iPoints);
  return Bz::Curvature(coords.data(), static_cast<int>(iPoints.size()), iT);
}

KORMathVector StylingUnit(const KORMathVector& iV) { return (1.0 / iV.Norm()) * iV; }
} // namespace

TEST(KORFrFStylingFilletShape, BelowCurvatureAtBothBordersTheSectionIsTheBlends)
{
  StylingRoof roof(0.5, 0.0);
  long s0 = 1, s1 = 1;
  roof.InwardOrientations(s0, s1);
  KORFrFBlextScene& scene = roof.scene;
  // A second-order tension that the blend's fairing path would apply: the styling fillet does not.
  const struct
  {
    ContinuityMode first, second;
    long points;
  } cases[] = {{ContinuityTangency, ContinuityTangency, 4},
               {ContinuityCurvature, ContinuityTangency, 5},
               {ContinuityTangency, ContinuityCurvature, 5},
               {ContinuityPosition, ContinuityPosition, 2}};
  for (const auto& c : cases)
  {
    KORFrFShapeConstraint* first = scene.Constraint(0, c.first, s0, nullptr, nullptr, scene.Constant(0.4));
    KORFrFShapeConstraint* second = scene.Constraint(1, c.second, s1, nullptr, nullptr, scene.Constant(-0.3));
    KORFrFGeneralBlextShape* styling = roof.Styling(first, second);
    KORFrFGeneralBlextShape* blend = scene.Blend(first, second);
    ASSERT_NE(styling, nullptr);
    ASSERT_EQ(styling->GetNumberOfPoints(), c.points);
    for (double w : {0.0, 0.3, 0.75, 1.0})
    {
      StylingShapeOutput output;
      const KORFrFBlextSection mine = KORFrFBlextEval(styling, w);
      const KORFrFBlextSection theirs = KORFrFBlextEval(blend, w);
      EXPECT_LT(mine.set[0].DistanceTo(roof.At(0, w)), 1e-9);
      EXPECT_LT(mine.set.back().DistanceTo(roof.At(1, w)), 1e-9);
      for (long i = 0; i < c.points; ++i)
      {
        EXPECT_EQ(mine.set[i].DistanceTo(theirs.set[i]), 0.0) << c.points << " " << w << " " << i;
        EXPECT_EQ(mine.flat[i].DistanceTo(theirs.set[i]), 0.0) << c.points << " " << w << " " << i;
      }
      for (long j = 0; j < 2; ++j)
        EXPECT_LT((mine.normals[j] - theirs.normals[j]).Norm(), 1e-15);
      EXPECT_TRUE(output.Text().empty());
    }
  }
}

TEST(KORFrFStylingFilletShape, CurvatureAtBothBordersReachesTheRadiusLaw)
{
  for (double angle : {0.45, 0.8})
  {
    SCOPED_TRACE(angle);
    StylingRoof roof(angle, 4.0);
    long s0 = 1, s1 = 1;
    roof.InwardOrientations(s0, s1);
    KORFrFBlextScene& scene = roof.scene;
    KORFrFShapeConstraint* first = scene.Constraint(0, ContinuityCurvature, s0);
    KORFrFShapeConstraint* second = scene.Constraint(1, ContinuityCurvature, s1);
    // Rmin from 1.2 to 1.8 along the sweep.
    first->SetRadiusLaw(scene.Factory()->CreateLinearLaw(0.0, 1.2, 1.0, 1.8));
    KORFrFGeneralBlextShape* styling = roof.Styling(first, second);
    KORFrFGeneralBlextShape* blend = scene.Blend(first, second);
    ASSERT_EQ(styling->GetNumberOfPoints(), 7);
    ASSERT_EQ(blend->GetNumberOfPoints(), 6);
    for (double w : {0.0, 0.25, 0.6, 1.0})
    {
      StylingShapeOutput output;
      const KORFrFBlextSection mine = KORFrFBlextEval(styling, w);
      EXPECT_EQ(output.Solves(), 2) << "one solve per evaluation";
      const KORFrFBlextSection theirs = KORFrFBlextEval(blend, w);
      const std::vector<KORMathPoint>& p = mine.set;
      ASSERT_TRUE(KORFrFBlextFinite(p));
      for (long i = 0; i < 7; ++i)
        EXPECT_EQ(p[i].DistanceTo(mine.flat[i]), 0.0) << i;
      // The borders stay, the legs keep their directions.
      EXPECT_EQ(p[0].DistanceTo(theirs.set[0]), 0.0);
      EXPECT_EQ(p[6].DistanceTo(theirs.set[5]), 0.0);
      EXPECT_LT(p[0].DistanceTo(roof.At(0, w)), 1e-9);
      EXPECT_LT(p[6].DistanceTo(roof.At(1, w)), 1e-9);
      EXPECT_LT((StylingUnit(p[1] - p[0]) - roof.inward[0]).Norm(), 1e-9);
      EXPECT_LT((StylingUnit(p[5] - p[6]) - roof.inward[1]).Norm(), 1e-9);
      // G2: the section bends like the cylinders across their rulings, as the blend's section does.
      EXPECT_NEAR(StylingCurvature(p, 0.0), 1.0 / roof.radius, 1e-9);
      EXPECT_NEAR(StylingCurvature(p, 1.0), 1.0 / roof.radius, 1e-9);
      EXPECT_NEAR(StylingCurvature(theirs.set, 0.0), 1.0 / roof.radius, 1e-9);
      // Radius Rmin at the middle: the configuration is symmetric, so the middle tangent is level.
      const double rmin = 1.2 + 0.6 * w;
      EXPECT_NEAR(StylingCurvature(p, 0.5) * rmin, 1.0, 1e-9) << w;
      // Planar (square to the rulings) and symmetric about the middle plane.
      const KORMathPoint middle = roof.frame.At(roof.length * w, 0.5 * roof.chord, 0.0);
      for (long i = 0; i < 7; ++i)
      {
        EXPECT_NEAR((p[i] - p[0]) * roof.frame.u, 0.0, 1e-9) << i;
        const KORMathVector off = p[i] - middle;
        const KORMathPoint mirrored = middle + (off - (2.0 * (off * roof.frame.v)) * roof.frame.v);
        EXPECT_LT(mirrored.DistanceTo(p[6 - i]), 1e-9) << i;
      }
      // The section bulges above the chord and bends down at its middle.
      EXPECT_GT((p[3] - p[0]) * roof.frame.w, 0.0);
    }
  }
}

// Cylinders of radii 4 and 2.5: the middle tangent is no longer level, and the section reaches the
// middle condition y'' = -x'^2 / Rmin in its plane (x along the chord, y up) exactly, the curvature
// 1/Rmin nearly.
TEST(KORFrFStylingFilletShape, UnequalSupportsStayNearTheRadius)
{
  StylingRoof roof(0.6, 4.0, 3.0, 2.5);
  long s0 = 1, s1 = 1;
  roof.InwardOrientations(s0, s1);
  KORFrFBlextScene& scene = roof.scene;
  KORFrFShapeConstraint* first = scene.Constraint(0, ContinuityCurvature, s0);
  KORFrFShapeConstraint* second = scene.Constraint(1, ContinuityCurvature, s1);
  const double rmin = 1.4;
  first->SetRadiusLaw(scene.Constant(rmin));
  KORFrFGeneralBlextShape* styling = roof.Styling(first, second);
  for (double w : {0.0, 0.5, 1.0})
  {
    StylingShapeOutput output;
    const std::vector<KORMathPoint> p = KORFrFBlextEval(styling, w).set;
    ASSERT_EQ(p.size(), 7u);
    EXPECT_LT(p[0].DistanceTo(roof.At(0, w)), 1e-9);
    EXPECT_LT(p[6].DistanceTo(roof.At(1, w)), 1e-9);
    EXPECT_NEAR(StylingCurvature(p, 0.0), 1.0 / roof.radii[0], 1e-9);
    EXPECT_NEAR(StylingCurvature(p, 1.0), 1.0 / roof.radii[1], 1e-9);
    for (long i = 0; i < 7; ++i)
      EXPECT_NEAR((p[i] - p[0]) * roof.frame.u, 0.0, 1e-9) << i;
    const std::vector<double> coords = StylingCoords(p);
    KORMathVector d1, d2;
    Bz::Derivatives(Bz::Points(coords.data(), 7), 0.5, d1, d2);
    const double x1 = d1 * roof.frame.v, y1 = d1 * roof.frame.w;
    EXPECT_NEAR(d2 * roof.frame.w, -x1 * x1 / rmin, 1e-9 * x1 * x1 / rmin);
    EXPECT_GT(std::fabs(y1 / x1), 1e-3) << "not level";
    EXPECT_NEAR(StylingCurvature(p, 0.5) * rmin, 1.0, 0.01) << "slope " << y1 / x1;
  }
}

TEST(KORFrFStylingFilletShape, DomainsCouplingAndInversionsReachTheSection)
{
  StylingRoof roof(0.5, 0.0);
  long s0 = 1, s1 = 1;
  roof.InwardOrientations(s0, s1);
  KORFrFBlextScene& scene = roof.scene;
  // ds/du from 0.5 to 1.5 over the normalised working domain.
  KORFrFShapeConstraint* first =
    scene.Constraint(0, ContinuityTangency, s0, nullptr, scene.Factory()->CreateLinearLaw(0.0, 0.5, 1.0, 1.5));
  KORFrFShapeConstraint* second = scene.Constraint(1, ContinuityTangency, s1);
  KORFrFGeneralBlextShape* styling = roof.Styling(first, second);
  // The arch length of tangent legs at equal angles a to the chord.
  const double arch = 2.0 * roof.chord / ((std::cos(0.5) + 1.0) * 3.0);

  KORMathInterval domains[2] = {KORMathInterval(0.0, 0.5), KORMathInterval(0.5, 1.0)};
  long starts[2] = {0, 0}, ends[2] = {0, 0};
  styling->SetDomains(2, domains, starts, ends);
  styling->SetWorkingDomain(1);
  KORFrFBlextSection section = KORFrFBlextEval(styling, 0.75);
  EXPECT_NEAR((section.set[1] - section.set[0]).Norm(), 1.0 * arch, 1e-9);
  EXPECT_NEAR((section.flat[1] - section.flat[0]).Norm(), 1.0 * arch, 1e-9);
  styling->SetWorkingDomain(0);
  section = KORFrFBlextEval(styling, 0.125);
  EXPECT_NEAR((section.set[1] - section.set[0]).Norm(), 0.75 * arch, 1e-9);

  // Inversions of kind 1 turn the first leg below their parameter.
  double params[1] = {0.3};
  long kinds[1] = {1};
  styling->SetInversions(1, params, kinds);
  EXPECT_EQ(styling->GetNbInversions(), 1);
  double gotParam = 0.0;
  long gotKind = 0;
  styling->GetInversions(&gotParam, &gotKind);
  EXPECT_EQ(gotParam, 0.3);
  EXPECT_EQ(gotKind, 1);
  section = KORFrFBlextEval(styling, 0.125);
  EXPECT_LT((StylingUnit(section.set[1] - section.set[0]) + roof.inward[0]).Norm(), 1e-9);
  styling->RemoveInversions();
  EXPECT_EQ(styling->GetNbInversions(), 0);

  // A new coupling moves the section onto its borders (the shape only forgets it when removed).
  StylingRoof other(0.7, 0.0, 2.0);
  styling->SetCoupling(other.scene.Coupling());
  section = KORFrFBlextEval(styling, 0.125);
  EXPECT_LT(section.set[0].DistanceTo(other.At(0, 0.125)), 1e-9);
  EXPECT_LT(section.set[3].DistanceTo(other.At(1, 0.125)), 1e-9);
}

TEST(KORFrFStylingFilletShape, RefusedInputAndDegenerateSections)
{
  StylingRoof roof(0.5, 0.0);
  KORFrFBlextScene& scene = roof.scene;
  KORFrFShapeConstraint* first = scene.Constraint(0, ContinuityCurvature, 1);
  KORFrFShapeConstraint* second = scene.Constraint(1, ContinuityCurvature, 1);
  KORFrFShapeConstraint** pair = scene.Array({first, second});
  KORFrFShapeConstraint** withNull = scene.Array({first, nullptr});
  KORFrFCoupling* coupling = scene.Coupling();
  EXPECT_EQ(KORRaisedId([&] { CreateStylingFilletShape(nullptr, pair, 2); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateStylingFilletShape(coupling, nullptr, 2); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateStylingFilletShape(coupling, withNull, 2); }), 0x20003u);
  for (long count : {0L, 1L, 3L, -1L})
    EXPECT_EQ(KORRaisedId([&] { CreateStylingFilletShape(coupling, pair, count); }), 0x20008u) << count;

  // Without a radius law there is no radius to reach.
  KORFrFShapeConstraint* bare = scene.Constraint(0, ContinuityCurvature, 1);
  bare->SetRadiusLaw(nullptr);
  KORFrFGeneralBlextShape* noRadius = roof.Styling(bare, second);
  double values[21] = {};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { noRadius->Eval(0.5, values); }), 0x20003u);

  // Flat roofs: both supports in the plane of the chord, so that the section lies on its chord and
  // has no plane; and a chord of zero length.
  for (double chord : {3.0, 0.0})
  {
    StylingRoof flat(0.0, 0.0, chord);
    KORFrFGeneralBlextShape* shape = flat.Styling(flat.scene.Constraint(0, ContinuityCurvature, 1),
                                                  flat.scene.Constraint(1, ContinuityCurvature, 1));
    StylingShapeOutput output;
    double points[21] = {};
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { shape->Eval(0.5, points); }), 0x20008u) << chord;
    KORMathSetOfPoints set(7);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { shape->Eval(0.5, &set); }), 0x20008u) << chord;
    EXPECT_TRUE(output.Text().empty());
  }

  // Null outputs are ignored.
  KORFrFGeneralBlextShape* shape = roof.Styling(first, second);
  StylingShapeOutput output;
  shape->Eval(0.5, static_cast<double*>(nullptr));
  shape->Eval(0.5, static_cast<KORMathSetOfPoints*>(nullptr), nullptr);
}

TEST(KORFrFStylingFilletShape, NewConstraintsRecountAndReshapeTheSection)
{
  StylingRoof roof(0.6, 4.0);
  long s0 = 1, s1 = 1;
  roof.InwardOrientations(s0, s1);
  KORFrFBlextScene& scene = roof.scene;
  KORFrFShapeConstraint** tangent =
    scene.Array({scene.Constraint(0, ContinuityTangency, s0), scene.Constraint(1, ContinuityTangency, s1)});
  KORFrFShapeConstraint** curvature =
    scene.Array({scene.Constraint(0, ContinuityCurvature, s0), scene.Constraint(1, ContinuityCurvature, s1)});
  KORFrFGeneralBlextShape* changed = scene.Keep(CreateStylingFilletShape(scene.Coupling(), tangent, 2));
  KORFrFGeneralBlextShape* fresh = scene.Keep(CreateStylingFilletShape(scene.Coupling(), curvature, 2));
  KORFrFGeneralBlextShape* freshTangent = scene.Keep(CreateStylingFilletShape(scene.Coupling(), tangent, 2));
  ASSERT_EQ(changed->GetNumberOfPoints(), 4);
  StylingShapeOutput output;
  for (KORFrFShapeConstraint** constraints : {curvature, tangent})
  {
    changed->SetShapeConstraints(2, constraints);
    const KORFrFGeneralBlextShape* reference = constraints == curvature ? fresh : freshTangent;
    ASSERT_EQ(changed->GetNumberOfPoints(), reference->GetNumberOfPoints());
    for (double w : {0.1, 0.9})
    {
      const KORFrFBlextSection mine = KORFrFBlextEval(changed, w);
      const KORFrFBlextSection theirs = KORFrFBlextEval(reference, w);
      for (std::size_t i = 0; i < mine.set.size(); ++i)
      {
        EXPECT_EQ(mine.set[i].DistanceTo(theirs.set[i]), 0.0) << i;
        EXPECT_EQ(mine.flat[i].DistanceTo(theirs.flat[i]), 0.0) << i;
      }
    }
  }
}
