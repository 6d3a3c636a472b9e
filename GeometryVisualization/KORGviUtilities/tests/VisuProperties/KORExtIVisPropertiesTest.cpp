#include "KORExtIVisProperties.h"

#include "KORExtIModelEvents.h"
#include "KORFeature.h"
#include "KORGraphicAttributeSet.h"
#include "KORIProperty.h"
#include "KORISelectShow.h"
#include "KORModifyLayer.h"
#include "KORModifyShowAttribut.h"
#include "KORModifyVisProperties.h"
#include "KORPathElement.h"
#include "KORTrace.h"
#include "KORVisSettingsScope.h"
#include "KORVisualization.h"
#include "TIE_KORIModelEvents.h"
#include "TIE_KORISelectShow.h"
#include "_SEQUENCE_octet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// An object that serves no KORIProperty.
class KORVisExtPlainObject : public KORBaseUnknown
{
};

// A path element that owns the global properties when told to.
class KORVisExtSelectShow : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KORVisExtSelectShow(int iOwns) : owns(iOwns) {}
  int IsShowOwner(KORPathElement&) { return owns; }
  int owns;
};

KORImplementClass(KORVisExtSelectShow, Implementation, KORBaseUnknown, GeometryVisualizationTests)
KORImplementTIE(KORISelectShow, KORVisExtSelectShow)

// The model events of a path, as a viewer's path carries them.
class KORVisExtEvents : public KORExtIModelEvents
{
  KORDeclareClass
};

KORImplementClass(KORVisExtEvents, CodeExtension, KORExtIModelEvents, GeometryVisualizationTests)
KORImplementTIE(KORIModelEvents, KORVisExtEvents)

// Releases what a test made, however it ends.
struct KORVisExtHeld
{
  KORBaseUnknown* object;
  ~KORVisExtHeld() { object->Release(); }
};

// The extension of a curve feature: every path names line record 0.
class KORVisExtCurveProperties : public KORExtIVisProperties
{
  KORDeclareClass

public:
  using KORExtIVisProperties::KORExtIVisProperties;
  long GetSubTypeFromPath(KORPathElement& iPath, KORVisPropertyType iType, int& oGeometryType,
                          unsigned int& oNumber) override
  {
    if (iType == KORVPLayer || iType == KORVPShow || iType == KORVPPick)
      return KORExtIVisProperties::GetSubTypeFromPath(iPath, iType, oGeometryType, oNumber);
    oGeometryType = 3;
    oNumber = 0;
    return S_OK;
  }
  long IsGeomTypeDefined(int& ioGeometryType) override
  {
    return ioGeometryType >= 0 && ioGeometryType <= 5 ? S_OK : E_FAIL;
  }
};

KORImplementClass(KORVisExtCurveProperties, CodeExtension, KORExtIVisProperties, GeometryVisualizationTests)

// Standard properties that no stored value repeats.
KORVisSettings KORVisExtStandard()
{
  KORVisSettings settings;
  settings.red = 10;
  settings.green = 20;
  settings.blue = 30;
  settings.opacity = 200;
  settings.symbol = 4;
  settings.lineType = 2;
  settings.weight = 3;
  settings.layer = 7;
  return settings;
}

// A feature, its extension and the standard properties above, for one test.
struct KORVisExtFixture
{
  KORVisSettingsScope scope{KORVisExtStandard()};
  KORFeature* feature = new KORFeature(KORUnicodeString("Curve"), KORUnicodeString("Curve.1"));
  KORVisExtCurveProperties* extension = new KORVisExtCurveProperties(feature);

  KORVisExtFixture() { feature->Release(); } // the extension holds it
  ~KORVisExtFixture() { extension->Release(); }

  // The stored octets of a property, empty when absent.
  std::vector<unsigned char> Stored(const char* iName) const
  {
    CORBAAny value;
    _SEQUENCE_octet octets;
    if (FAILED(feature->GetProperty(iName, value)) || !value.Get(octets))
      return {};
    return std::vector<unsigned char>(octets.get_buffer(), octets.get_buffer() + octets.length());
  }
};

