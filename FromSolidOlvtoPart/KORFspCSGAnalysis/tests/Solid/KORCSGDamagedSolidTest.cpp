#include "KORCSGMsgCatalogs.h"
#include "KORFormat.h"
#include "KORIConvertEntity.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORMmPartContainer.h"
#include "KOROlvConversionServices.h"
#include "KOROlvModelBuilder.h"
#include "KORReportServices.h"
#include "KORVABinding.h"
#include "Operations/KORCSGFilletBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Builder = KOROlvModelBuilder;
constexpr double KORCSGNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double KORCSGInfinity = std::numeric_limits<double>::infinity();

// Where a damaged solid stops: its history cannot be read into a tree, it has no history, its check
// refuses the tree, or its migration fails.
enum class KORCSGDamage
{
  Unreadable,
  Isolated,
  Refused,
  Migration
};

struct KORCSGDamagedCase
{
  const char* name;
  KORCSGDamage damage;
  std::function<int(Builder&)> make; // answers the solid (subtype 1, the older format)
};

int KORCSGUnitBox(Builder& ioBuilder)
{
  return ioBuilder.Box({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 5, 6});
}

// A box minus a cylinder whose history is iHistory.
int KORCSGBoxAndCylinder(Builder& ioBuilder, const std::vector<std::array<int, 3>>& iHistory)
{
  const int box = KORCSGUnitBox(ioBuilder);
  const int cylinder = ioBuilder.Cylinder({1, 2, -5}, {1, 2, 9}, 1.0);
  return ioBuilder.Solid({box, cylinder}, iHistory);
}

// A solid of one primitive.
int KORCSGAlone(Builder& ioBuilder, int iPrimitive) { return ioBuilder.Solid({iPrimitive}, {{0, 1, 0}}); }

// A box placed by a turn and a move whose coefficients from iFirst on are iValues.
int KORCSGPositionedBox(Builder& ioBuilder, size_t iFirst, const std::vector<double>& iValues)
{
  const int box = KORCSGUnitBox(ioBuilder);
  Builder::Transformation placement = Builder::Similitude({1, 2, 3}, 0.7, 1.0, {5, -4, 2});
  for (size_t i = 0; i < iValues.size(); ++i)
    placement[iFirst + i] = iValues[i];
  ioBuilder.Position(box, placement);
  return KORCSGAlone(ioBuilder, box);
}

// A box filleted on an edge, the fillet's data block as iBlock makes it.
int KORCSGFilletedBox(Builder& ioBuilder, const std::function<void(std::vector<double>&)>& iBlock)
{
  const int box = KORCSGUnitBox(ioBuilder);
  KORCSGFilletBytes bytes;
  bytes.Block(1, 0);
  bytes.Edges(1, {1, 2}, 0.5);
  KOROlvElement operation;
  operation.type = 18;
  const int fillet = ioBuilder.Add(std::move(operation));
  std::vector<double> block = bytes.Packed();
  iBlock(block);
  ioBuilder.Element(fillet).blocks[14] = block;
  return ioBuilder.Solid({box, fillet}, {{11, 1, 2}});
}

