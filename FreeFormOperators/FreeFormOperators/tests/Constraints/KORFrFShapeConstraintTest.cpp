#include "KORConstantLaw.h"
#include "KORFrFGeneralBlextConstraintMk2.h"
#include "KORFrFRefElement.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFSweepConstraintMk2.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Distinct laws and a border geometry in one container, so that every field read back is identifiable.
struct FrFConstraintInputs
{
  KORFrFTestContainer container;
  KORGeometry* border = container.Segment(KORMathPoint(1, 2, 3), KORMathPoint(4, -1, 2));
  KORLaw* phi = container.Factory()->CreateConstantLaw(0.0, 1.0, 0.1);
  KORLaw* theta = container.Factory()->CreateConstantLaw(0.0, 1.0, 0.2);
  KORLaw* radius = container.Factory()->CreateConstantLaw(0.0, 1.0, 0.3);
  KORLaw* dsdu = container.Factory()->CreateConstantLaw(0.0, 1.0, 0.4);
  KORLaw* d2sdu2 = container.Factory()->CreateConstantLaw(0.0, 1.0, 0.5);
  KORLaw* length1 = container.Factory()->CreateConstantLaw(0.0, 1.0, 0.6);
  KORLaw* length2 = container.Factory()->CreateConstantLaw(0.0, 1.0, 0.7);
};

struct FrFConstraintDeleter
{
  void operator()(KORFrFShapeConstraint* iConstraint) const { Remove(iConstraint); }
};
using FrFConstraintPtr = std::unique_ptr<KORFrFShapeConstraint, FrFConstraintDeleter>;

void FrFExpectCommonFields(const KORFrFShapeConstraint& iConstraint, const KORGeometry* iGeometry,
                           const KORLaw* iPhi, const KORLaw* iTheta, const KORLaw* iRadius, ContinuityMode iContinuity,
                           long iCurveOrientation, long iSupportOrientation)
{
  EXPECT_EQ(iConstraint.GetGeometry(), iGeometry);
  EXPECT_EQ(iConstraint.GetAngularLawPhi(), iPhi);
  EXPECT_EQ(iConstraint.GetAngularLawTheta(), iTheta);
  EXPECT_EQ(iConstraint.GetRadiusLaw(), iRadius);
  EXPECT_EQ(iConstraint.GetContinuity(), iContinuity);
  EXPECT_EQ(iConstraint.GetCurveOrientation(), iCurveOrientation);
  EXPECT_EQ(iConstraint.GetSupportOrientation(), iSupportOrientation);
}
} // namespace

TEST(KORFrFShapeConstraint, ContinuityModesAreTwiceTheOrderPlusOne)
{
  EXPECT_EQ(ContinuityModeOfOrder(0), ContinuityPosition);
  EXPECT_EQ(ContinuityModeOfOrder(1), ContinuityTangency);
  EXPECT_EQ(ContinuityModeOfOrder(2), ContinuityCurvature);
  // Shapes count the control points a border adds as mode / 2.
  EXPECT_EQ(ContinuityCurvature / 2, 2);
  EXPECT_EQ(sizeof(ContinuityMode), 4u);
}