using KORVisOctetList = std::vector<unsigned char>;
} // namespace

TEST(KORExtIVisPropertiesTest, ReadsAnswerTheStandardPropertiesUntilRecordsAreStored)
{
  KORVisExtFixture fixture;
  KORExtIVisProperties& properties = *fixture.extension;
  KORVisPropertiesValues values;
  unsigned int r = 0, g = 0, b = 0, value = 0;
  EXPECT_EQ(properties.GetPropertiesAtt(values, KORVPColor, 3, 0, 0), S_AUTOMATIC);
  EXPECT_TRUE(values.GetColor(r, g, b) && r == 10 && g == 20 && b == 30);
  EXPECT_EQ(fixture.feature->ExistProperty("VPLine"), 0);
  EXPECT_EQ(properties.GetPropertyNumber(3), 0u);

  KORVisPropertiesValues red;
  red.SetColor(255, 0, 1);
  ASSERT_EQ(properties.SetPropertiesAtt(red, KORVPColor, 3, 0, 0), S_OK);
  EXPECT_EQ(fixture.Stored("VPLine"), (KORVisOctetList{0x80, 0x01, 255, 0, 1}));
  KORVisPropertiesValues read;
  EXPECT_EQ(properties.GetPropertiesAtt(read, KORVPColor, 3, 0, 0), S_OK);
  EXPECT_TRUE(read.GetColor(r, g, b) && r == 255 && g == 0 && b == 1);
  EXPECT_EQ(properties.GetPropertiesAtt(read, KORVPOpacity, 3, 0, 0), S_AUTOMATIC);
  EXPECT_TRUE(read.GetOpacity(value) && value == 200);

  // Number 1 appends a second record: the list now has its count.
  KORVisPropertiesValues faint;
  faint.SetOpacity(60);
  ASSERT_EQ(properties.SetPropertiesAtt(faint, KORVPOpacity, 3, 1, 0), S_OK);
  EXPECT_EQ(fixture.Stored("VPLine"), (KORVisOctetList{0x00, 0x02, 0x01, 255, 0, 1, 0x02, 60}));
  EXPECT_EQ(properties.GetPropertyNumber(3), 2u);
  KORVisPropertiesValues all;
  EXPECT_EQ(properties.GetPropertiesAtt(all, KORVPAll, 3, 1, 0), S_AUTOMATIC);
  EXPECT_TRUE(all.GetOpacity(value) && value == 60);
  EXPECT_TRUE(all.GetColor(r, g, b) && r == 10);
  EXPECT_TRUE(all.GetWidth(value) && value == 3);

  // "All" stores colour to inheritance; show, pick and layer stay out of the record.
  KORVisPropertiesValues every;
  every.SetColor(1, 2, 3);
  every.SetOpacity(4);
  every.SetSymbol(5);
  every.SetLineType(6);
  every.SetWidth(7);
  every.SetInheritance(KORVPColor, 1);
  every.SetShow(KORNoShowAttr);
  every.SetPick(0);
  every.SetLayer(9);
  ASSERT_EQ(properties.SetPropertiesAtt(every, KORVPAll, 3, 0, 0), S_OK);
  EXPECT_EQ(fixture.Stored("VPLine"),
            (KORVisOctetList{0x00, 0x02, 0x3F, 1, 2, 3, 4, 5, 6, 7, 0x01, 0x02, 60}));
  EXPECT_EQ(properties.GetPropertiesAtt(all, KORVPAll, 3, 0, 0), S_OK);
  EXPECT_EQ(fixture.feature->ExistProperty("VPGlobal"), 0);

  // A reset where nothing is stored keeps one empty record; a reset clears only its property.
  ASSERT_EQ(properties.ResetPropertiesAtt(KORVPColor, 2, 0, 0), S_OK);
  EXPECT_EQ(fixture.Stored("VPEdge"), (KORVisOctetList{0x80, 0x00}));
  ASSERT_EQ(properties.ResetPropertiesAtt(KORVPWidth, 3, 0, 0), S_OK);
  EXPECT_EQ(fixture.Stored("VPLine"), (KORVisOctetList{0x00, 0x02, 0x2F, 1, 2, 3, 4, 5, 6, 0x01, 0x02, 60}));
}

