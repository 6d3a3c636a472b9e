#include "KORAsmGraphicAttribut.h"
#include "KOREdgeGraphicAttribut.h"
#include "KORExtIAsmGraphicProperties.h"
#include "KORExtIEdgeGraphicProperties.h"
#include "KORExtILineicGraphicProperties.h"
#include "KORExtIMeshGraphicProperties.h"
#include "KORExtIPointGraphicProperties.h"
#include "KORMeshGraphicAttribut.h"
#include "KORPointGraphicAttribut.h"
#include "VisuProperties/KORVisPropertyRecords.h"
#include "KORExtISurfacicGraphicProperties.h"
#include "KORExtIVisProperties.h"

#include "KORDictionary.h"
#include "KORFeature.h"
#include "KORIAsmGraphicProperties.h"
#include "KORIProperty.h"
#include "KORISurfacicGraphicProperties.h"
#include "KORIVisProperties.h"
#include "KORLineicGraphicAttribut.h"
#include "KORSurfacicGraphicAttribut.h"
#include "KORVisSettingsScope.h"
#include "_SEQUENCE_octet.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// A feature whose visualisation properties an extension serves, as the host's features have them.
class KORVisGPFeature : public KORFeature
{
  KORDeclareClass

public:
  KORVisGPFeature() : KORFeature(KORUnicodeString("Curve"), KORUnicodeString("Curve.1")) {}
};

KORImplementClass(KORVisGPFeature, Implementation, KORFeature, GeometryVisualizationTests)

KORExtensionAdapter* KORVisGPMakeVisProperties(KORBaseUnknown* iObject)
{
  return new KORExtIVisProperties(iObject);
}

const bool KORVisGPRegistered = [] {
  KORDictionary::Instance().AddLateTypeExtension("KORVisGPFeature", KORIVisProperties::MetaObject(),
                                                 &KORVisGPMakeVisProperties);
  return true;
}();

// An object that serves no KORIProperty.
class KORVisGPPlainObject : public KORBaseUnknown
{
};

std::vector<unsigned char> KORVisGPStored(KORFeature* iFeature, const char* iName)
{
  CORBAAny value;
  _SEQUENCE_octet octets;
  if (FAILED(iFeature->GetProperty(iName, value)) || !value.Get(octets))
    return {};
  return std::vector<unsigned char>(octets.get_buffer(), octets.get_buffer() + octets.length());
}

// The older attribute: red, line type 4, thickness 6, hidden, not pickable.
KORLineicGraphicAttribut KORVisGPOldAttribute()
{
  KORLineicGraphicAttribut attribute;
  attribute.SetColor(255, 0, 0);
  attribute.SetLineType(4);
  attribute.SetThickness(6);
  attribute.SetShowMode(KORNoShow);
  attribute.SetPickMode(KORNoPick);
  return attribute;
}

using KORVisGPOctets = std::vector<unsigned char>;
} // namespace

