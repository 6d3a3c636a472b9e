#include "KOR3DEdgeGP.h"
#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KORAsmGraphicAttribut.h"
#include "KORCustomRep.h"
#include "KOR3DCustomRep.h"
#include "KORGraphicAttributeSet.h"
#include "KORLineicGraphicAttribut.h"
#include "KORMeshGraphicAttribut.h"
#include "KORPointGraphicAttribut.h"
#include "KORSurfacicGraphicAttribut.h"
#include "KORVisPropertiesValues.h"
#include "KORVisSettings.h"
#include "KORVisSettingsScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

TEST(KORGraphicAttributTest, AttributeSetFieldsGiveTheWordsOfTheirUses)
{
  struct Case
  {
    int flags, kind, display, thickness, lineType;
    uint32_t word0;
  } cases[] = {
    {0xFD, 0, 4, 0, 1, 0xFD014000u}, // the default set
    {0xFD, 1, 4, 0, 1, 0xFD014010u}, // a vertex marker
    {0xFD, 3, 4, 0, 1, 0xFD014030u}, // a face bounding a volume
    {0xF8, 0, 5, 0, 1, 0xF8015000u}, // a free point
    {0xF9, 1, 4, 2, 1, 0xF9014210u}, // shared edges
    {0xF8, 0, 4, 1, 1, 0xF8014100u}, // a free edge
    {0xFF, 2, 4, 15, 63, 0xFF3F4F20u},
  };
  for (const Case& c : cases)
  {
    KORGraphicAttributeSet set;
    EXPECT_EQ(set, KORGraphicAttributeSet(0xFD014000u, 0xFFu));
    set.SetFlagByte(c.flags);
    set.SetPrimitiveKind(c.kind);
    set.SetDisplayField(c.display);
    set.SetThickness(c.thickness);
    set.SetLineType(c.lineType);
    EXPECT_EQ(set.GetWord(0), c.word0) << std::hex << c.word0;
    EXPECT_EQ(set.GetWord(1), 0xFFu);
    // Each field reads back, and the bits of the others do not move.
    set.SetNotPickable(1);
    set.SetTransparent(1);
    EXPECT_EQ(set.GetWord(0), c.word0 | 0x81u);
    EXPECT_EQ(set.GetPrimitiveKind(), c.kind);
    EXPECT_EQ(set.GetThickness(), c.thickness);
    EXPECT_EQ(set.GetLineType(), c.lineType);
    EXPECT_EQ(set.GetFlagByte(), c.flags);
  }
  KORGraphicAttributeSet set;
  set.SetColorRGBA(0x12, 0x34, 0x56, 0xB3);
  EXPECT_EQ(set.GetWord(1), 0x123456B3u);
  EXPECT_EQ(set.GetAlpha(), 0xB3u);
  EXPECT_EQ(set.GetWord(0), 0xFD014000u);
}