TEST(KORExtIVisPropertiesTest, BadTypesNumbersAndObjectsAnswerFailureWithNothingWritten)
{
  KORVisExtFixture fixture;
  KORExtIVisProperties& properties = *fixture.extension;
  KORVisPropertiesValues colour;
  colour.SetColor(1, 2, 3);
  ASSERT_EQ(properties.SetPropertiesAtt(colour, KORVPColor, 3, 0, 0), S_OK);
  const KORVisOctetList stored = fixture.Stored("VPLine");
  KORPathElement path;
  path.AddChildElement(fixture.feature);

  const auto badType = [](int iType) { return static_cast<KORVisPropertyType>(iType); };
  for (int type : {10, -1, 255})
  {
    SCOPED_TRACE(type);
    KORVisPropertiesValues values;
    values.SetColor(9, 9, 9);
    const KORVisPropertiesValues given = values;
    EXPECT_EQ(properties.SetPropertiesAtt(values, badType(type), 3, 0, 0), E_FAIL);
    EXPECT_EQ(properties.SetPropertiesAtt(values, badType(type), 4, 0, 0), E_FAIL);
    EXPECT_EQ(properties.ResetPropertiesAtt(badType(type), 3, 0, 0), E_FAIL);
    EXPECT_EQ(properties.ResetPropertiesAtt(badType(type), 2, 0, 0), E_FAIL);
    EXPECT_EQ(properties.GetPropertiesAtt(values, badType(type), 3, 0, 0), E_FAIL);
    EXPECT_EQ(properties.GetStandardProperties(values, badType(type), 3), E_FAIL);
    EXPECT_EQ(properties.SetProperties(values, badType(type), path, 0), E_FAIL);
    EXPECT_EQ(properties.ResetProperties(badType(type), path, 0), E_FAIL);
    EXPECT_EQ(properties.GetProperties(values, badType(type), path), E_FAIL);
    EXPECT_EQ(values, given);
  }
  // A number past the one that appends.
  EXPECT_EQ(properties.SetPropertiesAtt(colour, KORVPColor, 3, 2, 0), E_FAIL);
  EXPECT_EQ(properties.ResetPropertiesAtt(KORVPColor, 3, 5, 0), E_FAIL);
  EXPECT_EQ(properties.SetPropertiesAtt(colour, KORVPColor, 2, 1, 0), E_FAIL);
  // A geometry type without a name.
  EXPECT_EQ(properties.SetPropertiesAtt(colour, KORVPColor, 6, 0, 0), E_FAIL);
  EXPECT_EQ(fixture.Stored("VPLine"), stored);
  EXPECT_EQ(fixture.feature->ExistProperty("VPEdge") + fixture.feature->ExistProperty("VPPoint"), 0);
  EXPECT_EQ(properties.GetPropertyNumber(6), 0u);

  // An object without KORIProperty stores nothing and reads the standard properties.
  auto* plain = new KORVisExtPlainObject;
  auto* blind = new KORExtIVisProperties(plain);
  plain->Release();
  EXPECT_EQ(blind->SetPropertiesAtt(colour, KORVPColor, 3, 0, 0), E_FAIL);
  EXPECT_EQ(blind->ResetPropertiesAtt(KORVPColor, 3, 0, 0), E_FAIL);
  KORVisPropertiesValues values;
  unsigned int r = 0, g = 0, b = 0;
  EXPECT_EQ(blind->GetPropertiesAtt(values, KORVPColor, 3, 0, 0), S_AUTOMATIC);
  EXPECT_TRUE(values.GetColor(r, g, b) && r == 10);
  EXPECT_EQ(blind->GetPropertyNumber(3), 0u);
  blind->Release();
}

