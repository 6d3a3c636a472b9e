#include "KORElementGraphicProperties.h"

#include "KORDictionary.h"
#include "KORExtIModelEvents.h"
#include "KORIGraphicProperties.h"
#include "KORModify.h"
#include "KORPathElement.h"
#include "KORVisSettings.h"
#include "KORVisualization.h"
#include "TIE_KORIModelEvents.h"
#include "TIE_KORIAsmGraphicProperties.h"
#include "TIE_KORIEdgeGraphicProperties.h"
#include "TIE_KORILineicGraphicProperties.h"
#include "TIE_KORIMeshGraphicProperties.h"
#include "TIE_KORIPointGraphicProperties.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
// One kind of graphic properties of an element: answers a show mode and logs what it is told.
class KORVisEGKind : public KORBaseUnknown
{
public:
  KORVisEGKind(std::string iName, KORShowMode iShow, std::vector<std::string>* ioLog)
    : _name(std::move(iName)), _show(iShow), _log(ioLog)
  {
  }
  void SetColor(int, int, int) {}
  void SetColor(int, int, int, int) {}
  int GetColor(int&, int&, int&) { return 0; }
  void ResetColor() {}
  void SetOpacity(int) {}
  int GetOpacity() { return 0; }
  void SetLineType(int) {}
  void SetLineType(int, int) {}
  int GetLineType() { return 0; }
  int GetLineType(int&) { return 0; }
  void ResetLineType() {}
  void SetThickness(int) {}
  void SetThickness(int, int) {}
  int GetThickness() { return 0; }
  int GetThickness(int&) { return 0; }
  void ResetThickness() {}
  void SetPointType(int) {}
  int GetPointType() { return 0; }
  void SetShowMode(KORShowMode iMode) { _log->push_back(_name + " show " + std::to_string(iMode)); }
  KORShowMode GetShowMode() { return _show; }
  void SetPickMode(KORPickMode iMode) { _log->push_back(_name + " pick " + std::to_string(iMode)); }
  KORPickMode GetPickMode() { return KORPick; }
  void SetValue(KORIPointGraphicProperties*) {}
  void SetValue(KORILineicGraphicProperties*) {}
  void SetValue(KORIEdgeGraphicProperties*) {}
  void SetValue(KORIMeshGraphicProperties*) {}
  void SetValue(KORIAsmGraphicProperties*) {}
  int IsAssociatedToShape() { return 1; }

private:
  std::string _name;
  KORShowMode _show;
  std::vector<std::string>* _log;
};

#define KORVisEGKindClass(Name, Itf)                                                                            \
  class Name : public KORVisEGKind                                                                              \
  {                                                                                                             \
    KORDeclareClass                                                                                             \
  public:                                                                                                       \
    using KORVisEGKind::KORVisEGKind;                                                                           \
  };                                                                                                            \
  KORImplementClass(Name, Implementation, KORBaseUnknown, GeometryVisualizationTests)                          \
  KORImplementTIE(Itf, Name)

KORVisEGKindClass(KORVisEGPoint, KORIPointGraphicProperties)
KORVisEGKindClass(KORVisEGLineic, KORILineicGraphicProperties)
KORVisEGKindClass(KORVisEGEdge, KORIEdgeGraphicProperties)
KORVisEGKindClass(KORVisEGMesh, KORIMeshGraphicProperties)
KORVisEGKindClass(KORVisEGAsm, KORIAsmGraphicProperties)

// The model events of an element.
class KORVisEGEvents : public KORExtIModelEvents
{
  KORDeclareClass
};

KORImplementClass(KORVisEGEvents, CodeExtension, KORExtIModelEvents, GeometryVisualizationTests)
KORImplementTIE(KORIModelEvents, KORVisEGEvents)

// Not served.
constexpr int KORVisEGNone = -1;

