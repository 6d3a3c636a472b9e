#include "KORFrFSweepCrvUnspecMk2.h"

#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFRefElement.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORLinearLaw.h"
#include "KORMathTransformation.h"
#include "SweepShapes/KORFrFSweepUnspecTestProfile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A guide along the spine, coupled first, and the guide the profile follows.
const KORImplProfGuide KORCrvUnspecAlongSpine{0.0, 0.0, 0.0, 0.0};
const KORImplProfGuide KORCrvUnspecGuide{1.5, -0.5, 2.5, 1.0};

// The profile's poles carried rigidly from its axis to the origin and directions given.
std::vector<KORMathPoint> KORCrvUnspecPlaced(const KORSwUnspecProfile& iProfile, const KORMathPoint& iOrigin,
                                            const KORMathVector& iX, const KORMathVector& iY, const KORMathVector& iZ)
{
  std::vector<KORMathPoint> expected;
  for (const KORMathPoint& pole : iProfile.Poles())
  {
    const KORMathVector local = iProfile.InAxis(pole);
    expected.push_back(iOrigin + local.GetX() * iX + local.GetY() * iY + local.GetZ() * iZ);
  }
  return expected;
}

KORMathPoint KORCrvUnspecGuidePoint(const KORImplProfScene& iScene, double iW)
{
  long arc = 0;
  KORCrvParam param;
  EXPECT_EQ(iScene.Coupling()->EvalCouplingParameters(iW, 1, arc, param), 1);
  KORMathPoint point;
  iScene.Guides()->GetOneCcvMiddleGuide(0)->EvalPoint(KORFrFCCvParam(arc, param, 0.0), &point);
  return point;
}
} // namespace

// Without shape constraints the profile sits in the moving frame: at the guide point when the coupling
// has two curves, at the frame's origin without coupling; its axis goes to the frame's directions.
TEST(KORFrFSweepCrvUnspecMk2, ProfileRidesTheMovingFrame)
{
  KORImplProfScene scene({KORCrvUnspecAlongSpine}, {KORCrvUnspecGuide});
  KORSwUnspecProfile profile(scene.Factory());
  KORSwUnspecShapeHandle onGuide(
      new KORFrFSweepCrvUnspecMk2(scene.Coupling(), scene.Guides(), scene.Frame(), nullptr, 0, nullptr, profile.Get(), 0));
  KORSwUnspecShapeHandle alone(
      new KORFrFSweepCrvUnspecMk2(nullptr, scene.Guides(), scene.Frame(), nullptr, 0, nullptr, profile.Get(), 0));
  EXPECT_EQ(onGuide->GetNumberOfSurfaces(), 2);
  EXPECT_EQ(onGuide->GetProfile(), profile.Get());
  for (int k = 0; k <= 20; ++k)
  {
    const double w = k / 20.0;
    KORMathAxis frame;
    scene.Frame()->GetAxisSystem(w, frame);
    const KORMathVector x = frame.GetFirstDirection();
    const KORMathVector y = frame.GetSecondDirection();
    const KORMathVector z = frame.GetThirdDirection();
    EXPECT_LT((z - KORImplProfPlace.Direction(1.0, 0.0, 0.0)).Norm(), 1e-12);
    EXPECT_LT(frame.GetOrigin().DistanceTo(KORImplProfPlace(10.0 * w, 0.0, 0.0)), 1e-9);
    const KORMathPoint g = KORCrvUnspecGuidePoint(scene, w);
    EXPECT_LT(g.DistanceTo(scene.GuidePoint(1, w)), 1e-8);
    EXPECT_LT(KORSwUnspecMaxError(*onGuide, w, KORCrvUnspecPlaced(profile, g, x, y, z)), 1e-11) << w;
    EXPECT_LT(KORSwUnspecMaxError(*alone, w, KORCrvUnspecPlaced(profile, frame.GetOrigin(), x, y, z)), 1e-11) << w;
    KORMathAxis local;
    onGuide->GetLocalFrame(w, local);
    EXPECT_LT(local.GetOrigin().DistanceTo(g), 1e-11);
  }
}

