#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGSolidEld.h"
#include "KORCSGSolidOlv.h"
#include "KORFormat.h"
#include "KORIAlias.h"
#include "KORICheckGeometry.h"
#include "KORIConvertEntity.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORIPrtContainer.h"
#include "KORIPrtManagement.h"
#include "KORIQEFFactory.h"
#include "KORINavigateProcedural.h"
#include "KORImplementationKORVA.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORUnicodeString.h"
#include "KORMmPartContainer.h"
#include "KOROlvConversionServices.h"
#include "KOROlvModelBuilder.h"
#include "KORReportServices.h"
#include "KORVABinding.h"
#include "TIE_KORIConvertEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A target part and a legacy model, with the converted solids of the model's elements made as the
// dictionary makes them.
struct KORCSGConversionFixture
{
  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;

  KORCSGConversionFixture() = default;
  KORCSGConversionFixture(const KORCSGConversionFixture&) = delete;
  KORCSGConversionFixture& operator=(const KORCSGConversionFixture&) = delete;
  ~KORCSGConversionFixture() { part->Release(); }

  template <class Solid>
  std::unique_ptr<Solid, void (*)(Solid*)> Make(int iElement)
  {
    return {new Solid(KOROlvModel::Instance().GetBoundObject(iElement)), [](Solid* iSolid) { iSolid->Release(); }};
  }

  std::vector<std::string> Messages() const
  {
    std::vector<std::string> texts;
    for (int i = 0; i < part->GetMessageCount(); ++i)
      texts.emplace_back(part->GetMessageText(i));
    return texts;
  }

  // The message telling that a solid was not converted (status 3), or cannot be (status 4).
  std::string NotConverted(int iSolid) const
  {
    KORUnicodeString identifier;
    GetOlvIdForFeature(builder.Model(), iSolid, iSolid, &identifier);
    return KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage("TransferBRepSol1", {identifier.GetText(), ""});
  }
  static std::string Impossible() { return KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage("Impossible", {}); }

  bool IsMainTool(const KORListValKORBaseUnknown_var& iAnswer) const
  {
    return iAnswer.Size() == 1 && iAnswer[1] != nullptr && iAnswer[1]->IsEqual(part->GetMainTool());
  }
};

KORListValKORBaseUnknown_var KORCSGConvertTo(KORCSGSolid& iSolid, KORIContainer* iContainer, const char* iFormat)
{
  KORFormat format(iFormat);
  KORListPtrKORFormat formats;
  formats.Append(&format);
  return iSolid.ConvertEntity(iFormat ? &formats : nullptr, iContainer);
}

std::string KORCSGCheckMessage(const char* iKey) { return KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(iKey, {}); }

// A stand-in converter of test faces (type 6, subtype 77): each face pasted as a datum of a new body;
// a face named "FAIL" also records a failure on the part, one named "TWO" answers two
// objects.
class KORCSGTestFaceConverter : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORCSGTestFaceConverter(KORBaseUnknown* iFace) : KORExtensionAdapter(iFace) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iFace) { return new KORCSGTestFaceConverter(iFace); }

  KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat* iFormats, const KORIContainer* iContainer)
  {
    KORListValKORBaseUnknown_var made;
    KORBaseUnknown* target = const_cast<KORIContainer*>(iContainer);
    const KOROlvElement* face = KOROlvModel::Instance().FindElement(GetKORVAJele(GetExtendedObject()));
    if (!face || !iFormats || std::string((*iFormats)[1]->GetName()) != "KORVA_RESULT")
      return made;
    KORISpecObject* body = KORIMechanicalRootFactory_var(target)->CreatePartBody("");
    const KORIPrtManagement_var management(target);
    KORISpecObject* current = KORIPrtContainer_var(target)->GetCurrentTool();
    management->SetCurrentTool(body);
    KORISpecObject* datum = KORIQEFFactory_var(target)->AddNewDatum(KORQEFDatumKind::Surface);
    management->SetCurrentTool(current);
    made.Append(KORBaseUnknown_var(datum));
    if (face->identifier == "TWO")
      made.Append(KORBaseUnknown_var(body));
    if (face->identifier == "FAIL")
      KORIMfSynchroFailureReportMng_var(target)->AddMessage(datum, "face failed");
    datum->Release();
    body->Release();
    return made;
  }
};