TEST(KORExtGraphicPropertiesTest, TheFirstSetterMovesTheOlderLineicAttributeIntoRecords)
{
  ASSERT_TRUE(KORVisGPRegistered);
  KORVisSettingsScope scope(KORVisSettingsScope::WithVADR4(1));
  auto* feature = new KORVisGPFeature;
  feature->SetProperty("LineicVisuAttr", CORBAAny(static_cast<long>(KORVisGPOldAttribute().GetValue())));
  auto* lineic = new KORExtILineicGraphicProperties(feature);
  lineic->SetColor(0, 255, 0);
  EXPECT_EQ(feature->ExistProperty("LineicVisuAttr"), 0);
  // The old line type and thickness beside the new colour; the old show and pick globally.
  EXPECT_EQ(KORVisGPStored(feature, "VPLine"), (KORVisGPOctets{0x80, 0x19, 0, 255, 0, 4, 6}));
  int r = 0, g = 0, b = 0;
  EXPECT_EQ(lineic->GetColor(r, g, b), 1);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(lineic->GetLineType(), 4);
  EXPECT_EQ(lineic->GetThickness(), 6);
  EXPECT_EQ(lineic->GetShowMode(), KORNoShow);
  EXPECT_EQ(lineic->GetPickMode(), KORNoPick);
  // A later instance finds the record: nothing left to move.
  auto* again = new KORExtILineicGraphicProperties(feature);
  EXPECT_EQ(again->MigrateToVisProperties(3), 1);
  again->Release();
  lineic->Release();

  // Without an older attribute: the colour alone; a colour read from the standard answers 0.
  auto* fresh = new KORVisGPFeature;
  auto* plainLineic = new KORExtILineicGraphicProperties(fresh);
  plainLineic->SetThickness(2);
  EXPECT_EQ(KORVisGPStored(fresh, "VPLine"), (KORVisGPOctets{0x80, 0x10, 2}));
  EXPECT_EQ(fresh->ExistProperty("VPGlobal"), 0);
  EXPECT_EQ(plainLineic->GetColor(r, g, b), 0);
  EXPECT_EQ(plainLineic->GetShowMode(), KORShow); // no global record: the older attribute's default
  plainLineic->Release();
  fresh->Release();

  // A migration that cannot be stored keeps the older attribute.
  auto* kept = new KORVisGPFeature;
  kept->SetProperty("LineicVisuAttr", CORBAAny(static_cast<long>(KORVisGPOldAttribute().GetValue())));
  auto* refused = new KORExtILineicGraphicProperties(kept);
  EXPECT_EQ(refused->MigrateToVisProperties(7), E_FAIL);
  EXPECT_EQ(kept->ExistProperty("LineicVisuAttr"), 1);
  refused->Release();
  kept->Release();
  feature->Release();
}

TEST(KORExtGraphicPropertiesTest, WithTheSwitchOffOnlyTheOlderAttributesChange)
{
  for (int vadr4 : {0, 1})
  {
    SCOPED_TRACE(vadr4);
    KORVisSettingsScope scope(KORVisSettingsScope::WithVADR4(vadr4));
    auto* feature = new KORVisGPFeature;
    auto* surfacic = new KORExtISurfacicGraphicProperties(feature);
    surfacic->SetIsoparsNumberInU(7);
    KORSurfacicGraphicAttribut expected;
    expected.SetIsoparsNumberInU(7);
    CORBAAny value;
    double stored = 0.0;
    ASSERT_EQ(feature->GetProperty("SurfacicVisuAttr", value), S_OK);
    EXPECT_TRUE(value.Get(stored) && stored == expected.GetValue());
    EXPECT_EQ(surfacic->GetIsoparsNumberInU(), 7);
    EXPECT_EQ(surfacic->GetVisualizationMode(), 1);
    auto* other = new KORVisGPFeature;
    auto* copy = new KORExtISurfacicGraphicProperties(other);
    copy->SetVisualizationMode(3);
    copy->SetIsoparsNumberInV(9);
    surfacic->SetValue(nullptr);
    KORISurfacicGraphicProperties_var source(copy);
    ASSERT_TRUE(source.GetPointer());
    surfacic->SetValue(source);
    EXPECT_EQ(std::vector<int>({surfacic->GetVisualizationMode(), surfacic->GetIsoparsNumberInU(),
                                surfacic->GetIsoparsNumberInV()}),
              std::vector<int>({3, 2, 9}));
    copy->Release();
    other->Release();
    surfacic->Release();

    // Lineic with the switch off: the default attribute with the thickness changed, no record.
    if (vadr4 == 0)
    {
      auto* lineic = new KORExtILineicGraphicProperties(feature);
      lineic->SetThickness(5);
      KORLineicGraphicAttribut attribute;
      attribute.SetThickness(5);
      long word = 0;
      ASSERT_EQ(feature->GetProperty("LineicVisuAttr", value), S_OK);
      EXPECT_TRUE(value.Get(word) && static_cast<uint32_t>(word) == attribute.GetValue());
      EXPECT_EQ(lineic->GetThickness(), 5);
      EXPECT_EQ(feature->ExistProperty("VPLine"), 0);
      lineic->Release();
    }
    feature->Release();
  }
  // Without KORIProperty nothing is stored and the defaults answer.
  auto* plain = new KORVisGPPlainObject;
  auto* lineic = new KORExtILineicGraphicProperties(plain);
  auto* surfacic = new KORExtISurfacicGraphicProperties(plain);
  plain->Release();
  lineic->SetLineType(9);
  surfacic->SetIsoparsNumberInU(9);
  EXPECT_EQ(lineic->GetLineType(), KORLineicGraphicAttribut().GetLineType());
  EXPECT_EQ(surfacic->GetIsoparsNumberInU(), 2);
  EXPECT_EQ(lineic->MigrateToVisProperties(3), 1);
  lineic->Release();
  surfacic->Release();
}