std::vector<KORCSGDamagedCase> KORCSGDamagedCases()
{
  using D = KORCSGDamage;
  return {
    {"NaN in the positioning", D::Unreadable, [](Builder& b) { return KORCSGPositionedBox(b, 4, {KORCSGNaN}); }},
    {"infinite translation", D::Unreadable, [](Builder& b) { return KORCSGPositionedBox(b, 10, {KORCSGInfinity}); }},
    {"singular positioning", D::Migration, [](Builder& b) { return KORCSGPositionedBox(b, 3, {0, 0, 0}); }},
    {"operand naming entry -5", D::Unreadable, [](Builder& b) { return KORCSGBoxAndCylinder(b, {{3, 1, -5}}); }},
    {"operand naming its own entry", D::Unreadable, [](Builder& b) { return KORCSGBoxAndCylinder(b, {{3, -1, 2}}); }},
    {"operand reference 0", D::Unreadable, [](Builder& b) { return KORCSGBoxAndCylinder(b, {{3, 0, 2}}); }},
    {"operation code 999", D::Unreadable, [](Builder& b) { return KORCSGBoxAndCylinder(b, {{999, 1, 2}}); }},
    {"refused operation code 23", D::Unreadable, [](Builder& b) { return KORCSGBoxAndCylinder(b, {{3, 1, 2}, {23, -1, 0}}); }},
    {"two entries using each other", D::Unreadable,
     [](Builder& b) { return KORCSGBoxAndCylinder(b, {{3, -2, 1}, {3, -1, 2}}); }},
    {"parent rank beyond the parents", D::Unreadable, [](Builder& b) { return KORCSGBoxAndCylinder(b, {{3, 1, 3}}); }},
    {"parents missing", D::Unreadable,
     [](Builder& b) {
       const int solid = KORCSGBoxAndCylinder(b, {{3, 1, 2}});
       b.Element(solid).parents.clear();
       return solid;
     }},
    {"solid among its own parents", D::Unreadable,
     [](Builder& b) {
       const int solid = KORCSGBoxAndCylinder(b, {{3, 1, 2}});
       b.Element(solid).parents[1] = solid;
       return solid;
     }},
    {"primitive kind 12345", D::Unreadable,
     [](Builder& b) { return KORCSGAlone(b, b.Primitive(12345, {{0, 0, 0}}, {}, {1.0})); }},
    {"point element as a cylinder", D::Unreadable,
     [](Builder& b) {
       // A point bearing a cylinder's blocks, placed nowhere.
       const int point = b.Add(1, 7, {0, 0, 0});
       b.Element(point).blocks.erase(2);
       b.Element(point).blocks[61] = {0, 0, 0, 0, 0, 1};
       b.Element(point).blocks[64] = {1.0, 0.0};
       return KORCSGAlone(b, point);
     }},
    {"history block cut inside an entry", D::Unreadable,
     [](Builder& b) {
       const int solid = KORCSGBoxAndCylinder(b, {{3, 1, 2}});
       b.Element(solid).blocks[11].pop_back();
       return solid;
     }},
    {"no history", D::Isolated, [](Builder& b) { return b.Solid({KORCSGUnitBox(b)}, {}); }},
    {"fillet block cut short", D::Unreadable,
     [](Builder& b) { return KORCSGFilletedBox(b, [](std::vector<double>& ioBlock) { ioBlock.resize(1); }); }},
    {"fillet block empty", D::Unreadable,
     [](Builder& b) { return KORCSGFilletedBox(b, [](std::vector<double>& ioBlock) { ioBlock.clear(); }); }},
    {"fillet block of NaN", D::Unreadable,
     [](Builder& b) {
       return KORCSGFilletedBox(b, [](std::vector<double>& ioBlock) { ioBlock.assign(ioBlock.size(), KORCSGNaN); });
     }},
    {"box points block cut short", D::Migration,
     [](Builder& b) {
       const int box = KORCSGUnitBox(b);
       b.Element(box).blocks[61] = {1.0, 2.0};
       return KORCSGAlone(b, box);
     }},
    {"box vectors block cut short", D::Migration,
     [](Builder& b) {
       const int box = KORCSGUnitBox(b);
       b.Element(box).blocks[62].resize(5);
       return KORCSGAlone(b, box);
     }},
    {"box of a NaN length", D::Migration,
     [](Builder& b) { return KORCSGAlone(b, b.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {KORCSGNaN, 1, 1})); }},
    {"box of no length", D::Migration,
     [](Builder& b) { return KORCSGAlone(b, b.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1})); }},
    {"box whose axes are parallel", D::Migration,
     [](Builder& b) { return KORCSGAlone(b, b.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 2, 3})); }},
    {"box whose axes lie in a plane", D::Migration,
     [](Builder& b) { return KORCSGAlone(b, b.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 2, 3})); }},
    {"cylinder of a NaN radius", D::Migration,
     [](Builder& b) { return KORCSGAlone(b, b.Cylinder({0, 0, 0}, {0, 0, 1}, KORCSGNaN)); }},
    {"cylinder of no height", D::Migration,
     [](Builder& b) { return KORCSGAlone(b, b.Cylinder({0, 0, 0}, {0, 0, 0}, 1.0)); }},
  };
}

struct KORCSGDamagedFixture
{
  Builder builder;
  KORMmPartContainer* part = new KORMmPartContainer;

  KORCSGDamagedFixture() { GetStaticSpaceReport()->Clear(); }
  KORCSGDamagedFixture(const KORCSGDamagedFixture&) = delete;
  KORCSGDamagedFixture& operator=(const KORCSGDamagedFixture&) = delete;
  ~KORCSGDamagedFixture()
  {
    part->Release();
    GetStaticSpaceReport()->Clear();
  }