TEST(KORFrFShapeConstraint, EveryCreationKeepsWhatItWasGiven)
{
  FrFConstraintInputs in;
  FrFConstraintPtr shape(
    CreateShapeConstraint(in.border, in.phi, in.theta, in.radius, ContinuityTangency, -1, 1));
  FrFExpectCommonFields(*shape, in.border, in.phi, in.theta, in.radius, ContinuityTangency, -1, 1);
  EXPECT_STREQ(shape->IsA(), "KORFrFShapeConstraint");

  FrFConstraintPtr blext(CreateShapeConstraint(in.border, in.phi, in.theta, in.radius, in.dsdu, in.d2sdu2,
                                               ContinuityCurvature, 1, -1));
  FrFExpectCommonFields(*blext, in.border, in.phi, in.theta, in.radius, ContinuityCurvature, 1, -1);
  EXPECT_STREQ(blext->IsA(), "KORFrFGeneralBlextConstraint");
  const auto& tensions = static_cast<const KORFrFGeneralBlextConstraintMk2&>(*blext);
  EXPECT_EQ(tensions.GetTensionLawDsDu(), in.dsdu);
  EXPECT_EQ(tensions.GetTensionLawD2sDu2(), in.d2sdu2);

  KORMathVector reference(0, 0, 1);
  FrFConstraintPtr angled(CreateSweepConstraint(in.border, in.phi, 2, &reference, in.theta, in.radius,
                                                ContinuityTangency, -1, -1));
  FrFExpectCommonFields(*angled, in.border, in.phi, in.theta, in.radius, ContinuityTangency, -1, -1);
  const auto& sweep = static_cast<const KORFrFSweepConstraintMk2&>(*angled);
  EXPECT_STREQ(angled->IsA(), "KORFrFShapeConstraint");
  EXPECT_EQ(sweep.GetAngleType(), 2);
  ASSERT_NE(sweep.GetAngleRef(), nullptr);
  EXPECT_NE(sweep.GetAngleRef(), &reference);
  EXPECT_EQ(sweep.GetAngleRef()->GetZ(), 1.0);

  FrFConstraintPtr lengths(
    CreateSweepConstraint(in.border, in.phi, in.theta, in.length1, in.length2, in.radius, ContinuityCurvature));
  FrFExpectCommonFields(*lengths, in.border, in.phi, in.theta, in.radius, ContinuityCurvature, 1, 1);
  const auto& withLengths = static_cast<const KORFrFSweepConstraintMk2&>(*lengths);
  EXPECT_EQ(withLengths.GetLengthLaw1(), in.length1);
  EXPECT_EQ(withLengths.GetLengthLaw2(), in.length2);
  EXPECT_EQ(withLengths.GetAngleRef(), nullptr);
  EXPECT_EQ(withLengths.GetReferenceElement(), nullptr);
}

TEST(KORFrFShapeConstraint, SweepConstraintsOnAReferenceElementTakeItsSurface)
{
  FrFConstraintInputs in;
  KORGeoFactory* factory = in.container.Factory();
  const KORMathPlane tilted(KORMathPoint(3, -2, 5), KORMathVector(1, 1, 0), KORMathVector(0, 1, 1));
  KORPlane* plane = factory->CreatePlane(tilted);
  KORFrFRefElement* element = CreateGeomRefElement(factory, plane);
  FrFConstraintPtr withLengths(
    CreateSweepConstraint(element, in.phi, in.theta, in.length1, in.length2, in.radius, ContinuityTangency));
  FrFConstraintPtr oriented(CreateSweepConstraint(element, in.phi, in.theta, in.radius, ContinuityCurvature, -1, -1));
  FrFConstraintPtr none(CreateSweepConstraint(static_cast<KORFrFRefElement*>(nullptr), nullptr, nullptr, nullptr,
                                              ContinuityPosition, 1, 1));
  FrFExpectCommonFields(*oriented, plane, in.phi, in.theta, in.radius, ContinuityCurvature, -1, -1);
  EXPECT_EQ(withLengths->GetGeometry(), plane);
  EXPECT_EQ(static_cast<KORFrFSweepConstraintMk2&>(*withLengths).GetReferenceElement(), element);
  EXPECT_EQ(static_cast<KORFrFSweepConstraintMk2&>(*oriented).GetLengthLaw1(), nullptr);
  EXPECT_EQ(none->GetGeometry(), nullptr);
  Remove(element);
}