namespace
{
// The member of each kind, reached through one face: the first setter of colour, the older attribute
// words it moves, the record and the values it must keep.
struct KORVisGPKind
{
  const char* name;
  std::vector<const char*> attributeWords;
  const char* record;
  // Stores the older attribute (red, hidden, not pickable, and the kind's own values) on the object.
  std::function<void(KORFeature*)> storeOld;
  // Makes the member on the object, sets the colour (0, 255, 0) and answers what its getters read.
  std::function<std::vector<int>(KORFeature*)> setGreenAndRead;
  KORVisGPOctets record0;
  std::vector<int> read;
  long (*migrate)(KORFeature*, int);
};

template <class Member>
long KORVisGPMigrate(KORFeature* iFeature, int iGeometryType)
{
  auto* member = new Member(iFeature);
  const long result = member->MigrateToVisProperties(iGeometryType);
  member->Release();
  return result;
}

void KORVisGPWord(KORFeature* iFeature, const char* iName, uint32_t iWord)
{
  iFeature->SetProperty(iName, CORBAAny(static_cast<long>(iWord)));
}

// Reads colour, show and pick through the member's own interface, then the kind's values.
template <class Member>
std::vector<int> KORVisGPCommon(Member* iMember)
{
  int r = -1, g = -1, b = -1;
  const int answer = iMember->GetColor(r, g, b);
  return {answer, r, g, b, iMember->GetShowMode(), iMember->GetPickMode()};
}

std::vector<KORVisGPKind> KORVisGPKinds()
{
  std::vector<KORVisGPKind> kinds;
  kinds.push_back({"edge", {"EdgeVisuAttr"}, "VPEdge",
                   [](KORFeature* iFeature) {
                     KOREdgeGraphicAttribut old;
                     old.SetColor(255, 0, 0);
                     old.SetLineType(4);
                     old.SetThickness(6);
                     old.SetShowMode(KORNoShow);
                     old.SetPickMode(KORNoPick);
                     KORVisGPWord(iFeature, "EdgeVisuAttr", old.GetValue());
                   },
                   [](KORFeature* iFeature) {
                     auto* edge = new KORExtIEdgeGraphicProperties(iFeature);
                     edge->SetColor(0, 255, 0);
                     std::vector<int> read = KORVisGPCommon(edge);
                     read.push_back(edge->GetLineType());
                     read.push_back(edge->GetThickness());
                     edge->Release();
                     return read;
                   },
                   {0x80, 0x19, 0, 255, 0, 4, 6},
                   {1, 0, 255, 0, KORNoShow, KORNoPick, 4, 6},
                   &KORVisGPMigrate<KORExtIEdgeGraphicProperties>});
  kinds.push_back({"point", {"PointVisuAttr"}, "VPPoint",
                   [](KORFeature* iFeature) {
                     KORPointGraphicAttribut old;
                     old.SetColor(255, 0, 0);
                     old.SetPointType(5);
                     old.SetShowMode(KORNoShow);
                     old.SetPickMode(KORNoPick);
                     KORVisGPWord(iFeature, "PointVisuAttr", old.GetValue());
                   },
                   [](KORFeature* iFeature) {
                     auto* point = new KORExtIPointGraphicProperties(iFeature);
                     point->SetColor(0, 255, 0);
                     std::vector<int> read = KORVisGPCommon(point);
                     read.push_back(point->GetPointType());
                     point->Release();
                     return read;
                   },
                   {0x80, 0x05, 0, 255, 0, 5},
                   {1, 0, 255, 0, KORNoShow, KORNoPick, 5},
                   &KORVisGPMigrate<KORExtIPointGraphicProperties>});
  kinds.push_back({"mesh", {"MeshVisuAttr", "MeshVisuAttr1"}, "VPMesh",
                   [](KORFeature* iFeature) {
                     KORMeshGraphicAttribut old;
                     old.SetColor(255, 0, 0);
                     old.SetOpacity(100);
                     old.SetShowMode(KORNoShow);
                     old.SetPickMode(KORNoPick);
                     KORVisGPWord(iFeature, "MeshVisuAttr", static_cast<uint32_t>(old.GetDULLValue()));
                     KORVisGPWord(iFeature, "MeshVisuAttr1", static_cast<uint32_t>(old.GetDULLValue() >> 32));
                   },
                   [](KORFeature* iFeature) {
                     auto* mesh = new KORExtIMeshGraphicProperties(iFeature);
                     mesh->SetColor(0, 255, 0);
                     std::vector<int> read = KORVisGPCommon(mesh);
                     read.push_back(mesh->GetOpacity());
                     mesh->Release();
                     return read;
                   },
                   {0x80, 0x03, 0, 255, 0, 100},
                   {1, 0, 255, 0, KORNoShow, KORNoPick, 100},
                   &KORVisGPMigrate<KORExtIMeshGraphicProperties>});
  // The assembly keeps each inheritance flag: colour and thickness inherited, line type not; the new
  // colour given -1 clears the colour's flag (-1 read back), the others read back as kept.
  kinds.push_back({"assembly", {"AsmVisuAttr", "AsmVisuAttr1"}, "VPAsm",
                   [](KORFeature* iFeature) {
                     KORAsmGraphicAttribut old;
                     old.SetColor(255, 0, 0, 1);
                     old.SetOpacity(100, 0);
                     old.SetLineType(4, 0);
                     old.SetThickness(6, 1);
                     old.SetShowMode(KORNoShow);
                     old.SetPickMode(KORNoPick);
                     KORVisGPWord(iFeature, "AsmVisuAttr", static_cast<uint32_t>(old.GetDULLValue()));
                     KORVisGPWord(iFeature, "AsmVisuAttr1", static_cast<uint32_t>(old.GetDULLValue() >> 32));
                   },
                   [](KORFeature* iFeature) {
                     auto* assembly = new KORExtIAsmGraphicProperties(iFeature);
                     assembly->SetColor(0, 255, 0, -1);
                     std::vector<int> read = KORVisGPCommon(assembly);
                     int lineType = 0, thickness = 0;
                     read.push_back(assembly->GetOpacity());
                     read.push_back(assembly->GetLineType(lineType));
                     read.push_back(lineType);
                     read.push_back(assembly->GetThickness(thickness));
                     read.push_back(thickness);
                     assembly->Release();
                     return read;
                   },
                   {0x80, 0x3B, 0, 255, 0, 100, 4, 6, 0x10},
                   {-1, 0, 255, 0, KORNoShow, KORNoPick, 100, -1, 4, 1, 6},
                   &KORVisGPMigrate<KORExtIAsmGraphicProperties>});
  return kinds;
}
} // namespace