TEST(KORExtIVisPropertiesTest, GraphicAttributeSetsPackTheRecordOrTheStandardProperties)
{
  KORVisExtFixture fixture;
  KORExtIVisProperties& properties = *fixture.extension;
  const struct
  {
    int geometryType;
    KORVisPropertyType type;
    unsigned int value;
    int thickness;
    int lineType;
  } fields[] = {
    {4, KORVPSymbol, 20, 1, 0},   // a symbol beyond the field
    {4, KORVPSymbol, 9, 9, 0},    // points keep no line type
    {3, KORVPLineType, 70, 3, 1}, // a line type beyond the field; the standard width
    {3, KORVPLineType, 5, 3, 5},
    {2, KORVPWidth, 12, 12, 2},   // the standard line type
    {2, KORVPWidth, 16, 1, 2},
  };
  for (const auto& field : fields)
  {
    SCOPED_TRACE(field.value);
    KORVisPropertiesValues values;
    values.SetSymbol(field.value);
    values.SetLineType(field.value);
    values.SetWidth(field.value);
    fixture.feature->RemoveProperty("VPLine");
    fixture.feature->RemoveProperty("VPEdge");
    ASSERT_EQ(properties.SetPropertiesAtt(values, field.type, field.geometryType, 0, 0), S_OK);
    // Bit 0 set, bit 3 clear: opposite to the standard show and pick; a record without them keeps them.
    KORGraphicAttributeSet set(KORGraphicAttributeSet::DefaultWord0 | 0x1u, 0xFFu);
    EXPECT_EQ(properties.GetGraphicAttributSet(set, field.geometryType, 0), S_AUTOMATIC);
    EXPECT_EQ(set.GetThickness(), field.thickness);
    EXPECT_EQ(set.GetLineType(), field.lineType);
    EXPECT_EQ(set.GetWord(0) & 0x9u, 0x1u);
  }

  // Colour and opacity: every flag set, the colour opaque, then the usual alpha of a transparent one.
  KORVisPropertiesValues tint;
  tint.SetColor(0x12, 0x34, 0x56);
  tint.SetOpacity(128);
  ASSERT_EQ(properties.SetPropertiesAtt(tint, KORVPAll, 1, 0, 0), S_OK);
  KORGraphicAttributeSet mesh;
  mesh.SetPrimitiveKind(2);
  EXPECT_EQ(properties.GetGraphicAttributSet(mesh, 1, 0), S_AUTOMATIC);
  EXPECT_EQ(mesh.GetFlagByte(), 0xFF);
  EXPECT_EQ(mesh.GetWord(1), 0x123456B3u);
  EXPECT_TRUE(mesh.IsTransparent());
  EXPECT_EQ(mesh.GetPrimitiveKind(), 2);

  // Nothing stored: the standard properties, shown (bit 3) and pickable (bit 0 clear).
  KORGraphicAttributeSet standard(KORGraphicAttributeSet::DefaultWord0 | 0x1u, 0xFFu);
  EXPECT_EQ(properties.GetGraphicAttributSet(standard, 5, 0), S_AUTOMATIC);
  EXPECT_EQ(standard.GetWord(0) & 0x9u, 0x8u);
  EXPECT_EQ(standard.GetWord(1), 0x0A141EB3u); // standard opacity 200
  EXPECT_EQ(standard.GetThickness(), 3);
  EXPECT_EQ(standard.GetLineType(), 2);
  // A failing read leaves the set alone.
  KORGraphicAttributeSet kept;
  auto* plain = new KORVisExtPlainObject;
  auto* blind = new KORVisExtCurveProperties(plain);
  plain->Release();
  EXPECT_EQ(blind->GetGraphicAttributSet(kept, 9, 0), E_FAIL);
  EXPECT_EQ(kept, KORGraphicAttributeSet());
  blind->Release();
}