TEST(KORGraphicAttributTest, GraphicAttributesReadBackFromTheirPackedValues)
{
  std::mt19937 random(67);
  for (int trial = 0; trial < 200; ++trial)
  {
    const unsigned int r = random() % 256, g = random() % 256, b = random() % 256;
    const int lineType = static_cast<int>(random() % 70) - 3, thickness = static_cast<int>(random() % 20) - 2;
    const int opacity = static_cast<int>(random() % 256), symbol = static_cast<int>(random() % 34);
    const auto show = random() % 2 ? KORShow : KORNoShow;
    const auto pick = random() % 2 ? KORPick : KORNoPick;
    const int lineTypeKept = lineType >= 0 && lineType <= 63 ? lineType : 1;
    const int thicknessKept = thickness >= 0 && thickness <= 15 ? thickness : 1;
    unsigned int rr = 0, gg = 0, bb = 0;

    KORLineicGraphicAttribut line;
    line.SetColor(r, g, b);
    line.SetLineType(lineType);
    line.SetThickness(thickness);
    line.SetShowMode(show);
    line.SetPickMode(pick);
    const KORLineicGraphicAttribut lineRead(line.GetValue());
    ASSERT_EQ(lineRead.GetColor(rr, gg, bb), 1);
    // Six bits a channel: the nearest level, and stable from then on.
    EXPECT_LE(std::abs(int(rr) - int(r)) + std::abs(int(gg) - int(g)) + std::abs(int(bb) - int(b)), 6);
    KORLineicGraphicAttribut again(lineRead.GetValue());
    again.SetColor(rr, gg, bb);
    EXPECT_EQ(again.GetValue(), lineRead.GetValue());
    EXPECT_EQ(lineRead.GetLineType(), lineTypeKept);
    EXPECT_EQ(lineRead.GetThickness(), thicknessKept);
    EXPECT_EQ(lineRead.GetShowMode(), show);
    EXPECT_EQ(lineRead.GetPickMode(), pick);

    KORPointGraphicAttribut point;
    point.SetColor(r, g, b);
    point.SetPointType(symbol);
    point.SetShowMode(show);
    point.SetPickMode(pick);
    const KORPointGraphicAttribut pointRead(point.GetValue());
    ASSERT_EQ(pointRead.GetColor(rr, gg, bb), 1);
    EXPECT_EQ(std::vector<unsigned int>({rr, gg, bb}), std::vector<unsigned int>({r, g, b}));
    EXPECT_EQ(pointRead.GetPointType(), symbol <= 31 ? symbol : 1);
    EXPECT_EQ(pointRead.GetShowMode(), show);
    EXPECT_EQ(pointRead.GetPickMode(), pick);

    // Mesh and assembly values are stored as two words and put back together.
    KORMeshGraphicAttribut mesh;
    mesh.SetColor(r, g, b);
    mesh.SetOpacity(opacity);
    mesh.SetShowMode(show);
    mesh.SetPickMode(pick);
    const uint64_t meshValue = mesh.GetDULLValue();
    const KORMeshGraphicAttribut meshRead((uint64_t(uint32_t(meshValue >> 32)) << 32) | uint32_t(meshValue));
    ASSERT_EQ(meshRead.GetColor(rr, gg, bb), 1);
    EXPECT_EQ(std::vector<unsigned int>({rr, gg, bb}), std::vector<unsigned int>({r, g, b}));
    EXPECT_EQ(meshRead.GetOpacity(), opacity);
    EXPECT_EQ(meshRead.GetShowMode(), show);
    EXPECT_EQ(meshRead.GetPickMode(), pick);

    KORAsmGraphicAttribut assembly;
    assembly.SetColor(r, g, b, trial % 2);
    assembly.SetOpacity(opacity, 0);
    assembly.SetLineType(lineType, trial % 3 == 0);
    assembly.SetThickness(thickness, 1);
    assembly.SetShowMode(show);
    assembly.SetPickMode(pick);
    const KORAsmGraphicAttribut assemblyRead(assembly.GetDULLValue());
    ASSERT_EQ(assemblyRead.GetColor(rr, gg, bb), 1);
    EXPECT_EQ(std::vector<unsigned int>({rr, gg, bb}), std::vector<unsigned int>({r, g, b}));
    EXPECT_EQ(assemblyRead.GetOpacity(), opacity);
    EXPECT_EQ(assemblyRead.GetLineType(), lineTypeKept);
    EXPECT_EQ(assemblyRead.GetThickness(), thicknessKept);
    EXPECT_EQ(assemblyRead.GetInheritance(), (trial % 2 ? 1 : 0) | (trial % 3 == 0 ? 4 : 0) | 8);
    EXPECT_EQ(assemblyRead.GetShowMode(), show);
    EXPECT_EQ(assemblyRead.GetPickMode(), pick);

    KORSurfacicGraphicAttribut surface;
    surface.SetVisualizationMode(trial % 4);
    surface.SetIsoparsNumberInU(trial * 300);
    surface.SetIsoparsNumberInV(65535 - trial);
    const KORSurfacicGraphicAttribut surfaceRead(surface.GetValue());
    EXPECT_EQ(surfaceRead.GetVisualizationMode(), trial % 4);
    EXPECT_EQ(surfaceRead.GetIsoparsNumberInU(), trial * 300);
    EXPECT_EQ(surfaceRead.GetIsoparsNumberInV(), 65535 - trial);
  }
  // New attributes, colour unset and reset.
  unsigned int r = 0, g = 0, b = 0;
  KORMeshGraphicAttribut mesh;
  EXPECT_EQ(mesh.GetColor(r, g, b), 0);
  mesh.SetColor(1, 2, 3);
  mesh.ResetColor();
  EXPECT_EQ(mesh.GetColor(r, g, b), 0);
  EXPECT_EQ(mesh.GetOpacity(), 255);
  EXPECT_EQ(KORSurfacicGraphicAttribut().GetVisualizationMode(), 1);
  // A stored double that is no packed value gives the new attribute.
  for (double stored : {-1.0, 0.5, std::numeric_limits<double>::quiet_NaN(), 1e300})
    EXPECT_EQ(KORSurfacicGraphicAttribut(stored).GetValue(), KORSurfacicGraphicAttribut().GetValue());
}