TEST(KORExtGraphicPropertiesTest, EachKindMovesItsOlderAttributeOnTheFirstSetter)
{
  KORVisSettingsScope scope(KORVisSettingsScope::WithVADR4(1));
  for (const KORVisGPKind& kind : KORVisGPKinds())
  {
    SCOPED_TRACE(kind.name);
    auto* feature = new KORVisGPFeature;
    kind.storeOld(feature);
    EXPECT_EQ(kind.setGreenAndRead(feature), kind.read);
    for (const char* word : kind.attributeWords)
      EXPECT_EQ(feature->ExistProperty(word), 0) << word;
    EXPECT_EQ(KORVisGPStored(feature, kind.record), kind.record0);
    // Hidden and not pickable, moved into the global record.
    EXPECT_EQ(KORVisGPStored(feature, "VPGlobal"), (KORVisGPOctets{0x80, 0x31, 0}));
    // Once moved, nothing is left to move.
    EXPECT_EQ(kind.migrate(feature, 2), 1);
    feature->Release();

    // A record that cannot be stored (a geometry type without a name) keeps the older attribute whole.
    auto* kept = new KORVisGPFeature;
    kind.storeOld(kept);
    EXPECT_EQ(kind.migrate(kept, 7), E_FAIL);
    for (const char* word : kind.attributeWords)
      EXPECT_EQ(kept->ExistProperty(word), 1) << word;
    kept->Release();
  }
}