KORImplementClass(KORCSGTestFaceConverter, DataExtension, KORExtensionAdapter, FromSolidOlvtoPart)
KORImplementTIE(KORIConvertEntity, KORCSGTestFaceConverter)
const int KORCSGTestFaceConverterRegistration = (KORDictionary::Instance().AddLateTypeExtension(
                                                   "KOR_6_77", KORIConvertEntity::MetaObject(),
                                                   &KORCSGTestFaceConverter::CreateItself),
                                                 0);

std::string KORCSGAliasOf(KORBaseUnknown* iObject)
{
  const KORIAlias_var alias(iObject);
  return alias ? alias->GetAlias().GetText() : std::string();
}

// The continue switch as a test found it, given back at its end.
struct KORCSGContinueKeeper
{
  int was = KORCSGContinue();
  ~KORCSGContinueKeeper() { was ? KORCSGContinueOn() : KORCSGContinueOff(); }
};
} // namespace

TEST(KORCSGSolidConversionTest, AFirstFormatOfAnotherNameGivesTheMainToolAndNotConverted)
{
  KORCSGConversionFixture fixture;
  const int solid = fixture.builder.Solid({}, {}, 2);
  for (const char* format : {"KORVA_OTHER", "", static_cast<const char*>(nullptr)})
  {
    KORCSGConversionFixture target;
    auto converted = fixture.Make<KORCSGSolidOlv>(solid);
    const KORListValKORBaseUnknown_var answer = KORCSGConvertTo(*converted, target.part, format);
    EXPECT_TRUE(target.IsMainTool(answer)) << (format ? format : "no format");
    EXPECT_EQ(target.Messages(), std::vector<std::string>{target.NotConverted(solid)});
  }
}

TEST(KORCSGSolidConversionTest, AModelUnitOtherThanOneIsCaughtWithTheModelUnchanged)
{
  struct Case
  {
    double unit;
    const char* error;
  };
  for (const Case& c : {Case{1.001, "Bad Units :"}, Case{1.0 - 5e-8, ""}})
  {
    KORCSGConversionFixture fixture;
    fixture.builder.SetUnit(c.unit);
    const int box = fixture.builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3});
    const int solid = fixture.builder.Solid({box}, {}, 2);
    const KOROlvElement before = fixture.builder.Element(solid);
    auto converted = fixture.Make<KORCSGSolidOlv>(solid);
    const KORListValKORBaseUnknown_var answer = KORCSGConvertTo(*converted, fixture.part, "KORVA_SPEC");
    EXPECT_TRUE(fixture.IsMainTool(answer));
    EXPECT_EQ(converted->GetError().GetText(), c.error);
    // Past the unit, a solid without history cannot be converted.
    const std::vector<std::string> expected =
      *c.error ? std::vector<std::string>{fixture.NotConverted(solid)}
               : std::vector<std::string>{fixture.Impossible(), fixture.NotConverted(solid)};
    EXPECT_EQ(fixture.Messages(), expected) << c.unit;
    const KOROlvElement& after = fixture.builder.Element(solid);
    EXPECT_EQ(after.blocks, before.blocks);
    EXPECT_EQ(after.parents, before.parents);
    EXPECT_EQ(after.type, before.type);
    EXPECT_EQ(after.subtype, before.subtype);
  }
}