// A legacy element serving the kinds given (point, lineic, edge, mesh, assembly: each a show mode or
// KORVisEGNone) and its model events.
class KORVisEGElement : public KORBaseUnknown
{
public:
  explicit KORVisEGElement(std::array<int, 5> iShows)
  {
    for (int kind = 0; kind < 5; ++kind)
    {
      if (iShows[kind] == KORVisEGNone)
        continue;
      const auto show = static_cast<KORShowMode>(iShows[kind]);
      switch (kind)
      {
      case 0: _kinds[kind] = new KORVisEGPoint("point", show, &log); break;
      case 1: _kinds[kind] = new KORVisEGLineic("lineic", show, &log); break;
      case 2: _kinds[kind] = new KORVisEGEdge("edge", show, &log); break;
      case 3: _kinds[kind] = new KORVisEGMesh("mesh", show, &log); break;
      default: _kinds[kind] = new KORVisEGAsm("assembly", show, &log); break;
      }
    }
  }
  ~KORVisEGElement() override
  {
    for (KORBaseUnknown* kind : _kinds)
      if (kind)
        kind->Release();
    _events->Release();
  }
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    for (KORBaseUnknown* kind : _kinds)
      if (kind && SUCCEEDED(kind->QueryInterface(iIID, oPPV)))
        return S_OK;
    if (SUCCEEDED(_events->QueryInterface(iIID, oPPV)))
      return S_OK;
    return KORBaseUnknown::QueryInterface(iIID, oPPV);
  }
  using KORBaseUnknown::QueryInterface;

  std::vector<std::string> log;

private:
  std::array<KORBaseUnknown*, 5> _kinds{};
  KORVisEGEvents* _events = new KORVisEGEvents;
};

// The element and its extension, released however a test ends.
struct KORVisEGFixture
{
  explicit KORVisEGFixture(std::array<int, 5> iShows)
    : element(new KORVisEGElement(iShows)), properties(new KORElementGraphicProperties(element))
  {
  }
  ~KORVisEGFixture()
  {
    properties->Release();
    element->Release();
  }
  KORVisEGElement* element;
  KORElementGraphicProperties* properties;
};

constexpr int N = KORVisEGNone;
} // namespace

TEST(KORElementGraphicPropertiesTest, TheShowModeIsTheVoteOfTheKindsServed)
{
  struct Row
  {
    std::array<int, 5> shows; // point, lineic, edge, mesh, assembly
    KORShowMode expected;
  };
  const Row rows[] = {
    {{N, N, N, N, N}, KORShowUndefined}, // nothing served
    {{N, N, N, N, 2}, KORShowMixed},     // every vote 0
    {{N, 1, N, N, N}, KORShow},          {{N, 0, N, N, N}, KORNoShow},
    {{1, 0, N, N, N}, KORShowMixed},     {{N, 1, N, N, 2}, KORShow},
    {{N, N, N, 0, 2}, KORNoShow},        {{N, N, 3, N, N}, KORNoShow}, // any mode but 1 votes against
    {{1, 1, 1, 1, 1}, KORShow},          {{1, 1, 0, 1, N}, KORShowMixed},
    {{N, N, N, N, 0}, KORNoShow},        {{N, N, N, N, 3}, KORNoShow},
    {{N, N, N, 2, 1}, KORShowMixed},
  };
  for (const Row& row : rows)
  {
    KORVisEGFixture fixture(row.shows);
    EXPECT_EQ(fixture.properties->GetShowMode(), row.expected)
      << row.shows[0] << row.shows[1] << row.shows[2] << row.shows[3] << row.shows[4];
  }
}

TEST(KORElementGraphicPropertiesTest, ShowAndPickModesReachTheAssemblyAloneOrEachKindInOrder)
{
  KORVisualization scene;
  {
    KORVisEGFixture all({1, 1, 1, 1, N});
    all.properties->SetShowMode(KORNoShow);
    all.properties->SetPickMode(KORNoPick);
    EXPECT_EQ(all.element->log, (std::vector<std::string>{"point show 0", "lineic show 0", "edge show 0", "mesh show 0",
                                                          "point pick 0", "lineic pick 0", "edge pick 0",
                                                          "mesh pick 0"}));
    EXPECT_EQ(all.properties->GetPickMode(), KORNoPick);
  }
  {
    KORVisEGFixture assembly({N, 1, N, 1, 1});
    assembly.properties->SetShowMode(KORShow);
    assembly.properties->SetPickMode(KORNoPick);
    EXPECT_EQ(assembly.element->log, (std::vector<std::string>{"assembly show 1", "assembly pick 0"}));
  }
  {
    KORVisEGFixture none({N, N, N, N, N});
    none.properties->SetShowMode(KORNoShow);
    EXPECT_TRUE(none.element->log.empty());
    EXPECT_EQ(none.properties->GetShowMode(), KORShowUndefined);
  }
  // Neither mode is a change of the model attribute: nothing is notified.
  EXPECT_TRUE(scene.GetDispatches().empty());
}