TEST(KORExtIVisPropertiesTest, PathOperationsRouteGlobalTypesToTheirOwnerAndNotifyThePath)
{
  KORVisExtFixture fixture;
  KORVisualization scene;
  KORExtIVisProperties& properties = *fixture.extension;
  auto* events = new KORVisExtEvents;
  auto* owner = new KORVisExtSelectShow(1);
  auto* refuser = new KORVisExtSelectShow(0);
  const KORVisExtHeld held[] = {{events}, {owner}, {refuser}};
  KORPathElement path;
  path.AddChildElement(fixture.feature);
  path.AddChildElement(events);
  KORPathElement owned = path;
  owned.AddChildElement(owner);
  KORPathElement refused = path;
  refused.AddChildElement(refuser);

  // Global types need an element that owns them: none, or one that refuses, stores nothing.
  KORVisPropertiesValues hidden;
  hidden.SetShow(KORNoShowAttr);
  EXPECT_EQ(properties.SetProperties(hidden, KORVPShow, path, 1), E_FAIL);
  EXPECT_EQ(properties.SetProperties(hidden, KORVPShow, refused, 1), E_FAIL);
  EXPECT_EQ(fixture.feature->ExistProperty("VPGlobal"), 0);
  EXPECT_TRUE(scene.GetDispatches().empty());

  // A show change: the show attribute, then the properties, one commit.
  ASSERT_EQ(properties.SetProperties(hidden, KORVPShow, owned, 1), S_OK);
  ASSERT_EQ(scene.GetDispatches().size(), 2u);
  ASSERT_STREQ(scene.GetDispatches()[0].notification->GetName(), "KORModifyShowAttribut");
  EXPECT_EQ(static_cast<const KORModifyShowAttribut&>(*scene.GetDispatches()[0].notification).GetShowAttribut(), 1);
  ASSERT_STREQ(scene.GetDispatches()[1].notification->GetName(), "KORModifyVisProperties");
  const auto& change = static_cast<const KORModifyVisProperties&>(*scene.GetDispatches()[1].notification);
  EXPECT_EQ(change.GetGeometryType(), 0);
  EXPECT_EQ(change.GetPropertyType(), KORVPShow);
  EXPECT_EQ(scene.GetCommitCount(), 1);
  KORVisPropertiesValues read;
  KORShowAttribut show = KORShowAttr;
  EXPECT_EQ(properties.GetProperties(read, KORVPShow, owned), S_OK);
  EXPECT_TRUE(read.GetShow(show) && show == KORNoShowAttr);

  // A layer change names the extension's class.
  KORVisPropertiesValues layer;
  layer.SetLayer(12);
  ASSERT_EQ(properties.SetProperties(layer, KORVPLayer, owned, 1), S_OK);
  ASSERT_EQ(scene.GetDispatches().size(), 3u);
  ASSERT_STREQ(scene.GetDispatches()[2].notification->GetName(), "KORModifyLayer");
  EXPECT_EQ(static_cast<const KORModifyLayer&>(*scene.GetDispatches()[2].notification).GetLayer(), 12);

  // A curve property goes to line record 0; "all" with values carrying nothing stores nothing.
  KORVisPropertiesValues nothing;
  EXPECT_EQ(properties.SetProperties(nothing, KORVPAll, owned, 0), E_FAIL);
  EXPECT_EQ(fixture.feature->ExistProperty("VPLine"), 0);
  KORVisPropertiesValues dashed;
  dashed.SetLineType(3);
  dashed.SetPick(0);
  ASSERT_EQ(properties.SetProperties(dashed, KORVPAll, owned, 0), S_OK);
  EXPECT_EQ(fixture.Stored("VPLine"), (KORVisOctetList{0x80, 0x08, 3}));
  EXPECT_EQ(scene.GetDispatches().size(), 3u); // not notified

  // "All" reads answer as soon as one read did; global ones come from the owner's record.
  KORVisPropertiesValues all;
  unsigned int value = 0;
  EXPECT_EQ(properties.GetProperties(all, KORVPAll, owned), S_OK);
  EXPECT_TRUE(all.GetLineType(value) && value == 3);
  EXPECT_TRUE(all.GetPick(value) && value == 0);
  EXPECT_TRUE(all.GetLayer(value) && value == 12);
  EXPECT_TRUE(all.GetWidth(value) && value == 3); // standard
  KORVisPropertiesValues withoutOwner;
  EXPECT_EQ(properties.GetProperties(withoutOwner, KORVPAll, path), S_OK);
  EXPECT_FALSE(withoutOwner.GetLayer(value));

  // Resetting everything empties the records it reaches.
  EXPECT_EQ(properties.ResetProperties(KORVPAll, owned, 0), S_OK);
  EXPECT_EQ(fixture.Stored("VPLine"), (KORVisOctetList{0x80, 0x00}));
  KORVisPropertiesValues global;
  EXPECT_EQ(properties.GetPropertiesAtt(global, KORVPPick, 0, 0, 0), S_AUTOMATIC); // pick 0 no longer stored
  EXPECT_TRUE(global.GetPick(value) && value == 1);
}

