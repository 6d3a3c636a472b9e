#include "KORCSGMacroPrim.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPrimitiveFixture.h"
#include "KORChildProcess.h"

#include <cmath>
#include <cstdlib>

namespace
{
using MacroXyz = KOROlvModelBuilder::Xyz;
using MacroBuilder = KOROlvModelBuilder;

struct MacroTurn
{
  MacroXyz axis;
  double angle;
  double scale;
  MacroXyz translation;
  MacroBuilder::Transformation Coefficients() const
  {
    return MacroBuilder::Similitude(axis, angle, scale, translation);
  }
  // s R p + t with R turned about the unit axis by Rodrigues' formula: the placement by hand.
  MacroXyz Apply(const MacroXyz& iPoint) const
  {
    const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    const MacroXyz k{axis[0] / n, axis[1] / n, axis[2] / n};
    const MacroXyz cross{k[1] * iPoint[2] - k[2] * iPoint[1], k[2] * iPoint[0] - k[0] * iPoint[2],
                         k[0] * iPoint[1] - k[1] * iPoint[0]};
    const double along = k[0] * iPoint[0] + k[1] * iPoint[1] + k[2] * iPoint[2];
    MacroXyz placed{};
    for (size_t i = 0; i < 3; ++i)
      placed[i] = scale * (iPoint[i] * std::cos(angle) + cross[i] * std::sin(angle) +
                           k[i] * along * (1.0 - std::cos(angle))) +
                  translation[i];
    return placed;
  }
};

// The distance from the image of iPoint by 12 coefficients to iExpected.
double MacroMiss(const double* iCoefficients, const MacroXyz& iPoint, const MacroXyz& iExpected)
{
  const KORMathPoint image = KORMathTransformation(iCoefficients) * KORMathPoint(iPoint[0], iPoint[1], iPoint[2]);
  return image.DistanceTo(KORMathPoint(iExpected[0], iExpected[1], iExpected[2]));
}

const MacroXyz kMacroSamples[] = {{0, 0, 0}, {3, -2, 7}, {-11, 4, 0.5}};
} // namespace

// A macro primitive over the scene's legacy model: a detail (a geometric set) per ditto.
class KORCSGMacroPrimTest : public testing::Test
{
protected:
  int Detail(const std::vector<int>& iElements)
  {
    const int set = _scene.builder.Container("", 0);
    _scene.builder.Hold(set, iElements);
    return set;
  }
  int Convertible()
  {
    return _scene.builder.BoxMinusCylinder({1, 2, 3}, {4, 5, 6}, 1.0, MacroBuilder::Identity()).solid;
  }
  // The macro node of a solid over a macro primitive of the ditto of iDetail.
  KORCSGMacroPrim* Node(int iDetail, const MacroBuilder::Transformation& iDittoPlacement = MacroBuilder::Identity())
  {
    _ditto = _scene.builder.Ditto(iDetail, iDittoPlacement);
    _macro = _scene.builder.MacroPrimitive(_ditto);
    return NodeOf(_macro);
  }
  KORCSGMacroPrim* NodeOf(int iMacro)
  {
    KORCSGSolid& solid = _scene.Solid({iMacro});
    KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(iMacro, &solid);
    solid.AdoptNode(node);
    EXPECT_TRUE(node && node->IsAKindOf("KORCSGMacroPrim"));
    return static_cast<KORCSGMacroPrim*>(node);
  }

  KORCSGPrimitiveScene _scene;
  int _ditto = 0;
  int _macro = 0;
};