// An angular law turns the profile about the section normal by its value in degrees at w (90: a
// quarter turn, the first direction onto the frame's second).
TEST(KORFrFSweepCrvUnspecMk2, AngularLawTurnsAboutTheSectionNormal)
{
  struct Case
  {
    double start, end;
  };
  const Case cases[] = {{0.0, 0.0}, {90.0, 90.0}, {-37.5, 120.0}, {200.0, -45.0}};
  KORImplProfScene scene({KORCrvUnspecAlongSpine}, {KORCrvUnspecGuide});
  KORSwUnspecProfile profile(scene.Factory());
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.start);
    KORLaw* law = scene.Factory()->CreateLinearLaw(0.0, c.start, 1.0, c.end);
    KORImplProfConstraintHandle constraint(CreateSweepConstraint(static_cast<KORGeometry*>(nullptr), law, nullptr,
                                                                 nullptr, nullptr, nullptr, ContinuityPosition));
    KORFrFShapeConstraint* constraints[1] = {constraint.get()};
    KORSwUnspecShapeHandle shape(new KORFrFSweepCrvUnspecMk2(scene.Coupling(), scene.Guides(), scene.Frame(),
                                                             constraints, 1, nullptr, profile.Get(), 0));
    for (int k = 0; k <= 20; ++k)
    {
      const double w = k / 20.0;
      const double angle = (c.start + (c.end - c.start) * w) * KORPI / 180.0;
      KORMathAxis frame;
      scene.Frame()->GetAxisSystem(w, frame);
      const KORMathVector d1 = frame.GetFirstDirection();
      const KORMathVector d2 = frame.GetSecondDirection();
      const KORMathVector z = frame.GetThirdDirection();
      const KORMathVector x = std::cos(angle) * d1 + std::sin(angle) * d2;
      const KORMathVector y = -std::sin(angle) * d1 + std::cos(angle) * d2;
      const KORMathPoint g = KORCrvUnspecGuidePoint(scene, w);
      EXPECT_LT(KORSwUnspecMaxError(*shape, w, KORCrvUnspecPlaced(profile, g, x, y, z)), 1e-11) << w;
      if (c.start == 90.0 && c.end == 90.0)
      {
        KORMathAxis turned;
        shape->GetLocalFrame(w, turned);
        EXPECT_LT((KORMathVector(turned.GetFirstDirection()) - d2).Norm(), 1e-12);
        EXPECT_LT((KORMathVector(turned.GetSecondDirection()) + d1).Norm(), 1e-12);
      }
      const std::unique_ptr<KORMathTransformation> t(shape->GetTransformation(w));
      KORMathPoint start;
      profile.Get()->GetStartPoint(start);
      EXPECT_LT(t->Apply(start).DistanceTo(g), 1e-11);
    }
  }
}

