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
#include "KORVABinding.h"
#include "TIE_KORIConvertEntity.h"

#include <gtest/gtest.h>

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
  const KORFormat specification("KORVA_SPEC");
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
      EXPECT_EQ(converted->GetGeometryStatus(&specification, messages), 1);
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