  KORListValKORBaseUnknown_var Convert(int iSolid)
  {
    KORBaseUnknown* bound = KORVABindInterface(iSolid, KORIConvertEntity::ClassId(), 1);
    const KORIConvertEntity_var converter(static_cast<KORIConvertEntity*>(bound));
    if (bound)
      bound->Release();
    if (!converter)
      return {};
    KORFormat asked("KORVA_SPEC");
    KORListPtrKORFormat formats;
    formats.Append(&asked);
    return converter->ConvertEntity(&formats, part);
  }

  std::vector<std::string> Messages() const
  {
    std::vector<std::string> texts;
    for (int i = 0; i < part->GetMessageCount(); ++i)
      texts.emplace_back(part->GetMessageText(i));
    return texts;
  }

  // What the user is told of a solid that was not converted, by where it stopped.
  std::vector<std::string> Told(int iSolid, KORCSGDamage iDamage, bool iOlder) const
  {
    const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
    KORUnicodeString identifier;
    GetOlvIdForFeature(builder.Model(), iSolid, iSolid, &identifier);
    const std::string notConverted = catalog.BuildMessage("TransferBRepSol1", {identifier.GetText(), ""});
    const std::string impossible = catalog.BuildMessage("Impossible", {});
    if (iDamage == KORCSGDamage::Migration)
      return {notConverted};
    if (iDamage == KORCSGDamage::Refused || !iOlder)
      return {impossible, notConverted};
    const std::vector<const char*> keys = iDamage == KORCSGDamage::Isolated
                                            ? std::vector<const char*>{"MigreEldIsolated", "PbCreationZVR"}
                                            : std::vector<const char*>{"MigreEldSpec", "CheckError", "PbReadingCSG"};
    std::string text;
    for (const char* key : keys)
      text += (text.empty() ? "" : "\n") + catalog.BuildMessage(key, {"SOLID"});
    return {text};
  }

  // How the element's report ended in the space report: 3 KO, 4 partial, 0 not there.
  static int ReportLevel(int iElement)
  {
    int level = 0;
    for (const auto& line : GetStaticSpaceReport()->GetLines())
      if (line.id == std::to_string(iElement))
        level = line.level;
    return level;
  }
};
} // namespace

// Damaged legacy solids, in both solid formats, convert to nothing: the part's main tool comes back
// empty and current, the user is told why on the part, and the solid's report ends KO.
TEST(KORCSGDamagedSolidTest, ADamagedSolidMakesNothingTellsTheUserAndEndsItsReportKO)
{
  for (const KORCSGDamagedCase& c : KORCSGDamagedCases())
    for (const int subtype : {1, 2})
    {
      SCOPED_TRACE(std::string(c.name) + (subtype == 1 ? " (older format)" : " (legacy format)"));
      KORCSGDamagedFixture fixture;
      const int solid = c.make(fixture.builder);
      fixture.builder.Element(solid).subtype = subtype;
      const KORListValKORBaseUnknown_var answer = fixture.Convert(solid);
      KORISpecObject* mainTool = fixture.part->GetMainTool();
      ASSERT_EQ(answer.Size(), 1);
      EXPECT_TRUE(answer[1]->IsEqual(mainTool));
      EXPECT_TRUE(fixture.part->GetToolFeatures(mainTool).empty());
      EXPECT_TRUE(fixture.part->GetCurrentTool()->IsEqual(mainTool));
      EXPECT_EQ(fixture.Messages(), fixture.Told(solid, c.damage, subtype == 1));
      EXPECT_EQ(KORCSGDamagedFixture::ReportLevel(solid), 3);
    }
}

// The sound solids beside them convert, so that the table above fails for the damage alone.
TEST(KORCSGDamagedSolidTest, TheSoundSolidsTheDamagedOnesComeFromConvert)
{
  const std::vector<std::function<int(Builder&)>> sound = {
    [](Builder& b) { return KORCSGPositionedBox(b, 0, {}); },
    [](Builder& b) { return KORCSGBoxAndCylinder(b, {{3, 1, 2}}); },
    [](Builder& b) { return KORCSGAlone(b, b.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.2, 0.1, 1}, {1, 2, 3})); },
    [](Builder& b) { return KORCSGAlone(b, b.Cylinder({0, 0, 0}, {0, 0, 1}, 1.0)); },
  };
  for (size_t i = 0; i < sound.size(); ++i)
    for (const int subtype : {1, 2})
    {
      SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(subtype));
      KORCSGDamagedFixture fixture;
      const int solid = sound[i](fixture.builder);
      fixture.builder.Element(solid).subtype = subtype;
      fixture.Convert(solid);
      EXPECT_FALSE(fixture.part->GetToolFeatures(fixture.part->GetMainTool()).empty());
      EXPECT_TRUE(fixture.Messages().empty());
    }
}