// Solids of nested dittos come first, placed by their dittos' placements, innermost first; a solid of
// another secondary type is skipped.
TEST_F(KORCSGMacroPrimTest, CheckCollectsTheUsableSolidsWithTheirPlacements)
{
  const MacroTurn inner{{0, 1, 1}, 0.9, 2.0, {1, -3, 2}}, outer{{2, -1, 0.5}, -0.4, 0.5, {-6, 2, 9}};
  const int deepest = Convertible();
  const int nested = Convertible();
  const int direct = Convertible();
  const int other = Convertible();
  _scene.builder.Element(other).subtype = 2;
  const int innerDitto = _scene.builder.Ditto(Detail({deepest}), inner.Coefficients());
  const int outerDitto = _scene.builder.Ditto(Detail({innerDitto, nested}), outer.Coefficients());
  KORCSGMacroPrim* node = Node(Detail({outerDitto, direct, other}));

  ASSERT_EQ(node->Check(1), 0);
  ASSERT_EQ(node->GetUsableSolids().Size(), 3);
  EXPECT_EQ(node->GetUsableSolids()[1], deepest);
  EXPECT_EQ(node->GetUsableSolids()[2], nested);
  EXPECT_EQ(node->GetUsableSolids()[3], direct);
  for (const MacroXyz& p : kMacroSamples)
  {
    EXPECT_LT(MacroMiss(node->GetPlacement(1).data(), p, outer.Apply(inner.Apply(p))), 1e-11);
    EXPECT_LT(MacroMiss(node->GetPlacement(2).data(), p, outer.Apply(p)), 1e-11);
    EXPECT_LT(MacroMiss(node->GetPlacement(3).data(), p, p), 1e-15);
  }
}

// A detail that holds the solid being converted, the macro's own ditto, a cycle of two dittos, or a
// solid whose own macro primitive holds the solid being converted: the check ends with "BadMacroPrim",
// nothing usable and the legacy model unchanged; the migration then answers 1 without a result.
TEST_F(KORCSGMacroPrimTest, SelfInstantiatingDetailsAndDittoCyclesAreRefused)
{
  for (int kind = 0; kind < 4; ++kind)
  {
    KORCSGPrimitiveScene scene;
    MacroBuilder& b = scene.builder;
    const int detail = b.Container("", 0);
    const int ditto = b.Ditto(detail, MacroBuilder::Identity());
    const int macro = b.MacroPrimitive(ditto);
    KORCSGSolid& solid = scene.Solid({macro});
    switch (kind)
    {
    case 0:
      b.Hold(detail, {scene.jsol});
      break;
    case 1:
      b.Hold(detail, {ditto});
      break;
    case 2:
    {
      const int second = b.Container("", 0);
      const int first = b.Container("", 0);
      const int toSecond = b.Ditto(second, MacroBuilder::Identity());
      const int toFirst = b.Ditto(first, MacroBuilder::Identity());
      b.Hold(first, {toSecond});
      b.Hold(second, {toFirst});
      b.Hold(detail, {b.Ditto(first, MacroBuilder::Identity())});
      break;
    }
    default:
    {
      // Another solid, a box united with a macro primitive of a detail holding the solid converted.
      const int back = b.Container("", 0);
      b.Hold(back, {scene.jsol});
      const int box = b.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
      const int inner = b.MacroPrimitive(b.Ditto(back, MacroBuilder::Identity()));
      b.Hold(detail, {b.Solid({box, inner}, {{1, 1, 2}}, 1, "OTHER")});
      break;
    }
    }
    KORCSGExpression* created = KORCSGPrimitive::CreatePrimitive(macro, &solid);
    solid.AdoptNode(created);
    auto* node = static_cast<KORCSGMacroPrim*>(created);
    const auto before = scene.Snapshot();
    EXPECT_GE(node->Check(1), 1) << kind;
    EXPECT_EQ(node->GetUsableSolids().Size(), 0) << kind;
    EXPECT_EQ(std::string(solid.GetError().GetText()),
              KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage("BadMacroPrim", {}))
      << kind;
    EXPECT_EQ(scene.Snapshot(), before) << kind;
    EXPECT_EQ(node->Migre(1), 1) << kind;
    EXPECT_EQ(node->GetNbResult(), 0) << kind;
  }
}

