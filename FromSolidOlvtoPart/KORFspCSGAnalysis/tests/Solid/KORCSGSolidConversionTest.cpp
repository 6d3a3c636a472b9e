#include "KORCSGContinue.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGSolidEld.h"
#include "KORCSGSolidOlv.h"
#include "KORFormat.h"
#include "KORIAlias.h"
#include "KORICheckGeometry.h"
#include "KORIConvertEntity.h"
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