namespace
{
long KORVisGPLong(KORFeature* iFeature, const char* iName)
{
  CORBAAny value;
  long word = -1;
  if (FAILED(iFeature->GetProperty(iName, value)) || !value.Get(word))
    return -1;
  return word;
}
} // namespace

TEST(KORExtGraphicPropertiesTest, WithTheSwitchOffEachKindChangesOnlyItsOlderAttribute)
{
  KORVisSettingsScope scope(KORVisSettingsScope::WithVADR4(0));
  auto* feature = new KORVisGPFeature;
  auto* edge = new KORExtIEdgeGraphicProperties(feature);
  auto* mesh = new KORExtIMeshGraphicProperties(feature);
  auto* point = new KORExtIPointGraphicProperties(feature);
  auto* assembly = new KORExtIAsmGraphicProperties(feature);

  // Nothing stored: every use reloads, so an attribute stored meanwhile is read at once.
  EXPECT_EQ(edge->GetThickness(), 1);
  EXPECT_EQ(mesh->GetOpacity(), 255);
  KOREdgeGraphicAttribut edgeStored;
  edgeStored.SetThickness(9);
  KORVisGPWord(feature, "EdgeVisuAttr", edgeStored.GetValue());
  KORMeshGraphicAttribut meshStored;
  meshStored.SetOpacity(40);
  KORVisGPWord(feature, "MeshVisuAttr", static_cast<uint32_t>(meshStored.GetDULLValue()));
  KORVisGPWord(feature, "MeshVisuAttr1", static_cast<uint32_t>(meshStored.GetDULLValue() >> 32));
  EXPECT_EQ(edge->GetThickness(), 9);
  EXPECT_EQ(mesh->GetOpacity(), 40);

  // A setter changes the attribute it finds (the default when none) and stores it.
  edge->SetLineType(3);
  edgeStored.SetLineType(3);
  EXPECT_EQ(static_cast<uint32_t>(KORVisGPLong(feature, "EdgeVisuAttr")), edgeStored.GetValue());
  point->SetPointType(7);
  KORPointGraphicAttribut pointExpected;
  pointExpected.SetPointType(7);
  EXPECT_EQ(static_cast<uint32_t>(KORVisGPLong(feature, "PointVisuAttr")), pointExpected.GetValue());
  EXPECT_EQ(point->GetPointType(), 7);
  assembly->SetThickness(5, -1);
  assembly->SetLineType(2, 0);
  KORAsmGraphicAttribut asmExpected;
  asmExpected.SetThickness(5, 0);
  asmExpected.SetLineType(2, 1);
  const uint64_t asmValue = asmExpected.GetDULLValue();
  EXPECT_EQ(static_cast<uint32_t>(KORVisGPLong(feature, "AsmVisuAttr")), static_cast<uint32_t>(asmValue));
  EXPECT_EQ(static_cast<uint32_t>(KORVisGPLong(feature, "AsmVisuAttr1")), static_cast<uint32_t>(asmValue >> 32));
  int value = 0;
  EXPECT_EQ(assembly->GetThickness(value), -1);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(assembly->GetLineType(value), 1);
  EXPECT_EQ(value, 2);
  assembly->ResetLineType();
  EXPECT_EQ(assembly->GetLineType(value), -1);
  EXPECT_EQ(value, 1);
  mesh->SetColor(1, 2, 3);
  int r = 0, g = 0, b = 0;
  EXPECT_EQ(mesh->GetColor(r, g, b), 1);
  EXPECT_EQ((std::vector<int>{r, g, b, mesh->GetOpacity()}), (std::vector<int>{1, 2, 3, 40}));
  for (const char* record : {"VPEdge", "VPMesh", "VPPoint", "VPAsm", "VPGlobal"})
    EXPECT_EQ(feature->ExistProperty(record), 0) << record;
  for (KORBaseUnknown* member : std::vector<KORBaseUnknown*>{edge, mesh, point, assembly})
    member->Release();
  feature->Release();

  // A mesh attribute missing its second word keeps the default's: opaque.
  auto* halfMesh = new KORVisGPFeature;
  KORVisGPWord(halfMesh, "MeshVisuAttr", static_cast<uint32_t>(meshStored.GetDULLValue()));
  auto* half = new KORExtIMeshGraphicProperties(halfMesh);
  EXPECT_EQ(half->GetOpacity(), 255);
  half->Release();
  halfMesh->Release();

  // Without KORIProperty nothing is stored, the defaults answer and there is nothing to move.
  auto* plain = new KORVisGPPlainObject;
  auto* blindEdge = new KORExtIEdgeGraphicProperties(plain);
  auto* blindAssembly = new KORExtIAsmGraphicProperties(plain);
  plain->Release();
  blindEdge->SetThickness(8);
  blindAssembly->SetColor(9, 9, 9, 0);
  EXPECT_EQ(blindEdge->GetThickness(), 1);
  EXPECT_EQ(blindAssembly->GetColor(r, g, b), 0);
  EXPECT_EQ(blindEdge->MigrateToVisProperties(2), 1);
  EXPECT_EQ(blindAssembly->MigrateToVisProperties(5), 1);
  blindEdge->Release();
  blindAssembly->Release();
}