TEST(KORCSGSolidConversionTest, ASolidWithoutReadableHistoryChecksAsIsolatedAndTheSwitchIsGivenBack)
{
  const KORCSGContinueKeeper keeper;
  const KORFormat featureFormat("KORVA_SPEC");
  for (const bool corrupt : {false, true})
    for (const int switchWas : {0, 1})
    {
      KORCSGConversionFixture fixture;
      const int box = fixture.builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3});
      // A history whose operand names a parent the solid does not have cannot be read.
      const int solid = corrupt ? fixture.builder.Solid({box}, {{3, 1, 5}}, 2) : fixture.builder.Solid({box}, {}, 2);
      auto converted = fixture.Make<KORCSGSolidOlv>(solid);
      switchWas ? KORCSGContinueOn() : KORCSGContinueOff();

      KORListValKORUnicodeString messages;
      EXPECT_EQ(converted->GetGeometryStatus(&featureFormat, messages), 1);
      ASSERT_EQ(messages.Size(), 2);
      EXPECT_EQ(messages[1].GetText(),
                KORCSGCheckMessage(corrupt ? "GeometryStatusCSGReadingPb" : "GeometryStatusEldIsolated"));
      EXPECT_EQ(messages[2].GetText(), KORCSGCheckMessage("GeometryStatusEldIsolated2"));
      EXPECT_EQ(KORCSGContinue(), switchWas);

      EXPECT_TRUE(fixture.IsMainTool(KORCSGConvertTo(*converted, fixture.part, "KORVA_SPEC")));
      EXPECT_EQ(KORCSGContinue(), switchWas);
      // A legacy read failing once the switch is on: caught, and the switch given back too.
      KOROlvModel::Instance().InjectFailure("giucnz", 1, 7);
      EXPECT_TRUE(fixture.IsMainTool(KORCSGConvertTo(*converted, fixture.part, "KORVA_SPEC")));
      EXPECT_EQ(KORCSGContinue(), switchWas);

      KORListPtrKORFormat formats;
      KORUnicodeString text("kept");
      EXPECT_EQ(converted->GetGeometryStatus(formats, nullptr, text), 2);
    }
}

TEST(KORCSGSolidConversionTest, RealComponentsALegacySolidThroughTheDictionary)
{
  struct Case
  {
    const char* second;
    bool converted;
    std::vector<std::string> faceMessages;
  };
  const Case cases[] = {{"F2", true, {}}, {"FAIL", false, {"face failed"}}, {"TWO", false, {}}};
  for (const Case& c : cases)
  {
    KORCSGConversionFixture fixture;
    const int first = fixture.builder.Add(6, 77, {});
    const int second = fixture.builder.Add(6, 77, {});
    fixture.builder.Element(first).identifier = "F1";
    fixture.builder.Element(second).identifier = c.second;
    const int solid = fixture.builder.Holder(17, 2, {first, second});
    fixture.builder.Element(solid).identifier = "SOLID";

    // The late type answers the three interfaces.
    KORBaseUnknown* bound = KORVABindInterface(solid, KORIConvertEntity::ClassId(), 1);
    const KORIConvertEntity_var converter(static_cast<KORIConvertEntity*>(bound));
    ASSERT_TRUE(converter);
    bound->Release();
    bound = KORVABindInterface(solid, KORINavigateProcedural::ClassId(), 1);
    const KORINavigateProcedural_var navigation(static_cast<KORINavigateProcedural*>(bound));
    ASSERT_TRUE(navigation);
    bound->Release();
    std::unique_ptr<KORListValKORUnicodeString> identifiers(navigation->GetIdentificators());
    ASSERT_EQ(identifiers->Size(), 1);
    EXPECT_EQ((*identifiers)[1].GetText(), "SOLID");
    bound = KORVABindInterface(solid, KORICheckGeometry::ClassId(), 1);
    const KORICheckGeometry_var check(static_cast<KORICheckGeometry*>(bound));
    ASSERT_TRUE(check);
    bound->Release();

    // Faces that no geometry check supports.
    KORListValKORUnicodeString messages;
    const KORFormat result("KORVA_RESULT");
    EXPECT_EQ(check->GetGeometryStatus(&result, messages), 2);
    EXPECT_EQ(messages.Size(), 1);
    EXPECT_EQ(messages[1].GetText(), KORCSGCheckMessage("KOResultGeometry"));

    KORFormat asked("KORVA_RESULT");
    KORListPtrKORFormat formats;
    formats.Append(&asked);
    const KORListValKORBaseUnknown_var answer = converter->ConvertEntity(&formats, fixture.part);
    // The faces went into bodies of their own, assembled in the part's body, which is answered.
    KORISpecObject* tool = fixture.part->GetMainTool();
    EXPECT_TRUE(fixture.IsMainTool(answer)) << c.second;
    std::vector<std::string> expected = c.faceMessages;
    const std::vector<KORISpecObject*> features = fixture.part->GetToolFeatures(tool);
    if (c.converted)
    {
      // The second face's body joined to the first face's datum, the tool named after the solid.
      ASSERT_EQ(features.size(), 1u);
      EXPECT_EQ(features[0]->GetType().GetText(), "Assemble");
      KORISpecObject* firstDatum = KORMmPartContainer::GetFeatureArgument(features[0], 1);
      KORISpecObject* secondBody = KORMmPartContainer::GetFeatureArgument(features[0], 2);
      ASSERT_NE(firstDatum, nullptr);
      ASSERT_NE(secondBody, nullptr);
      EXPECT_EQ(fixture.part->GetToolFeatures(secondBody).size(), 1u);
      EXPECT_NE(KORCSGAliasOf(firstDatum).find("( F1 )"), std::string::npos) << KORCSGAliasOf(firstDatum);
      EXPECT_NE(KORCSGAliasOf(secondBody).find("( F2 )"), std::string::npos) << KORCSGAliasOf(secondBody);
      EXPECT_NE(KORCSGAliasOf(tool).find("( SOLID )"), std::string::npos) << KORCSGAliasOf(tool);
      EXPECT_EQ(KORCSGAliasOf(tool).find("error"), std::string::npos) << KORCSGAliasOf(tool);
    }
    else
    {
      EXPECT_TRUE(features.empty());
      // A conversion answering two objects stops before the naming.
      EXPECT_EQ(KORCSGAliasOf(tool).find("SOLID with error during paste") != std::string::npos,
                c.faceMessages.size() == 1)
        << KORCSGAliasOf(tool);
      expected.push_back(fixture.NotConverted(solid));
    }
    EXPECT_EQ(fixture.Messages(), expected) << c.second;
  }
}