namespace
{
// The properties trace switched on for one scope.
struct KORVisExtTraceOn
{
  KORVisExtTraceOn() { KORExtIVisProperties::Trace().SetActive(1); }
  KORVisExtTraceOn(const KORVisExtTraceOn&) = delete;
  ~KORVisExtTraceOn() { KORExtIVisProperties::Trace().SetActive(0); }
};

// What a call wrote to stderr.
std::string KORVisExtStderrOf(const std::function<void()>& iCall)
{
  testing::internal::CaptureStderr();
  iCall();
  return testing::internal::GetCapturedStderr();
}

// The first lines of an operation's trace on the fixture's extension.
std::string KORVisExtHead(const KORExtIVisProperties* iObject, const char* iOperation, const char* iType)
{
  char text[256];
  std::snprintf(text, sizeof text, "\nKORExtIVisProperties::%s KORVisExtCurveProperties (%x), \t propertyType %s\n",
                iOperation, static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(iObject)), iType);
  return text;
}
} // namespace

// The trace is opened once, on stderr, off; switched on, each call writes its arguments, values and
// outcome in call order, nested calls within their caller's lines; off, nothing is written.
TEST(KORExtIVisPropertiesTest, TraceWritesEachCallsArgumentsValuesAndOutcome)
{
  KORVisExtFixture fixture;
  KORExtIVisProperties& properties = *fixture.extension;
  const KORTrace& trace = KORExtIVisProperties::Trace();
  EXPECT_STREQ(trace.GetName(), "VisuProperties");
  EXPECT_STREQ(trace.GetTitle(), "Visu Properties Traces");
  EXPECT_EQ(trace.IsActive(), 0);

  KORVisPropertiesValues red;
  red.SetColor(255, 0, 1);
  red.SetInheritance(KORVPLineType, 1);
  KORVisPropertiesValues read;
  const auto head = [&](const char* iOperation, const char* iType) {
    return KORVisExtHead(fixture.extension, iOperation, iType);
  };
  const struct
  {
    const char* name;
    std::function<long()> call;
    long result;
    std::string text;
  } rows[] = {
    {"set", [&] { return properties.SetPropertiesAtt(red, KORVPColor, 3, 0, 0); }, S_OK,
     head("SetPropertiesAtt", "KORVPColor") + "GeomType = 3 (VPLine) propertyNumber = 0 \n" +
       "Color R=255, G=0, B=1 \n" + "Color Inheritance = 0 \n" + "Opacity Inheritance = 0 \n" +
       "Line Type Inheritance = 1 \n" + "Width Inheritance = 0 \n" + "Result = S_OK \n"},
    {"reset", [&] { return properties.ResetPropertiesAtt(KORVPColor, 3, 0, 0); }, S_OK,
     head("ResetPropertiesAtt", "KORVPColor") + "GeomType = 3 (VPLine) propertyNumber = 0 \n" + "Result = S_OK \n"},
    {"standard get", [&] { return properties.GetPropertiesAtt(read, KORVPOpacity, 3, 0, 0); }, S_AUTOMATIC,
     head("GetPropertiesAtt", "KORVPOpacity") + "GeomType = 3 (VPLine) propertyNumber = 0 \n" +
       head("GetStandardPropertiesAtt", "KORVPOpacity") + "GeomType = 3 (VPLine) propertyNumber = 0 \n" +
       "Opacity = 200 \n" + "Result = S_AUTOMATIC \n" + "Opacity = 200 \n" + "Result = S_AUTOMATIC \n"},
    {"set of an undefined type", [&] { return properties.SetPropertiesAtt(red, KORVPColor, 7, 0, 0); }, E_FAIL,
     head("SetPropertiesAtt", "KORVPColor") + "GeomType undefined \n" + "Color R=255, G=0, B=1 \n" +
       "Color Inheritance = 0 \n" + "Opacity Inheritance = 0 \n" + "Line Type Inheritance = 1 \n" +
       "Width Inheritance = 0 \n" + "SetPropertiesAtt FAILED\n"},
    {"reset past the records", [&] { return properties.ResetPropertiesAtt(KORVPWidth, 3, 5, 0); }, E_FAIL,
     head("ResetPropertiesAtt", "KORVPWidth") + "GeomType = 3 (VPLine) propertyNumber = 5 \n" +
       "ResetPropertiesAtt FAILED\n"},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.name);
    long result = 0;
    std::string on;
    {
      KORVisExtTraceOn traced;
      on = KORVisExtStderrOf([&] { result = row.call(); });
    }
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(on, row.text);
    EXPECT_EQ(KORVisExtStderrOf([&] { result = row.call(); }), "");
    EXPECT_EQ(result, row.result);
  }
}