TEST(KORGraphicAttributTest, PropertyValuesKeepTheirOctetLayoutAndGlobalOctets)
{
  KORVisPropertiesValues values;
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(values.GetOctet(i), 0) << i;
  values.SetColor(10, 20, 30);
  values.SetOpacity(128, 1);
  values.SetSymbol(5);
  values.SetLineType(3);
  values.SetWidth(4);
  const uint8_t layout[10] = {0x3F, 10, 20, 30, 128, 5, 3, 4, 0x02, 0x00};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(values.GetOctet(i), layout[i]) << i;
  values.ResetSymbol();
  EXPECT_EQ(values.GetOctet(0), 0x3B);
  unsigned int symbol = 99;
  EXPECT_EQ(values.GetSymbol(symbol), 0);
  EXPECT_EQ(symbol, 99u);

  // Show, pick and layer travel in the two global octets, set flags included.
  const struct
  {
    int show, pick, layer; // -1: not set
  } globals[] = {{-1, -1, -1}, {KORNoShowAttr, -1, -1}, {-1, 0, 200}, {KORInvisibleAttr, 1, 0}, {KORShowAttr, 0, 255}};
  for (const auto& global : globals)
  {
    KORVisPropertiesValues source;
    if (global.show >= 0)
      source.SetShow(static_cast<KORShowAttribut>(global.show));
    if (global.pick >= 0)
      source.SetPick(static_cast<unsigned int>(global.pick));
    if (global.layer >= 0)
      source.SetLayer(static_cast<unsigned int>(global.layer));
    KORVisPropertiesValues read;
    read.SetGlobalOctet(1, source.GetGlobalOctet(1));
    read.SetGlobalOctet(2, source.GetGlobalOctet(2));
    EXPECT_EQ(read, source);
    KORShowAttribut show = KORShowAttr;
    unsigned int pick = 7, layer = 7;
    EXPECT_EQ(read.GetShow(show), global.show >= 0 ? 1 : 0);
    EXPECT_EQ(read.GetPick(pick), global.pick >= 0 ? 1 : 0);
    EXPECT_EQ(read.GetLayer(layer), global.layer >= 0 ? 1 : 0);
    if (global.show >= 0)
    {
      EXPECT_EQ(show, global.show);
    }
    if (global.pick >= 0)
    {
      EXPECT_EQ(int(pick), global.pick);
    }
    if (global.layer >= 0)
    {
      EXPECT_EQ(int(layer), global.layer);
    }
    EXPECT_EQ(read.GetOctet(0), 0); // no per-geometry property
  }
}

TEST(KORGraphicAttributTest, SettingsScopesPutTheFormerSettingsBack)
{
  const KORVisSettings before = KORGetVisSettings();
  {
    KORVisSettingsScope outer(KORVisSettingsScope::WithVADR4(1));
    EXPECT_EQ(KORVADR4(), 1);
    KORVisSettings fine = KORGetVisSettings();
    fine.accuracyMode = 1;
    fine.displayBits = 0xFF;
    {
      KORVisSettingsScope inner(fine);
      EXPECT_EQ(KORGet3DAccuracyMode(), 1);
      EXPECT_EQ(KORVisGetSettings(), 0xFF);
      EXPECT_EQ(KORVADR4(), 1);
    }
    EXPECT_EQ(KORGet3DAccuracyMode(), before.accuracyMode);
    EXPECT_EQ(KORVisGetSettings(), before.displayBits);
    EXPECT_EQ(KORVADR4(), 1);
  }
  EXPECT_EQ(KORVADR4(), before.vadr4);
  // The defaults of the stand-in.
  const KORVisSettings defaults;
  EXPECT_EQ(defaults.vadr4, 0);
  EXPECT_EQ(defaults.proportionalAccuracy, 0.2);
  EXPECT_EQ(defaults.curveAccuracy, 100.0);
  EXPECT_EQ(defaults.displayBits, 0x30);
  EXPECT_EQ(defaults.step, 0.0);
  EXPECT_EQ(defaults.maxAngle, std::numbers::pi / 4.0);
  unsigned int r = 0, g = 0, b = 0;
  EXPECT_EQ(KORGetColor(5, r, g, b), 1);
  EXPECT_EQ(KORGetColor(6, r, g, b), 0);
}