TEST(KORFrFShapeConstraint, MissingInputsAreNamedAndNothingIsMade)
{
  FrFConstraintInputs in;
  struct Case
  {
    const char* what;
    std::function<KORFrFShapeConstraint*()> create;
    const char* diagnostic;
  };
  const char* const noLaw = "Can not create a CreateShapeConstraint with a NULL KORLaw.";
  const char* const noGeometry = "Can not create a CreateShapeConstraint with a NULL KORGeometry.";
  const char* const noSource = "Can not create a CreateShapeConstraint with a NULL KORFrFShapeConstraint.";
  const Case cases[] = {
    {"no geometry", [&] { return CreateShapeConstraint(nullptr, in.phi, in.theta, in.radius, ContinuityTangency, 1, 1); },
     noGeometry},
    {"no geometry, no law",
     [&] { return CreateShapeConstraint(nullptr, nullptr, nullptr, nullptr, ContinuityTangency, 1, 1); }, noGeometry},
    {"no phi", [&] { return CreateShapeConstraint(in.border, nullptr, in.theta, in.radius, ContinuityTangency, 1, 1); },
     noLaw},
    {"no radius", [&] { return CreateShapeConstraint(in.border, in.phi, in.theta, nullptr, ContinuityTangency, 1, 1); },
     noLaw},
    {"blext without d2s/du2",
     [&] {
       return CreateShapeConstraint(in.border, in.phi, in.theta, in.radius, in.dsdu, nullptr, ContinuityTangency, 1, 1);
     },
     noLaw},
    {"blext without geometry",
     [&] {
       return CreateShapeConstraint(nullptr, in.phi, in.theta, in.radius, in.dsdu, in.d2sdu2, ContinuityTangency, 1, 1);
     },
     noGeometry},
    {"shape copy of nothing", [] { return CreateShapeConstraint(static_cast<const KORFrFShapeConstraint*>(nullptr)); },
     noSource},
    {"sweep copy of nothing", [] { return CreateSweepConstraint(static_cast<const KORFrFShapeConstraint*>(nullptr)); },
     noSource},
  };
  for (const Case& c : cases)
  {
    KORFrFShapeConstraint* made = nullptr;
    EXPECT_EQ(KORFrFDiagnosticOf([&] { made = c.create(); }), c.diagnostic) << c.what;
    EXPECT_EQ(made, nullptr) << c.what;
  }
}

TEST(KORFrFShapeConstraint, CopiesKeepTheirKindsFieldsOnly)
{
  FrFConstraintInputs in;
  FrFConstraintPtr blext(CreateShapeConstraint(in.border, in.phi, in.theta, in.radius, in.dsdu, in.d2sdu2,
                                               ContinuityCurvature, -1, 1));
  FrFConstraintPtr plain(CreateShapeConstraint(blext.get()));
  EXPECT_STREQ(plain->IsA(), "KORFrFShapeConstraint");
  EXPECT_FALSE(plain->IsAKindOf("KORFrFGeneralBlextConstraint"));
  FrFExpectCommonFields(*plain, in.border, in.phi, in.theta, in.radius, ContinuityCurvature, -1, 1);

  KORMathVector reference(1, 0, 0);
  FrFConstraintPtr sweep(
    CreateSweepConstraint(in.border, in.phi, 3, &reference, in.theta, in.radius, ContinuityTangency, 1, -1));
  auto& source = static_cast<KORFrFSweepConstraintMk2&>(*sweep);
  source.SetLengthLaw1(in.length1);
  source.SetLengthLaw2(in.length2);
  FrFConstraintPtr copy(CreateSweepConstraint(sweep.get()));
  const auto& copied = static_cast<const KORFrFSweepConstraintMk2&>(*copy);
  FrFExpectCommonFields(copied, in.border, in.phi, in.theta, in.radius, ContinuityTangency, 1, -1);
  EXPECT_EQ(copied.GetAngleType(), 3);
  EXPECT_EQ(copied.GetLengthLaw1(), in.length1);
  EXPECT_EQ(copied.GetLengthLaw2(), in.length2);
  // The copy holds its own angle reference: it outlives the source's.
  ASSERT_NE(copied.GetAngleRef(), source.GetAngleRef());
  sweep.reset();
  EXPECT_EQ(copied.GetAngleRef()->GetX(), 1.0);

  // Only a sweep constraint has sweep fields to copy.
  FrFConstraintPtr shape(CreateShapeConstraint(in.border, in.phi, in.theta, in.radius, ContinuityTangency, 1, 1));
  for (const KORFrFShapeConstraint* other : {shape.get(), blext.get(), plain.get()})
  {
    KORFrFShapeConstraint* made = nullptr;
    EXPECT_EQ(KORRaisedId([&] { made = CreateSweepConstraint(other); }), 0x2000cu) << other->IsA();
    EXPECT_EQ(made, nullptr);
  }
}

