#include "KOROlvConversionServices.h"

#include "KORCSGError.h"
#include "KORFormat.h"
#include "KORIAlias.h"
#include "KORICkeParm.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORIPrtContainer.h"
#include "KORIQEFFactory.h"
#include "KORIQEFPoint.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORISpecAttrKey.h"
#include "KORMmPartContainer.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
// A part container with its part, released at the end.
struct OlvServicesPart
{
  KORMmPartContainer* container = new KORMmPartContainer;
  KORIPrtPart_var part{static_cast<KORBaseUnknown*>(container->GetPart())};
  KORBaseUnknown_var held{static_cast<KORBaseUnknown*>(container)};
  OlvServicesPart() { container->Release(); }

  KORISpecObject_var NewBody()
  {
    KORIMechanicalRootFactory_var roots(static_cast<KORBaseUnknown*>(container));
    KORISpecObject* body = roots->CreatePartBody("");
    KORISpecObject_var held(body);
    body->Release();
    return held;
  }
  KORISpecObject_var NewDatum()
  {
    KORIQEFFactory_var shapes(static_cast<KORBaseUnknown*>(container));
    KORISpecObject* datum = shapes->AddNewDatum(KORQEFDatumKind::Volume);
    KORISpecObject_var held(datum);
    datum->Release();
    return held;
  }
  std::vector<std::string> Messages() const
  {
    std::vector<std::string> texts;
    for (int i = 0; i < container->GetMessageCount(); ++i)
      texts.emplace_back(container->GetMessageText(i));
    return texts;
  }
  std::vector<KORISpecObject*> MembersOfType(const char* iType) const
  {
    std::vector<KORISpecObject*> found;
    for (long id = 1; KORFeature* feature = container->FindFeature(id); ++id)
      if (std::string(feature->GetType().ConvertToChar()) == iType)
        found.push_back(feature);
    return found;
  }
};

int OlvServicesElement(KOROlvModelBuilder& ioBuilder, int iType, const char* iIdentifier)
{
  KOROlvElement element;
  element.type = iType;
  element.subtype = 1;
  element.identifier = iIdentifier;
  element.blocks[2] = {0.};
  return ioBuilder.Add(element);
}

// A turn about a tilted axis off the origin, then a shift.
KORMathTransformation OlvServicesRigid()
{
  const KORMathLine axis(KORMathPoint(3., -2., 5.), KORMathVector(1., 2., -0.5));
  return KORMathTransformation(KORMathVector(-7., 4., 11.)) * KORMathTransformation(0.83, axis);
}
} // namespace

TEST(OlvFeatureServices, NameOnFeatureReplacesTheFormerSuffix)
{
  OlvServicesPart part;
  KORISpecObject_var pad = part.NewDatum();
  KORIAlias_var(pad)->SetAlias(KORUnicodeString("Pad.1 (OLD)"));
  SetNameOnFeature(pad, KORUnicodeString("BOX.7"), 1);
  const std::string expected = "Pad.1  ( BOX.7 )";
  EXPECT_EQ(expected, KORIAlias_var(pad)->GetAlias().ConvertToChar());
  EXPECT_EQ(expected, pad->GetName().ConvertToChar());
  EXPECT_EQ(expected, pad->GetDisplayName().ConvertToChar());

  SetNameOnFeature(pad, KORUnicodeString("CYL.2"), 0);
  EXPECT_EQ(expected + " ( CYL.2 )", pad->GetName().ConvertToChar());
  SetNameOnFeature(pad, KORUnicodeString(""), 1);
  SetNameOnFeature(nullptr, KORUnicodeString("X"), 1);
  EXPECT_EQ(expected + " ( CYL.2 )", pad->GetName().ConvertToChar());
}

TEST(OlvFeatureServices, OutputRecordsOneMessagePerFailedElementOnThePartReport)
{
  KOROlvModelBuilder builder;
  const int solid = OlvServicesElement(builder, 17, "SOLID.1");
  const int face = OlvServicesElement(builder, 6, "FACE.8");
  const int surface = OlvServicesElement(builder, 5, "SUR.4");
  OlvServicesPart part;
  KORISpecObject_var body = part.NewBody();

  GenerateOutputOlvNuv(builder.Model(), part.part, body, solid, {face, 0, surface}, 0, 3);
  ASSERT_EQ(part.Messages().size(), 2u);
  EXPECT_NE(part.Messages()[0].find("FACE.8"), std::string::npos) << part.Messages()[0];
  EXPECT_NE(part.Messages()[1].find("SUR.4"), std::string::npos) << part.Messages()[1];
  EXPECT_EQ(body.GetPointer(), part.container->GetMessageFeature(1));

  // Without a feature the message goes against the part's main tool; converted elements tell nothing.
  GenerateOutputOlvNuv(builder.Model(), part.part, nullptr, surface, {}, 0, 2);
  ASSERT_EQ(part.Messages().size(), 3u);
  EXPECT_EQ(part.container->GetMainTool(), part.container->GetMessageFeature(2));
  GenerateOutputOlvNuv(builder.Model(), part.part, body, surface, {}, 0, -1);
  GenerateOutputOlvNuv(builder.Model(), part.part, body, 0, {surface}, 0, 3);
  GenerateOutputOlvNuv(builder.Model(), nullptr, body, surface, {}, 0, 3);
  EXPECT_EQ(part.Messages().size(), 3u);

  // A sub-element that cannot be read: raised before anything is recorded.
  KOROlvModel::Instance().InjectFailure("giucnz", 2, 1);
  EXPECT_THROW(GenerateOutputOlvNuv(builder.Model(), part.part, body, solid, {face, surface}, 0, 3), KORCSGError);
  EXPECT_EQ(part.Messages().size(), 3u);
}