TEST(KORCSGSolidConversionTest, AFaceWalkThatComesBackIsRefusedNotFollowed)
{
  KORCSGConversionFixture fixture;
  const int first = fixture.builder.Point({0, 0, 0});
  const int second = fixture.builder.Point({1, 0, 0});
  const int solid = fixture.builder.Holder(17, 2, {first, second, first});
  auto converted = fixture.Make<KORCSGSolidOlv>(solid);
  EXPECT_THROW(converted->CreateListOfFR(solid), KORCSGError);
  // Points pass the check: only the walk coming back stops it.
  KORListValKORUnicodeString messages;
  const KORFormat result("KORVA_RESULT");
  EXPECT_EQ(converted->GetGeometryStatus(&result, messages), 2);
  EXPECT_TRUE(fixture.IsMainTool(KORCSGConvertTo(*converted, fixture.part, "KORVA_RESULT")));

  const int once = fixture.builder.Holder(17, 2, {first, second});
  auto good = fixture.Make<KORCSGSolidOlv>(once);
  const KORRawCollint faces = good->CreateListOfFR(once);
  ASSERT_EQ(faces.Size(), 2);
  EXPECT_EQ(faces[1], first);
  EXPECT_EQ(faces[2], second);
  messages.RemoveAll();
  EXPECT_EQ(good->GetGeometryStatus(&result, messages), 0);
  ASSERT_EQ(messages.Size(), 1);
  EXPECT_EQ(messages[1].GetText(), KORCSGCheckMessage("OKResultGeometry"));
}