TEST(KORExtGraphicPropertiesTest, SwitchOnWithoutAnOlderAttributeStoresOnlyWhatIsSet)
{
  KORVisSettingsScope scope(KORVisSettingsScope::WithVADR4(1));
  auto* feature = new KORVisGPFeature;
  auto* assembly = new KORExtIAsmGraphicProperties(feature);
  // -1 clears the flag, any other value sets it; each setter keeps the other flags.
  assembly->SetLineType(7, 0);
  assembly->SetColor(10, 20, 30, -1);
  assembly->SetOpacity(90);
  EXPECT_EQ(KORVisGPStored(feature, "VPAsm"), (KORVisGPOctets{0x80, 0x2B, 10, 20, 30, 90, 7, 0x08}));
  int r = 0, g = 0, b = 0, lineType = 0, thickness = 0;
  EXPECT_EQ(assembly->GetColor(r, g, b), -1);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(assembly->GetLineType(lineType), 1);
  EXPECT_EQ(lineType, 7);
  EXPECT_EQ(assembly->GetOpacity(), 90);
  assembly->ResetColor();
  EXPECT_EQ(KORVisGPStored(feature, "VPAsm"), (KORVisGPOctets{0x80, 0x2A, 90, 7, 0x08}));
  // The thickness was never set: the standard one answers, its flag clear.
  EXPECT_EQ(assembly->GetThickness(thickness), -1);
  EXPECT_EQ(feature->ExistProperty("VPGlobal"), 0);
  assembly->Release();

  // A copy between assemblies carries the values and their flags.
  auto* other = new KORVisGPFeature;
  auto* copy = new KORExtIAsmGraphicProperties(other);
  KORIAsmGraphicProperties_var source(assembly = new KORExtIAsmGraphicProperties(feature));
  copy->SetValue(source);
  EXPECT_EQ(copy->GetLineType(lineType), 1);
  EXPECT_EQ(lineType, 7);
  EXPECT_EQ(copy->GetOpacity(), 90);
  EXPECT_EQ(copy->IsAssociatedToShape(), 1);
  copy->Release();
  assembly->Release();
  other->Release();

  // Point and mesh: the colour alone.
  auto* point = new KORExtIPointGraphicProperties(feature);
  point->SetColor(4, 5, 6);
  EXPECT_EQ(KORVisGPStored(feature, "VPPoint"), (KORVisGPOctets{0x80, 0x01, 4, 5, 6}));
  EXPECT_EQ(point->MigrateToVisProperties(4), 1);
  point->Release();
  feature->Release();
}