// With a reference element the first direction is the reference normal crossed with the section normal,
// then the law turns it; a normal along the section normal leaves no first direction and raises the
// input error. Replacing the constraints forgets the reference of the old ones.
TEST(KORFrFSweepCrvUnspecMk2, ReferenceNormalSetsTheFirstDirection)
{
  KORImplProfScene scene({KORCrvUnspecAlongSpine}, {KORCrvUnspecGuide});
  KORSwUnspecProfile profile(scene.Factory());
  const KORMathVector sectionNormal = KORImplProfPlace.Direction(1.0, 0.0, 0.0);
  const KORMathVector tilt = KORImplProfPlace.Direction(0.3, -0.8, 0.5);
  KORMathVector other = sectionNormal ^ tilt;
  other.Normalize();
  const KORMathVector slantedNormal = sectionNormal ^ other;
  struct ElementDeleter
  {
    void operator()(KORFrFRefElement* iElement) const { Remove(iElement); }
  };
  // A plane across the section planes, and one whose normal is the section normal.
  KORPlane* slanted = scene.Factory()->CreatePlane(KORMathPlane(KORMathPoint(1, 2, 3), sectionNormal, other));
  KORPlane* across = scene.Factory()->CreatePlane(KORMathPlane(KORMathPoint(1, 2, 3), other, sectionNormal ^ other));
  const std::unique_ptr<KORFrFRefElement, ElementDeleter> element(CreateGeomRefElement(scene.Factory(), slanted));
  const std::unique_ptr<KORFrFRefElement, ElementDeleter> along(CreateGeomRefElement(scene.Factory(), across));
  KORLaw* quarter = scene.Law(90.0);
  KORImplProfConstraintHandle referenced(
      CreateSweepConstraint(element.get(), nullptr, nullptr, nullptr, nullptr, nullptr, ContinuityPosition));
  KORImplProfConstraintHandle turned(
      CreateSweepConstraint(element.get(), quarter, nullptr, nullptr, nullptr, nullptr, ContinuityPosition));
  KORImplProfConstraintHandle degenerate(
      CreateSweepConstraint(along.get(), nullptr, nullptr, nullptr, nullptr, nullptr, ContinuityPosition));
  KORImplProfConstraintHandle lawOnly(CreateSweepConstraint(static_cast<KORGeometry*>(nullptr), quarter, nullptr,
                                                            nullptr, nullptr, nullptr, ContinuityPosition));
  KORFrFShapeConstraint* constraints[1] = {referenced.get()};
  KORSwUnspecShapeHandle shape(new KORFrFSweepCrvUnspecMk2(scene.Coupling(), scene.Guides(), scene.Frame(),
                                                           constraints, 1, nullptr, profile.Get(), 0));
  for (const double w : {0.0, 0.4, 1.0})
  {
    const KORMathPoint g = KORCrvUnspecGuidePoint(scene, w);
    KORMathVector normal;
    element->EvalNormal(g, normal);
    EXPECT_NEAR(std::fabs(normal * slantedNormal), 1.0, 1e-12);
    KORMathVector x = normal ^ sectionNormal;
    x.Normalize();
    const KORMathVector y = sectionNormal ^ x;
    EXPECT_LT(KORSwUnspecMaxError(*shape, w, KORCrvUnspecPlaced(profile, g, x, y, sectionNormal)), 1e-11) << w;
  }
  KORFrFShapeConstraint* second[1] = {turned.get()};
  shape->SetShapeConstraints(1, second);
  {
    const double w = 0.7;
    const KORMathPoint g = KORCrvUnspecGuidePoint(scene, w);
    KORMathVector normal;
    element->EvalNormal(g, normal);
    KORMathVector x = normal ^ sectionNormal;
    x.Normalize();
    const KORMathVector y = sectionNormal ^ x;
    EXPECT_LT(KORSwUnspecMaxError(*shape, w, KORCrvUnspecPlaced(profile, g, y, -1.0 * x, sectionNormal)), 1e-11);
  }
  KORFrFShapeConstraint* third[1] = {lawOnly.get()};
  shape->SetShapeConstraints(1, third);
  {
    const double w = 0.7;
    KORMathAxis frame;
    scene.Frame()->GetAxisSystem(w, frame);
    const KORMathVector d1 = frame.GetFirstDirection();
    const KORMathVector d2 = frame.GetSecondDirection();
    const KORMathPoint g = KORCrvUnspecGuidePoint(scene, w);
    EXPECT_LT(KORSwUnspecMaxError(*shape, w, KORCrvUnspecPlaced(profile, g, d2, -1.0 * d1, sectionNormal)), 1e-11);
  }
  KORFrFShapeConstraint* fourth[1] = {degenerate.get()};
  shape->SetShapeConstraints(1, fourth);
  std::vector<double> values(static_cast<size_t>(3 * shape->GetNumberOfPoints()));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { shape->Eval(0.5, values.data()); }), 0x20008u);
}