TEST(KORCSGSolidConversionTest, TheBRepOfElementsIsTheSmallestThatHoldsThemAndNotTheForbiddenOne)
{
  KORCSGConversionFixture fixture;
  std::vector<int> elements, parents;
  for (int i = 0; i < 4; ++i)
  {
    elements.push_back(fixture.builder.Point({double(i), 0, 0}));
    parents.push_back(fixture.builder.Point({0, double(i), 0}));
  }
  const int solid = fixture.builder.Solid(elements, {}, 2);
  auto converted = fixture.Make<KORCSGSolidOlv>(solid);
  KORRawCollint none;
  none.Append(elements[0]);
  // No list built yet.
  EXPECT_EQ(converted->GetBrep(none, 0).Size(), 0);
  converted->BuildListOfBrep();
  EXPECT_EQ(converted->GetBrep(none, 0).Size(), 0);

  // Relations are the ranks of the elements among the solid's parents.
  const std::vector<int> breps = fixture.builder.MakeSmart(solid, {{1, 2}, {1, 2, 3}, {3}, {2, 1}});
  for (size_t i = 0; i < breps.size(); ++i)
    fixture.builder.Element(breps[i]).parents = {parents[i]};
  converted->BuildListOfBrep();
  struct Case
  {
    std::vector<int> given; // ranks from 0 into elements
    int forbidden;          // rank into elements, -1 none
    int answer;             // rank into parents, -1 empty
  };
  const Case cases[] = {{{0}, -1, -1},     {{0}, 2, 0},      {{2}, -1, 2},       {{0, 1}, -1, 0},
                        {{0, 1, 2}, -1, 1}, {{0, 1}, 2, 0},   {{0, 1, 2}, 1, -1}, {{3}, -1, -1}};
  for (const Case& c : cases)
  {
    KORRawCollint given;
    for (int rank : c.given)
      given.Append(elements[static_cast<size_t>(rank)]);
    const KORRawCollint answer =
      converted->GetBrep(given, c.forbidden < 0 ? 0 : elements[static_cast<size_t>(c.forbidden)]);
    if (c.answer < 0)
      EXPECT_EQ(answer.Size(), 0) << c.given.size() << "/" << c.forbidden;
    else
    {
      ASSERT_EQ(answer.Size(), 1) << c.given.size() << "/" << c.forbidden;
      EXPECT_EQ(answer[1], parents[static_cast<size_t>(c.answer)]);
    }
  }
}