TEST(KORElementGraphicPropertiesTest, TheGeometryTypeOfAPropertyFollowsTheKindsServed)
{
  constexpr int P = 1, L = 2, E = 4, M = 8, A = 16; // kinds served
  constexpr int untouched = 99;
  struct Row
  {
    int kinds;
    int type;
    long result;
    int geometryType;
  };
  const Row rows[] = {
    {A | M | E | L | P, KORVPColor, S_OK, 5}, {M | E | L | P, KORVPColor, S_OK, 1}, {E | L | P, KORVPColor, S_OK, 2},
    {L | P, KORVPColor, S_OK, 3},             {P, KORVPColor, S_OK, 4},             {0, KORVPColor, E_FAIL, untouched},
    {M | A, KORVPOpacity, S_OK, 1},           {L | A, KORVPOpacity, E_FAIL, untouched},
    {P | M, KORVPSymbol, S_OK, 4},            {M, KORVPSymbol, E_FAIL, untouched},
    {M, KORVPLineType, S_OK, 2},              {E | L, KORVPLineType, S_OK, 2},       {L | M, KORVPWidth, S_OK, 3},
    {A, KORVPWidth, S_OK, 2},                 {P, KORVPLineType, E_FAIL, untouched},
    {A | M, KORVPInheritance, S_OK, 5},       {M, KORVPInheritance, E_FAIL, untouched},
    {0, KORVPPick, S_OK, 0},                  {P, KORVPPick, S_OK, 4},              {A | P, KORVPPick, S_OK, 5},
    {L, KORVPShow, S_OK, untouched},          {L, KORVPLayer, S_OK, untouched},     {L, KORVPAll, S_OK, untouched},
    {L, 12, E_FAIL, untouched},               {L, -1, E_FAIL, untouched},
  };
  for (const Row& row : rows)
  {
    const auto show = [&row](int iKind) { return (row.kinds & iKind) ? 1 : N; };
    KORVisEGFixture fixture({show(P), show(L), show(E), show(M), show(A)});
    KORPathElement path;
    int geometryType = untouched;
    unsigned int number = 7;
    EXPECT_EQ(fixture.properties->GetSubTypeFromPath(path, static_cast<KORVisPropertyType>(row.type), geometryType,
                                                     number),
              row.result)
      << row.kinds << " " << row.type;
    EXPECT_EQ(geometryType, row.geometryType) << row.kinds << " " << row.type;
  }
  // A path operation for a type no kind takes answers that failure.
  KORVisEGFixture bare({N, N, N, N, N});
  KORPathElement path;
  KORVisPropertiesValues values;
  values.SetColor(1, 2, 3);
  EXPECT_EQ(bare.properties->SetProperties(values, KORVPColor, path, 0), E_FAIL);
  EXPECT_EQ(bare.properties->GetProperties(values, KORVPColor, path), E_FAIL);
  // Read through the lineic kind with nothing stored: the standard colour of lines.
  KORVisEGFixture lineic({N, 1, N, N, N});
  KORVisPropertiesValues read;
  unsigned int red = 0, green = 0, blue = 0, r = 1, g = 1, b = 1;
  ASSERT_EQ(KORGetColor(3, red, green, blue), 1);
  EXPECT_EQ(lineic.properties->GetProperties(read, KORVPColor, path), S_AUTOMATIC);
  ASSERT_EQ(read.GetColor(r, g, b), 1);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b}), (std::vector<unsigned int>{red, green, blue}));
}