// Path calls name the path's elements; a global type names the owner it is routed to, and the
// notification the sender it found.
TEST(KORExtIVisPropertiesTest, TraceOfPathCallsNamesThePathOwnerAndSender)
{
  KORVisExtFixture fixture;
  KORVisualization scene;
  auto* events = new KORVisExtEvents;
  auto* owner = new KORVisExtSelectShow(1);
  const KORVisExtHeld held[] = {{events}, {owner}};
  KORPathElement path;
  path.AddChildElement(fixture.feature);
  path.AddChildElement(events);
  path.AddChildElement(owner);
  KORVisPropertiesValues hidden;
  hidden.SetShow(KORNoShowAttr);
  std::string out;
  {
    KORVisExtTraceOn traced;
    out = KORVisExtStderrOf([&] { ASSERT_EQ(fixture.extension->SetProperties(hidden, KORVPShow, path, 1), S_OK); });
  }
  // The owner of the global types is the modeled object the extension serves.
  char global[96];
  std::snprintf(global, sizeof global, "\033[32mType Global KORFeature (%x)\033[0m \n",
                static_cast<unsigned int>(
                  reinterpret_cast<std::uintptr_t>(static_cast<const KORBaseUnknown*>(fixture.feature))));
  const std::string expected[] = {KORVisExtHead(fixture.extension, "SetProperties", "KORVPShow"),
                                  "PathElement : /KORFeature/KORVisExtEvents/KORVisExtSelectShow\n",
                                  "Show = KORNoShowAttr \n",
                                  global,
                                  KORVisExtHead(fixture.extension, "SetPropertiesAtt", "KORVPShow"),
                                  "GeomType = 0 (VPGlobal) propertyNumber = 0 \n",
                                  "Show = KORNoShowAttr \n",
                                  "Result = S_OK \n",
                                  KORVisExtHead(fixture.extension, "GetPropertiesAtt", "KORVPShow"),
                                  "Result = S_OK \n",
                                  "\nKORExtIVisProperties::FindSender KORVisExtCurveProperties (",
                                  "Sender found : KORVisExtEvents (",
                                  "Result = S_OK \n"};
  std::size_t from = 0;
  for (const std::string& text : expected)
  {
    const std::size_t found = out.find(text, from);
    ASSERT_NE(found, std::string::npos) << text << "\nin\n" << out;
    from = found + text.size();
  }
  EXPECT_EQ(out.find("Sender", from), std::string::npos);
}