TEST(KORFrFShapeConstraint, KindsAreNamedByText)
{
  FrFConstraintInputs in;
  FrFConstraintPtr shape(CreateShapeConstraint(in.border, in.phi, in.theta, in.radius, ContinuityTangency, 1, 1));
  FrFConstraintPtr blext(CreateShapeConstraint(in.border, in.phi, in.theta, in.radius, in.dsdu, in.d2sdu2,
                                               ContinuityTangency, 1, 1));
  // A name built at run time is another text object with the same characters.
  const std::string blextName = std::string("KORFrFGeneral") + "BlextConstraint";
  const std::string shapeName = std::string("KORFrF") + "ShapeConstraint";
  EXPECT_TRUE(blext->IsAKindOf(blextName.c_str()));
  EXPECT_TRUE(shape->IsAKindOf(shapeName.c_str()));
  EXPECT_FALSE(shape->IsAKindOf(blextName.c_str()));
  EXPECT_FALSE(blext->IsAKindOf(nullptr));
}

TEST(KORFrFShapeConstraint, SettersReplaceAndTheSweepAngleReferenceIsItsOwn)
{
  FrFConstraintInputs in;
  KORFrFSweepConstraintMk2 sweep(in.border, in.phi, in.theta, in.length1, in.length2, in.radius, ContinuityPosition);
  KORFrFShapeConstraintMk2 bare(in.border);
  FrFExpectCommonFields(bare, in.border, nullptr, nullptr, nullptr, ContinuityPosition, 1, 1);

  KORGeometry* other = in.container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(0, 0, 1));
  KORMathVector reference(0, 1, 0);
  sweep.SetGeometry(other, 4, &reference);
  bare.SetGeometry(other, 4, &reference);
  EXPECT_EQ(bare.GetGeometry(), other);
  EXPECT_EQ(sweep.GetGeometry(), other);
  EXPECT_EQ(sweep.GetAngleType(), 4);
  reference = KORMathVector(5, 5, 5);
  ASSERT_NE(sweep.GetAngleRef(), nullptr);
  EXPECT_EQ(sweep.GetAngleRef()->GetY(), 1.0);
  EXPECT_EQ(sweep.GetAngleRef()->GetX(), 0.0);
  sweep.SetGeometry(other, 0, nullptr);
  EXPECT_EQ(sweep.GetAngleRef(), nullptr);
  // A vector handed over replaces (and releases) the one held; the sanitized build sees a leak otherwise.
  sweep.SetAngleRef(new KORMathVector(1, 0, 0));
  sweep.SetAngleRef(new KORMathVector(0, 0, 1));
  EXPECT_EQ(sweep.GetAngleRef()->GetZ(), 1.0);

  sweep.SetAngularLawPhi(in.theta);
  sweep.SetAngularLawTheta(in.phi);
  sweep.SetRadiusLaw(in.dsdu);
  sweep.SetContinuity(ContinuityCurvature);
  sweep.SetCurveOrientation(-1);
  sweep.SetSupportOrientation(-1);
  FrFExpectCommonFields(sweep, other, in.theta, in.phi, in.dsdu, ContinuityCurvature, -1, -1);
  // The laws are borrowed: they are still the container's after the constraint went.
  KORFrFShapeConstraint* made = CreateSweepConstraint(&sweep);
  Remove(made);
  EXPECT_EQ(made, nullptr);
  EXPECT_DOUBLE_EQ(in.theta->Eval(0.5), 0.2);
  Remove(made);
}