// Every prefix of a nested ditto's placement is refused with "Impossible", the legacy model unchanged;
// a nested solid whose own check fails reports status 2 whatever its messages hold.
TEST_F(KORCSGMacroPrimTest, ShortNestedPlacementsAndFailedNestedChecksAreRefused)
{
  const MacroBuilder::Transformation full = MacroTurn{{1, 1, 1}, 0.3, 1.0, {1, 2, 3}}.Coefficients();
  const int nested = _scene.builder.Ditto(Detail({Convertible()}), full);
  KORCSGMacroPrim* node = Node(Detail({nested}));
  for (size_t length = 0; length < 12; ++length)
  {
    _scene.builder.Element(nested).blocks[2].assign(full.begin(), full.begin() + static_cast<long>(length));
    const auto before = _scene.Snapshot();
    KORCSGExpectImpossible([&] { node->Check(1); });
    EXPECT_EQ(_scene.Snapshot(), before) << length;
  }

  // A solid whose macro primitive holds that short ditto: its own check raises, it answers 2.
  KORCSGPrimitiveScene other;
  MacroBuilder& b = other.builder;
  const int shortDitto = b.Ditto(b.Container("", 0), full);
  b.Element(shortDitto).blocks[2].resize(5);
  const int innerDetail = b.Container("", 0);
  b.Hold(innerDetail, {shortDitto});
  const int box = b.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  const int failing = b.Solid({box, b.MacroPrimitive(b.Ditto(innerDetail, MacroBuilder::Identity()))}, {{1, 1, 2}});
  const int detail = b.Container("", 0);
  b.Hold(detail, {failing});
  const int macro = b.MacroPrimitive(b.Ditto(detail, MacroBuilder::Identity()));
  KORCSGSolid& solid = other.Solid({macro});
  KORCSGExpression* created = KORCSGPrimitive::CreatePrimitive(macro, &solid);
  solid.AdoptNode(created);
  EXPECT_EQ(created->Check(1), 2);
}

// Two usable solids: each converted into the part, moved by the node's positioning after its own
// placement, the second assembled into the first's body; the assembly is the node's result.
TEST_F(KORCSGMacroPrimTest, MigrationPlacesAndAssemblesTheSolids)
{
  const MacroTurn inner{{0.5, 1, -1}, 1.2, 1.0, {4, 0, -2}}, positioning{{1, 0, 2}, -0.8, 1.0, {-3, 7, 1}};
  const int nestedSolid = Convertible();
  const int direct = Convertible();
  const int nested = _scene.builder.Ditto(Detail({nestedSolid}), inner.Coefficients());
  const int detail = Detail({nested, direct});
  _ditto = _scene.builder.Ditto(detail, MacroBuilder::Identity());
  _macro = _scene.builder.MacroPrimitive(_ditto);
  _scene.builder.Position(_macro, positioning.Coefficients());
  KORCSGMacroPrim* node = NodeOf(_macro);
  _scene.solid->SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(_scene.container)));

  ASSERT_EQ(node->Check(1), 0);
  ASSERT_EQ(node->Migre(1), 1);
  KORISpecObject* mainTool = _scene.container->GetMainTool();
  const KORISpecObject_var result = node->GetResult();
  ASSERT_TRUE(result);
  EXPECT_EQ(std::string(result->GetType().GetText()), "Assemble");
  EXPECT_TRUE(KORMmPartContainer::GetFeatureArgument(result, 1)->IsEqual(mainTool));
  KORISpecObject* second = KORMmPartContainer::GetFeatureArgument(result, 2);
  ASSERT_TRUE(second && !second->IsEqual(mainTool));

  KORMathTransformation first, other;
  ASSERT_TRUE(KORMmPartContainer::GetPlacement(mainTool, first));
  ASSERT_TRUE(KORMmPartContainer::GetPlacement(second, other));
  double a[12], b[12];
  first.GetCoef(a);
  other.GetCoef(b);
  for (const MacroXyz& p : kMacroSamples)
  {
    EXPECT_LT(MacroMiss(a, p, positioning.Apply(inner.Apply(p))), 1e-11);
    EXPECT_LT(MacroMiss(b, p, positioning.Apply(p)), 1e-11);
  }
}

// The switch is read on the first call and kept: set, even empty, it answers 0.
TEST(KORCSGMacroPrimSwitch, Sweep3DSwitchIsReadOnceEvenWhenEmpty)
{
  for (const bool set : {false, true})
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([set] {
      if (set)
        setenv("MIGRE_SWEEP3D_RESULT", "", 1);
      else
        unsetenv("MIGRE_SWEEP3D_RESULT");
      const int first = KORCSGMacroPrim::IsSweep3DMigratedAsSpec();
      EXPECT_EQ(first, set ? 0 : 1);
      if (set)
        unsetenv("MIGRE_SWEEP3D_RESULT");
      else
        setenv("MIGRE_SWEEP3D_RESULT", "1", 1);
      EXPECT_EQ(KORCSGMacroPrim::IsSweep3DMigratedAsSpec(), first);
    });
}