TEST(OlvFeatureServices, BodyScaledBySimilitudeEndsWhereTheWholeTransformationPutsIt)
{
  OlvServicesPart part;
  KORISpecObject_var body = part.NewBody();
  const double ratio = 2.;
  const KORMathTransformation whole = KORMathTransformation(KORMathPoint(0., 0., 0.), ratio) * OlvServicesRigid();
  KORMathTransformation transformation = whole;
  ASSERT_EQ(KOROlvNuvTransactionStatus::OK,
            ApplyTransfo(&transformation, body, KORFormat::GetRegisteredFormat("KORVA_SPEC"), part.held));

  // The body moved by the isometric part, then scaled about origin + V by a parameter "r".
  KORMathTransformation moved;
  ASSERT_TRUE(KORMmPartContainer::GetPlacement(body, moved));
  EXPECT_TRUE(moved.IsIsometry());
  const auto scalings = part.MembersOfType("Scaling");
  ASSERT_EQ(scalings.size(), 1u);
  KORISpecObject* scaled = KORMmPartContainer::GetFeatureArgument(scalings[0], 1);
  KORISpecObject* centre = KORMmPartContainer::GetFeatureArgument(scalings[0], 2);
  KORISpecObject* parameter = KORMmPartContainer::GetFeatureArgument(scalings[0], 3);
  EXPECT_EQ(body.GetPointer(), scaled);
  ASSERT_NE(nullptr, centre);
  ASSERT_NE(nullptr, parameter);
  EXPECT_STREQ("r", parameter->GetName().ConvertToChar());
  const double s = KORICkeParm_var(static_cast<KORBaseUnknown*>(parameter))->Value();
  const KORMathPoint c(KORMmPartContainer::GetDoubleArgument(centre, 1),
                       KORMmPartContainer::GetDoubleArgument(centre, 2),
                       KORMmPartContainer::GetDoubleArgument(centre, 3));
  EXPECT_EQ(ratio, s);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> coordinate(-40., 40.);
  for (int i = 0; i < 100; ++i)
  {
    const KORMathPoint p(coordinate(random), coordinate(random), coordinate(random));
    const KORMathPoint placed = c + s * ((moved * p) - c);
    EXPECT_NEAR(0., placed.DistanceTo(whole * p), 1e-10);
  }
  auto* scaling = static_cast<KORFeature*>(scalings[0]);
  KORISpecAttrKey* inserted = scaling->GetAttrKey("InProceduralView");
  ASSERT_NE(nullptr, inserted);
  EXPECT_EQ(1, scaling->GetInteger(inserted, 0));
  inserted->Release();
}

// A transformation that a body cannot follow leaves it where it is and says so; a datum, or any
// feature placed as result geometry, follows the whole transformation.
TEST(OlvFeatureServices, NoSimilitudeLeavesABodyInPlaceAndIsPartial)
{
  OlvServicesPart part;
  KORISpecObject_var body = part.NewBody();
  KORISpecObject_var datum = part.NewDatum();
  double stretch[12] = {2., 0., 0., 0., 1., 0., 0., 0., 1., 5., 6., 7.};
  KORMathTransformation transformation(stretch);
  const KORFormat* spec = KORFormat::GetRegisteredFormat("KORVA_SPEC");
  const KORFormat* result = KORFormat::GetRegisteredFormat("KORVA_RESULT");
  ASSERT_NE(nullptr, result);

  EXPECT_EQ(KOROlvNuvTransactionStatus::Partial, ApplyTransfo(&transformation, body, spec, part.held));
  KORMathTransformation placement;
  EXPECT_FALSE(KORMmPartContainer::GetPlacement(body, placement));
  EXPECT_TRUE(part.MembersOfType("Scaling").empty());

  for (const KORISpecObject_var& feature : {datum, body})
  {
    const KORFormat* format = feature == datum ? spec : result;
    EXPECT_EQ(KOROlvNuvTransactionStatus::OK, ApplyTransfo(&transformation, feature, format, part.held));
    ASSERT_TRUE(KORMmPartContainer::GetPlacement(feature, placement));
    EXPECT_EQ(placement, transformation);
  }
  // Nothing that could be moved: not placed.
  EXPECT_EQ(KOROlvNuvTransactionStatus::Partial, ApplyTransfo(&transformation, nullptr, spec, part.held));
}