TEST(KORExtGraphicPropertiesTest, CutOrAlteredRecordsReadAsTheStandardOrASoundColour)
{
  KORVisSettingsScope scope(KORVisSettingsScope::WithVADR4(1));
  const KORVisGPOctets lists[] = {{0x80, 0x01, 11, 22, 33}, {0x00, 0x02, 0x01, 11, 22, 33, 0x10, 5}};
  const auto readColor = [](const KORVisGPOctets& iOctets, std::vector<int>& oColor) {
    auto* feature = new KORVisGPFeature;
    const _SEQUENCE_octet octets(static_cast<unsigned long>(iOctets.size()), iOctets.data());
    feature->SetProperty("VPEdge", CORBAAny(octets));
    auto* edge = new KORExtIEdgeGraphicProperties(feature);
    int r = -1, g = -1, b = -1;
    const int answer = edge->GetColor(r, g, b);
    oColor = {r, g, b};
    edge->Release();
    feature->Release();
    return answer;
  };
  for (const KORVisGPOctets& list : lists)
  {
    std::vector<int> color;
    EXPECT_EQ(readColor(list, color), 1);
    EXPECT_EQ(color, (std::vector<int>{11, 22, 33}));
    for (std::size_t length = 1; length < list.size(); ++length)
    {
      EXPECT_EQ(readColor(KORVisGPOctets(list.begin(), list.begin() + length), color), 0) << length;
    }
    for (std::size_t at = 0; at < list.size(); ++at)
      for (int bit = 0; bit < 8; ++bit)
      {
        KORVisGPOctets altered = list;
        altered[at] = static_cast<unsigned char>(altered[at] ^ (1u << bit));
        const int answer = readColor(altered, color);
        // Read as set only when the list reads soundly: then the colour is record 0's.
        KORVisPropertyRecords::List records;
        const _SEQUENCE_octet octets(static_cast<unsigned long>(altered.size()), altered.data());
        unsigned int rr = 0, gg = 0, bb = 0;
        const bool sound = KORVisPropertyRecords::Decode(octets, 2, records) == S_OK && !records.empty() &&
                           records[0].GetColor(rr, gg, bb);
        EXPECT_EQ(answer, sound ? 1 : 0) << at << " " << bit;
        if (sound)
        {
          EXPECT_EQ(color, (std::vector<int>{int(rr), int(gg), int(bb)})) << at << " " << bit;
        }
      }
  }
}

TEST(KORExtGraphicPropertiesTest, AnAttributeMovedIntoRecordsIsNotReadFromMemoryAfterwards)
{
  auto* feature = new KORVisGPFeature;
  KOREdgeGraphicAttribut old;
  old.SetThickness(6);
  KORVisGPWord(feature, "EdgeVisuAttr", old.GetValue());
  auto* edge = new KORExtIEdgeGraphicProperties(feature);
  {
    KORVisSettingsScope on(KORVisSettingsScope::WithVADR4(1));
    EXPECT_EQ(edge->GetThickness(), 6); // no record yet: the older attribute, now in memory
    edge->SetLineType(2);               // moves it
    EXPECT_EQ(feature->ExistProperty("EdgeVisuAttr"), 0);
    EXPECT_EQ(edge->GetThickness(), 6);
  }
  // With the switch off the object carries no older attribute any more: the default answers.
  KORVisSettingsScope off(KORVisSettingsScope::WithVADR4(0));
  EXPECT_EQ(edge->GetThickness(), 1);
  edge->Release();
  feature->Release();
}