TEST(KORGraphicAttributTest, PrimitivesKeepTheirOwnCopies)
{
  std::vector<float> points = {5.1f, -7.2f, 11.3f, 6.4f, -6.5f, 12.6f, 5.7f, -5.8f, 11.9f};
  std::vector<float> normals = {0.6f, 0.8f, 0.0f};
  std::vector<int> triangles = {0, 3, 6};
  const std::vector<float> kept = points;
  auto* line = new KOR3DLineGP(points.data(), 3, 1, 1);
  auto* marker = new KOR3DMarkerGP(points.data(), 3, 9);
  auto* face = new KOR3DFaceGP(points.data(), 9, normals.data(), 3, triangles.data(), 1, nullptr, 0, nullptr,
                               nullptr, 0, nullptr, nullptr, 3, 5);
  const int offsets[2] = {0, 6};
  auto* edge = new KOR3DEdgeGP(face, nullptr, offsets, 2);
  std::fill(points.begin(), points.end(), 0.0f);
  std::fill(normals.begin(), normals.end(), 0.0f);
  triangles = {6, 6, 6};
  EXPECT_EQ(line->GetPoints(), kept);
  EXPECT_EQ(marker->GetPoints(), kept);
  ASSERT_TRUE(face->IsValid());
  EXPECT_EQ(face->GetVertices(), kept);
  EXPECT_EQ(face->GetNormals(), std::vector<float>({0.6f, 0.8f, 0.0f}));
  EXPECT_EQ(face->GetTriangles(), std::vector<int>({0, 3, 6}));
  // The edge keeps its face alive after the caller gave it up.
  KORGraphicPrimitive::Destroy(face);
  EXPECT_EQ(edge->GetPoints(), std::vector<float>({kept[0], kept[1], kept[2], kept[6], kept[7], kept[8]}));
  EXPECT_EQ(edge->GetFirstFace()->GetVertices(), kept);

  // A representation takes over the primitives it is given and releases them.
  KOR3DCustomRep rep;
  EXPECT_TRUE(rep.AddGP(line));
  EXPECT_FALSE(rep.AddGP(line));
  EXPECT_TRUE(rep.AddGP(marker, KORGraphicAttributeSet(0xFD014010u, 0xFFu)));
  EXPECT_TRUE(rep.AddGP(edge));
  EXPECT_EQ(rep.GetAttribut(1)->GetPrimitiveKind(), 1);
  EXPECT_EQ(rep.GetAttribut(3), nullptr);

  // Arrays that do not agree give an empty mesh.
  const int outside[3] = {0, 3, 9}, notOffsets[3] = {0, 1, 2}, counts[1] = {2};
  const float* none = nullptr;
  struct
  {
    const float* normals;
    int normalCount;
    const int* indices;
    int triangleCount;
    const int* stripCounts;
    int stripCount;
  } bad[] = {{kept.data(), 6, triangles.data(), 0, nullptr, 0}, {kept.data(), 3, outside, 1, nullptr, 0},
             {kept.data(), 3, notOffsets, 1, nullptr, 0},        {none, 3, triangles.data(), 0, nullptr, 0},
             {kept.data(), 3, nullptr, 1, nullptr, 0},           {kept.data(), 3, offsets, 0, counts, 1}};
  for (const auto& arrays : bad)
  {
    auto* refused = new KOR3DFaceGP(kept.data(), 9, arrays.normals, arrays.normalCount, arrays.indices,
                                    arrays.triangleCount, arrays.stripCounts ? offsets : nullptr, arrays.stripCount,
                                    arrays.stripCounts, nullptr, 0, nullptr, nullptr, 3, 5);
    EXPECT_FALSE(refused->IsValid());
    EXPECT_TRUE(refused->GetVertices().empty());
    KORGraphicPrimitive::Destroy(refused);
  }
}