TEST(KORElementGraphicPropertiesTest, ModelPropertiesLiveInTheExtensionAndNotifyTheElement)
{
  KORVisualization scene;
  KORVisEGFixture fixture({N, 1, N, N, N});
  KORElementGraphicProperties& properties = *fixture.properties;
  int r = 0, g = 0, b = 0;
  EXPECT_EQ(properties.GetColor(r, g, b), 0);
  properties.SetColor(10, 20, 30);
  properties.SetOpacity(128);
  properties.SetLineType(3);
  properties.SetThickness(4);
  properties.SetPointType(5);
  properties.SetVisualizationMode(2);
  properties.SetIsoparsNumberInU(6);
  properties.SetIsoparsNumberInV(7);
  EXPECT_EQ(properties.GetColor(r, g, b), 1);
  EXPECT_EQ((std::vector<int>{r, g, b, properties.GetOpacity(), properties.GetLineType(), properties.GetThickness(),
                              properties.GetPointType(), properties.GetVisualizationMode(),
                              properties.GetIsoparsNumberInU(), properties.GetIsoparsNumberInV()}),
            (std::vector<int>{10, 20, 30, 128, 3, 4, 5, 2, 6, 7}));
  properties.ResetColor();
  EXPECT_EQ(properties.GetColor(r, g, b), 0);
  // One change of the graphic properties per setter, of the element.
  ASSERT_EQ(scene.GetDispatches().size(), 9u);
  for (const auto& dispatched : scene.GetDispatches())
  {
    const KORModify* modify = dispatched.notification->AsModify();
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(modify->GetObject(), fixture.element);
    EXPECT_TRUE(modify->GetInterfaceIID() == IID_KORIGraphicProperties);
    EXPECT_EQ(modify->GetValue(), 1);
  }
  // A new extension starts from the defaults: nothing is kept on the element.
  KORElementGraphicProperties again(fixture.element);
  EXPECT_EQ(again.GetOpacity(), 255);
}

TEST(KORElementGraphicPropertiesTest, TheVisualisationInterfacesAreHeldByCopyAndRemovedByAddress)
{
  KORVisEGFixture fixture({N, N, N, N, N});
  KORElementGraphicProperties& properties = *fixture.properties;
  const GUID first = IID_KORIGraphicProperties;
  const GUID second = IID_KORIVisProperties;
  EXPECT_EQ(properties.GetVisuInterface(), nullptr);
  properties.AddVisuInterface(nullptr);
  properties.RemVisuInterface(&first);
  EXPECT_EQ(properties.GetVisuInterface(), nullptr);
  properties.AddVisuInterface(&first);
  properties.AddVisuInterface(&first);
  ASSERT_NE(properties.GetVisuInterface(), nullptr);
  EXPECT_EQ(properties.GetVisuInterface()->size(), 2u);
  // The identifier given is not one of the entries: nothing is removed.
  properties.RemVisuInterface(&first);
  ASSERT_EQ(properties.GetVisuInterface()->size(), 2u);
  EXPECT_TRUE((*properties.GetVisuInterface())[1] == first);
  properties.RemVisuInterface(&(*properties.GetVisuInterface())[0]);
  ASSERT_EQ(properties.GetVisuInterface()->size(), 1u);
  properties.RemVisuInterface(&(*properties.GetVisuInterface())[0]);
  EXPECT_EQ(properties.GetVisuInterface(), nullptr);
  properties.SetVisuInterface(&second);
  ASSERT_NE(properties.GetVisuInterface(), nullptr);
  ASSERT_EQ(properties.GetVisuInterface()->size(), 1u);
  EXPECT_TRUE((*properties.GetVisuInterface())[0] == second);
  properties.SetVisuInterface(nullptr);
  EXPECT_EQ(properties.GetVisuInterface(), nullptr);
}

TEST(KORElementGraphicPropertiesTest, LegacyElementsAndFeaturesAnswerBothInterfaces)
{
  auto* element = new KORVisEGElement({N, N, N, N, N});
  for (const char* lateType :
       {"KORElement", "KOR_28_1", "KOR_1000_1", "KOR_1000_4", "KOR_1001_1", "KORSpecObject", "KORSpecRoot"})
    for (const IID* iid : {&IID_KORIGraphicProperties, &IID_KORIVisProperties})
    {
      void* served = nullptr;
      EXPECT_EQ(KORDictionary::Instance().QueryLateType(lateType, element, *iid, &served), S_OK) << lateType;
      if (served)
        static_cast<KORBaseUnknown*>(served)->Release();
    }
  void* none = nullptr;
  EXPECT_EQ(KORDictionary::Instance().QueryLateType("KOR_1000_2", element, IID_KORIGraphicProperties, &none),
            E_NOINTERFACE);
  element->Release();
}
