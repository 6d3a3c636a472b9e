#include "KORExtILineicGraphicProperties.h"
#include "KORExtISurfacicGraphicProperties.h"
#include "KORExtIVisProperties.h"

#include "KORDictionary.h"
#include "KORFeature.h"
#include "KORIProperty.h"
#include "KORISurfacicGraphicProperties.h"
#include "KORIVisProperties.h"
#include "KORLineicGraphicAttribut.h"
#include "KORSurfacicGraphicAttribut.h"
#include "KORVisSettingsScope.h"
#include "_SEQUENCE_octet.h"

#include <gtest/gtest.h>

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