namespace
{
using KORCSGXyz = KOROlvModelBuilder::Xyz;

KORCSGXyz KORCSGApply(const KOROlvModelBuilder::Transformation& iT, const KORCSGXyz& iP, bool iVector = false)
{
  KORCSGXyz out{};
  for (size_t i = 0; i < 3; ++i)
    out[i] = iT[i] * iP[0] + iT[3 + i] * iP[1] + iT[6 + i] * iP[2] + (iVector ? 0.0 : iT[9 + i]);
  return out;
}

double KORCSGDot(const KORCSGXyz& iA, const KORCSGXyz& iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

KORCSGXyz KORCSGUnit(const KORCSGXyz& iV)
{
  const double n = std::sqrt(KORCSGDot(iV, iV));
  return {iV[0] / n, iV[1] / n, iV[2] / n};
}

KORCSGXyz KORCSGArgumentXyz(KORISpecObject* iFeature, int iFirst)
{
  return {KORMmPartContainer::GetDoubleArgument(iFeature, iFirst),
          KORMmPartContainer::GetDoubleArgument(iFeature, iFirst + 1),
          KORMmPartContainer::GetDoubleArgument(iFeature, iFirst + 2)};
}

// Expects a sketch (origin, first and second direction) whose plane holds iPoint with iNormal as normal.
void KORCSGExpectSketchPlane(KORISpecObject* iSketch, const KORCSGXyz& iPoint, const KORCSGXyz& iNormal)
{
  const KORCSGXyz origin = KORCSGArgumentXyz(iSketch, 1);
  const KORCSGXyz first = KORCSGArgumentXyz(iSketch, 4);
  const KORCSGXyz second = KORCSGArgumentXyz(iSketch, 7);
  EXPECT_NEAR(std::fabs(KORCSGDot(KORCSGUnit(first), iNormal)), 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(KORCSGDot(KORCSGUnit(second), iNormal)), 0.0, 1e-12);
  const KORCSGXyz offset{iPoint[0] - origin[0], iPoint[1] - origin[1], iPoint[2] - origin[2]};
  EXPECT_NEAR(KORCSGDot(offset, iNormal), 0.0, 1e-12);
}
} // namespace

TEST(KORCSGSolidConversionTest, RealComponentsABoxMinusACylinderBecomesAPadAndAPocket)
{
  using Builder = KOROlvModelBuilder;
  const KORCSGXyz centre{1, 2, 3}, lengths{4, 5, 6};
  const double radius = 1.0, overhang = 1.0;
  const Builder::Transformation frames[] = {Builder::Identity(), Builder::Similitude({1, 2, 3}, 0.7, 1.0, {5, -4, 2}),
                                            Builder::Similitude({-2, 1, 1}, 2.1, 2.5, {-3, 1, 7})};
  for (const Builder::Transformation& frame : frames)
    for (const int subtype : {1, 2})
    {
      KORCSGConversionFixture fixture;
      const auto made = fixture.builder.BoxMinusCylinder(centre, lengths, radius, frame, overhang);
      fixture.builder.Element(made.solid).subtype = subtype;
      const double scale = std::sqrt(KORCSGDot({frame[0], frame[1], frame[2]}, {frame[0], frame[1], frame[2]}));

      KORBaseUnknown* bound = KORVABindInterface(made.solid, KORICheckGeometry::ClassId(), 1);
      const KORICheckGeometry_var check(static_cast<KORICheckGeometry*>(bound));
      ASSERT_TRUE(check);
      bound->Release();
      const KORFormat featureFormat("KORVA_SPEC");
      KORListValKORUnicodeString messages;
      EXPECT_EQ(check->GetGeometryStatus(&featureFormat, messages), 0);
      EXPECT_EQ(messages.Size(), 2);

      bound = KORVABindInterface(made.solid, KORIConvertEntity::ClassId(), 1);
      const KORIConvertEntity_var converter(static_cast<KORIConvertEntity*>(bound));
      ASSERT_TRUE(converter);
      bound->Release();
      KORFormat asked("KORVA_SPEC");
      KORListPtrKORFormat formats;
      formats.Append(&asked);
      const KORListValKORBaseUnknown_var answer = converter->ConvertEntity(&formats, fixture.part);
      EXPECT_TRUE(fixture.Messages().empty());
      KORISpecObject* tool = fixture.part->GetMainTool();
      EXPECT_TRUE(fixture.IsMainTool(answer));
      EXPECT_NE(KORCSGAliasOf(tool).find("( SOLID )"), std::string::npos) << KORCSGAliasOf(tool);

      const std::vector<KORISpecObject*> features = fixture.part->GetToolFeatures(tool);
      ASSERT_EQ(features.size(), 4u);
      const char* types[] = {"Sketch", "Pad", "Sketch", "Pocket"};
      for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(features[i]->GetType().GetText(), types[i]);
      EXPECT_NE(KORCSGAliasOf(features[1]).find("( SOLID_1 )"), std::string::npos) << KORCSGAliasOf(features[1]);
      EXPECT_NE(KORCSGAliasOf(features[3]).find("( SOLID_2 )"), std::string::npos) << KORCSGAliasOf(features[3]);

      // The pad: the box's face at its first length's start, padded along its first axis by that length.
      const KORCSGXyz firstAxis = KORCSGUnit(KORCSGApply(frame, {1, 0, 0}, true));
      EXPECT_TRUE(KORMmPartContainer::GetFeatureArgument(features[1], 1)->IsEqual(features[0]));
      EXPECT_NEAR(KORMmPartContainer::GetDoubleArgument(features[1], 2), scale * lengths[0], 1e-12);
      EXPECT_NEAR(KORMmPartContainer::GetDoubleArgument(features[1], 3), 0.0, 1e-12);
      EXPECT_NEAR(KORCSGDot(KORCSGUnit(KORCSGArgumentXyz(features[1], 4)), firstAxis), 1.0, 1e-12);
      KORCSGExpectSketchPlane(features[0], KORCSGApply(frame, {centre[0] - lengths[0] / 2, centre[1], centre[2]}),
                              firstAxis);

      // The pocket: the cylinder's circle at one end, through its length between the two centres.
      const KORCSGXyz axis = KORCSGUnit(KORCSGApply(frame, {0, 0, 1}, true));
      const double half = lengths[2] / 2 + overhang;
      EXPECT_TRUE(KORMmPartContainer::GetFeatureArgument(features[3], 1)->IsEqual(features[2]));
      EXPECT_NEAR(KORMmPartContainer::GetDoubleArgument(features[3], 2), scale * 2 * half, 1e-12);
      EXPECT_NEAR(KORMmPartContainer::GetDoubleArgument(features[3], 3), 0.0, 1e-12);
      EXPECT_NEAR(std::fabs(KORCSGDot(KORCSGUnit(KORCSGArgumentXyz(features[3], 4)), axis)), 1.0, 1e-12);
      KORCSGExpectSketchPlane(features[2], KORCSGApply(frame, {centre[0], centre[1], centre[2] - half}), axis);

      // A second solid of the part goes into a body of its own, answered.
      const auto second = fixture.builder.BoxMinusCylinder(centre, lengths, radius, frame, overhang);
      fixture.builder.Element(second.solid).subtype = 2;
      auto again = fixture.Make<KORCSGSolidOlv>(second.solid);
      const KORListValKORBaseUnknown_var secondAnswer = again->ConvertEntity(&formats, fixture.part);
      ASSERT_EQ(secondAnswer.Size(), 1);
      KORISpecObject* secondTool = fixture.part->GetCurrentTool();
      EXPECT_FALSE(secondTool->IsEqual(tool));
      EXPECT_TRUE(secondAnswer[1]->IsEqual(secondTool));
      EXPECT_EQ(fixture.part->GetToolFeatures(secondTool).size(), 4u);
      EXPECT_EQ(fixture.part->GetToolFeatures(tool).size(), 4u);
    }
}

TEST(KORCSGSolidConversionTest, AFailingPocketGivesTheMainToolAndNotConverted)
{
  KORCSGConversionFixture fixture;
  const auto made = fixture.builder.BoxMinusCylinder({1, 2, 3}, {4, 5, 6}, 1.0, KOROlvModelBuilder::Identity());
  fixture.part->ScriptNullAnswer("Pocket", 1);
  auto converted = fixture.Make<KORCSGSolidOlv>(made.solid);
  const KORListValKORBaseUnknown_var answer = KORCSGConvertTo(*converted, fixture.part, "KORVA_SPEC");
  EXPECT_EQ(fixture.Messages(), std::vector<std::string>{fixture.NotConverted(made.solid)});
  KORISpecObject* tool = fixture.part->GetMainTool();
  EXPECT_NE(KORCSGAliasOf(tool).find("SOLID with error during paste"), std::string::npos) << KORCSGAliasOf(tool);
  EXPECT_TRUE(fixture.IsMainTool(answer));
}

// The solid's line in the space report says how each conversion ended: 2 (OK) when every node
// converted, 3 (KO) when its pocket or its pad was refused (the part is told it was not converted); a
// solid converted again is reported as that conversion ended, not as the one before.
TEST(KORCSGSolidConversionTest, TheSolidsReportLevelSaysHowItsConversionEnded)
{
  struct Case
  {
    const char* refused;
    int level;
  };
  GetStaticSpaceReport()->Clear();
  KORCSGConversionFixture fixture;
  const auto made = fixture.builder.BoxMinusCylinder({1, 2, 3}, {4, 5, 6}, 1.0,
                                                     KOROlvModelBuilder::Similitude({1, 2, 3}, 0.7, 1.0, {5, -4, 2}));
  auto converted = fixture.Make<KORCSGSolidOlv>(made.solid);
  for (const Case& c : {Case{nullptr, 2}, Case{"Pocket", 3}, Case{nullptr, 2}, Case{"Pad", 3}})
  {
    SCOPED_TRACE(c.refused ? c.refused : "none");
    KORMmPartContainer* part = new KORMmPartContainer;
    if (c.refused)
      part->ScriptNullAnswer(c.refused, 1);
    GetStaticSpaceReport()->Clear();
    KORCSGConvertTo(*converted, part, "KORVA_SPEC");
    std::vector<int> levels;
    for (const KORSpaceReport::Line& line : GetStaticSpaceReport()->GetLines())
      if (line.id == std::to_string(made.solid))
        levels.push_back(line.level);
    EXPECT_EQ(levels, std::vector<int>{c.level});
    part->Release();
  }
  GetStaticSpaceReport()->Clear();
}
