#include "KORCSGError.h"
#include "KORCSGSolidEld.h"
#include "KORCSGSolidOlv.h"
#include "KORDictionary.h"
#include "KORFormat.h"
#include "KORI3DGeoVisu.h"
#include "KORIFaceColorFactory.h"
#include "KORIMfBRepFeature.h"
#include "KORIMfRsur.h"
#include "KORIPrtPart.h"
#include "KORImplementationKORVA.h"
#include "KORListPtrKORFormat.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"
#include "KOROlvModelBuilder.h"
#include "KORReadZvr.h"
#include "KORRep.h"
#include "KORUniqueTempFile.h"
#include "TIE_KORI3DGeoVisu.h"
#include "TIE_KORIFaceColorFactory.h"
#include "TIE_KORIMfRsur.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// How a legacy solid is shown, until the visualisation serves legacy solids.
class KORCSGMockupTestVisu : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORRep* GiveRep() { return rep.get(); }
  KORRep* GetRep() { return rep.get(); }
  // The rest of the interface: nothing to build, change, highlight or decode.
  KORRep* BuildRep() { return nullptr; }
  int ModifyRep(const KORNotification&) { return 0; }
  void UnreferenceRep() { rep.reset(); }
  int BuildRepPath(KORPathElement&, KORRepPath&) { return 0; }
  int BuildHighlightLook(KORPathElement&, KORRepPath&) { return 0; }
  int DecodeGraphic(KORPickPath&, KORPathElement&) { return 0; }
  std::unique_ptr<KORRep> rep;
};

KORImplementClass(KORCSGMockupTestVisu, Implementation, KORBaseUnknown, FromSolidOlvtoPartTests)
KORImplementTIE(KORI3DGeoVisu, KORCSGMockupTestVisu)

using KORCSGMockupColourings = std::vector<std::pair<std::string, std::array<int, 3>>>;

// How converted faces are coloured until the visualisation serves graphic properties: while a test
// records them, the modeler's face features answer the rolling-surface kind and the colouring.
class KORCSGMockupFaceColouring : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORCSGMockupFaceColouring(KORBaseUnknown* iFace) : KORExtensionAdapter(iFace) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iFace)
  {
    return Recorded() ? new KORCSGMockupFaceColouring(iFace) : nullptr;
  }
  int ColorFace(int iRed, int iGreen, int iBlue)
  {
    const KORIMfBRepFeature_var face(GetExtendedObject());
    Recorded()->emplace_back(face ? face->GetLabel().ConvertToChar() : "", std::array<int, 3>{iRed, iGreen, iBlue});
    return 0;
  }
  // The colourings of the test that records them; null when none does.
  static KORCSGMockupColourings*& Recorded()
  {
    static KORCSGMockupColourings* recorded = nullptr;
    return recorded;
  }
};

KORImplementClass(KORCSGMockupFaceColouring, DataExtension, KORExtensionAdapter, FromSolidOlvtoPartTests)
KORImplementTIE(KORIMfRsur, KORCSGMockupFaceColouring)
KORImplementTIE(KORIFaceColorFactory, KORCSGMockupFaceColouring)
const int KORCSGMockupFaceColouringRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KORMmFaceFeature", KORIMfRsur::MetaObject(),
                                                  &KORCSGMockupFaceColouring::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KORMmFaceFeature", KORIFaceColorFactory::MetaObject(),
                                                  &KORCSGMockupFaceColouring::CreateItself),
   0);

namespace
{
// The object of a legacy solid element that is shown through a visualisation double.
class KORCSGMockupShownElement : public KORImplementationKORVA
{
public:
  KORCSGMockupShownElement(int iModel, int iElement, KORBaseUnknown* iVisu)
    : KORImplementationKORVA(iModel, iElement, "KOR_17_1"), _visu(iVisu)
  {
  }
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    if (oPPV && iIID == IID_KORI3DGeoVisu)
      return _visu->QueryInterface(iIID, oPPV);
    return KORImplementationKORVA::QueryInterface(iIID, oPPV);
  }
  using KORImplementationKORVA::QueryInterface;

private:
  KORBaseUnknown_var _visu;
};

// The services around the migration, open to the tests.
class KORCSGMockupSolid : public KORCSGSolidEld
{
public:
  using KORCSGSolidEld::KORCSGSolidEld;
  using KORCSGSolid::GetColoredRsur;
  using KORCSGSolid::GetZvrPath;
  using KORCSGSolid::SetZVRPanelMessage;
};

using KORCSGMockupSolidPtr = std::unique_ptr<KORCSGMockupSolid, void (*)(KORCSGMockupSolid*)>;

// A legacy model saved as <temporary>/<pid>-mockup.model holding an older-format solid "BLOC A", a
// target part, and the solid's conversion shown (or not) through a visualisation double.
struct KORCSGMockupFixture
{
  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;
  KORCSGMockupTestVisu* visu = new KORCSGMockupTestVisu;
  std::string modelPath = KORUniqueTempFile("mockup.model");
  std::string mockupPath = KORUniqueTempFile("mockupBLOC_A.zvr");
  int solid = 0;

  explicit KORCSGMockupFixture(const std::vector<std::array<int, 3>>& iHistory = {})
  {
    const int box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3});
    solid = builder.Solid({box}, iHistory, 1, "BLOC A");
    KOROlvModel::Instance().SetPathName(builder.Model(), modelPath);
  }
  KORCSGMockupFixture(const KORCSGMockupFixture&) = delete;
  KORCSGMockupFixture& operator=(const KORCSGMockupFixture&) = delete;
  ~KORCSGMockupFixture()
  {
    std::remove(mockupPath.c_str());
    visu->Release();
    part->Release();
  }

  // A tilted triangle off the origin and a polyline below it, as the solid's representation.
  void GiveRepresentation()
  {
    visu->rep = std::make_unique<KORRep>();
    visu->rep->AddPrimitive(KORRep::Kind::Triangles, {3.5, -1.25, 2.0, 4.0, -1.0, 2.5, 3.75, 0.5, 2.125}, {12, 34, 56});
    auto child = std::make_unique<KORRep>();
    child->AddPrimitive(KORRep::Kind::Polyline, {3.5, -1.25, 2.0, 1.0 / 3.0, 0.1, -7.0});
    visu->rep->AddChild(std::move(child));
  }

  KORCSGMockupSolidPtr Shown()
  {
    auto* element = new KORCSGMockupShownElement(builder.Model(), solid, visu);
    KORCSGMockupSolidPtr made(new KORCSGMockupSolid(element), [](KORCSGMockupSolid* iSolid) { iSolid->Release(); });
    element->Release();
    return made;
  }

  KORListValKORBaseUnknown_var Convert(KORCSGSolid& iSolid, const char* iFormat)
  {
    KORFormat format(iFormat);
    KORListPtrKORFormat formats;
    formats.Append(&format);
    return iSolid.ConvertEntity(&formats, part);
  }

  std::vector<std::string> Messages() const
  {
    std::vector<std::string> texts;
    for (int i = 0; i < part->GetMessageCount(); ++i)
      texts.emplace_back(part->GetMessageText(i));
    return texts;
  }
};

bool KORCSGMockupRaisesImpossible(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORCSGError& error)
  {
    return std::string(error.GetMsgId()) == "Impossible";
  }
  return false;
}

const char* const kMockupLinked = "A mock-up of it is linked to the product.";
const char* const kMockupNotMade = "The mock-up file could not be made.";
} // namespace

TEST(KORCSGSolidMockupTest, ColouredFacesAreReadFromTheirVisualWordLastFirst)
{
  KORCSGMockupFixture fixture;
  const auto path = [&](int32_t iType, int32_t iVisual) {
    const int made = fixture.builder.Path(iType);
    fixture.builder.Element(made).parents = {fixture.solid};
    fixture.builder.SetVisual(made, iVisual);
    return made;
  };
  const auto coloured = [](int iBits) { return (8 << 24) | (iBits << 16) | 0x100 | 0x2A; };
  // Colour bits, and the index they give: 4 or less one more, above as they are.
  const std::vector<std::pair<int, int>> table{{0, 1}, {3, 4}, {4, 5}, {5, 5}, {6, 6}, {125, 125}, {127, 127}};
  std::vector<int> faces;
  for (const auto& [bits, index] : table)
    faces.push_back(path(-6, coloured(bits)));
  path(-6, (7 << 24) | (3 << 16)); // another mark
  path(-249, coloured(2));         // a rolling edge
  fixture.builder.Element(path(-6, coloured(2))).parents.clear(); // not the solid's

  auto solid = fixture.Shown();
  KORRawCollint found, colours;
  found.Append(99);
  colours.Append(99);
  KOROlvModel::Instance().SetLogging(true);
  solid->GetColoredRsur(found, colours);
  ASSERT_EQ(found.Size(), static_cast<int>(table.size()));
  ASSERT_EQ(colours.Size(), found.Size());
  for (size_t i = 0; i < table.size(); ++i)
  {
    const int rank = found.Size() - static_cast<int>(i);
    EXPECT_EQ(found[rank], faces[i]);
    EXPECT_EQ(colours[rank], table[i].second) << "bits " << table[i].first;
  }
  EXPECT_EQ(KOROlvModel::Instance().CountCalls("finpil"), 1);

  // A failing read gives the stack back; no coloured face is no error.
  KOROlvModel::Instance().ClearCallLog();
  KOROlvModel::Instance().InjectFailure("lecivi", 2, 9);
  EXPECT_TRUE(KORCSGMockupRaisesImpossible([&] { solid->GetColoredRsur(found, colours); }));
  EXPECT_EQ(KOROlvModel::Instance().CountCalls("finpil"), 1);
  KOROlvModel::Instance().InjectFailure("recptt", 1, 9);
  EXPECT_TRUE(KORCSGMockupRaisesImpossible([&] { solid->GetColoredRsur(found, colours); }));
  KOROlvModel::Instance().InjectFailure("recptt", 1, 1);
  solid->GetColoredRsur(found, colours);
  EXPECT_EQ(found.Size(), 0);
  EXPECT_EQ(colours.Size(), 0);
}

TEST(KORCSGSolidMockupTest, TheMockupPathStaysInTheModelsFolder)
{
  struct Case
  {
    const char* model;
    const char* identifier;
    const char* workspace;
    const char* expected;
  };
  const Case cases[] = {
    {"/data/p1.model", "BLOC A", "*MASTER", "/data/p1BLOC_A.zvr"},
    {"/data/p1.model", "S*1 *X", "WS/2 B", "/data/p1S_1_X_WS_2_B.zvr"},
    {"/data/p1.model", "../x", "*MASTER", "/data/p1.._x.zvr"},
    {"/data/p1.model", "a\\b:c", "*MASTER", "/data/p1a_b_c.zvr"},
    {"/data/p1.model", "../../..", "/..", "/data/p1.._.._..__...zvr"},
    {"/d.model/p1.model", "S", "*MASTER", "/d.model/p1S.zvr"},
    {"/d.model/p1", "S", "*MASTER", "/d.model/p1S.zvr"},
  };
  for (const Case& c : cases)
  {
    KORCSGMockupFixture fixture;
    fixture.builder.Element(fixture.solid).identifier = c.identifier;
    KOROlvModel::Instance().SetPathName(fixture.builder.Model(), c.model);
    KOROlvModel::Instance().SetWorkspaceIdentifier(fixture.builder.Model(), c.workspace);
    const std::string path = fixture.Shown()->GetZvrPath();
    EXPECT_EQ(path, c.expected) << c.identifier;
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(c.model).parent_path())
      << c.identifier;
  }
  // A model read from no file has no folder to write in.
  KORCSGMockupFixture fixture;
  KOROlvModel::Instance().SetPathName(fixture.builder.Model(), "");
  EXPECT_EQ(fixture.Shown()->GetZvrPath(), "");
}

TEST(KORCSGSolidMockupTest, AnEldSolidAsResultIsWrittenAsItsRepresentationAndLinkedToTheProduct)
{
  KORCSGMockupFixture fixture;
  fixture.GiveRepresentation();
  auto solid = fixture.Shown();
  const KORListValKORBaseUnknown_var answer = fixture.Convert(*solid, "KORVA_RESULT");
  ASSERT_EQ(answer.Size(), 1);
  EXPECT_TRUE(answer[1]->IsEqual(fixture.part->GetMainTool()));

  std::vector<KORReadZvrPrimitive> read;
  ASSERT_TRUE(KORReadZvr(fixture.mockupPath, read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].kind, 'T');
  EXPECT_EQ(read[0].colour, (std::array<int, 3>{12, 34, 56}));
  EXPECT_EQ(read[0].coordinates, fixture.visu->rep->GetPrimitives()[0].coordinates);
  EXPECT_EQ(read[1].kind, 'L');
  EXPECT_EQ(read[1].coordinates, fixture.visu->rep->GetChildren()[0]->GetPrimitives()[0].coordinates);

  const std::vector<KORISpecObject*> links = fixture.part->GetRepresentations();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(KORMmPartContainer::GetStringArgument(links[0], 1), "zvr");
  EXPECT_EQ(KORMmPartContainer::GetStringArgument(links[0], 2), fixture.mockupPath);
  EXPECT_EQ(KORMmPartContainer::GetStringArgument(links[0], 3), "");
  EXPECT_EQ(KORMmPartContainer::GetIntegerArgument(links[0], 4), 1);

  EXPECT_EQ(fixture.Messages(),
            std::vector<std::string>{std::string("The solid BLOC A is converted as result geometry.\n") + kMockupLinked});
  EXPECT_TRUE(fixture.part->GetMessageFeature(0)->IsEqual(fixture.part->GetMainTool()));
}

TEST(KORCSGSolidMockupTest, PanelMessagesOfAnEldSolidThatIsNotConverted)
{
  struct Case
  {
    const char* format;
    bool history;
    bool shown;
    std::vector<std::string> messages;
  };
  const std::string notMade = std::string("The isolated solid BLOC A cannot be converted.\n") + kMockupNotMade;
  const Case cases[] = {
    // Case 4, also for a legacy solid that nothing shows yet.
    {"KORVA_RESULT", false, false, {notMade}},
    // Case 1: isolated, made; 2: not made, the user still told.
    {"KORVA_SPEC", false, true, {std::string("The isolated solid BLOC A has no convertible history.\n") + kMockupLinked}},
    {"KORVA_SPEC", false, false, {notMade}},
    // Case 5: a history that cannot be read, made; 6: not made, the user still told.
    {"KORVA_SPEC", true, true, {std::string("The construction history of BLOC A cannot be read.\n") + kMockupLinked}},
    {"KORVA_SPEC", true, false, {"The solid BLOC A cannot be converted with its history.\n"
                                 "The check of the solid failed.\n"
                                 "The construction history of BLOC A cannot be read."}},
  };
  for (const Case& c : cases)
  {
    // A history whose operand names a parent the solid does not have cannot be read.
    KORCSGMockupFixture fixture(c.history ? std::vector<std::array<int, 3>>{{3, 1, 5}}
                                          : std::vector<std::array<int, 3>>{});
    if (c.shown)
      fixture.GiveRepresentation();
    const KORListValKORBaseUnknown_var answer = fixture.Convert(*fixture.Shown(), c.format);
    ASSERT_EQ(answer.Size(), 1);
    EXPECT_TRUE(answer[1]->IsEqual(fixture.part->GetMainTool()));
    EXPECT_EQ(fixture.Messages(), c.messages) << c.format << c.history << c.shown;
    EXPECT_EQ(fixture.part->GetRepresentations().size(), c.shown ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(fixture.mockupPath), c.shown);
  }
  // The legacy solid's own object, which serves no visualisation yet.
  KORCSGMockupFixture fixture;
  KORCSGSolidEld* plain = new KORCSGSolidEld(KOROlvModel::Instance().GetBoundObject(fixture.solid));
  fixture.Convert(*plain, "KORVA_RESULT");
  plain->Release();
  EXPECT_EQ(fixture.Messages(), std::vector<std::string>{notMade});
}

TEST(KORCSGSolidMockupTest, PanelTextNamesTheElementAndFallsBackOnItsNumber)
{
  KORCSGMockupFixture fixture;
  auto solid = fixture.Shown();
  const KORIPrtPart_var part(fixture.part->GetPart());
  fixture.builder.Element(fixture.solid).identifier = "";
  solid->SetZVRPanelMessage(fixture.builder.Model(), part, KORISpecObject_var(), 0, 6);
  solid->SetZVRPanelMessage(fixture.builder.Model(), part, KORISpecObject_var(), fixture.solid, 2);
  solid->SetZVRPanelMessage(fixture.builder.Model(), part, KORISpecObject_var(), fixture.solid, 7);
  solid->SetZVRPanelMessage(fixture.builder.Model(), KORIPrtPart_var(), KORISpecObject_var(), fixture.solid, 1);
  const std::string number = std::to_string(fixture.solid);
  EXPECT_EQ(fixture.Messages(),
            (std::vector<std::string>{"The solid " + number + " cannot be converted with its history.\n"
                                                              "The check of the solid failed.\n"
                                                              "The construction history of " + number + " cannot be read.",
                                      "The isolated solid " + number + " cannot be converted.\n" + kMockupNotMade}));
}

TEST(KORCSGSolidMockupTest, ColouredFacesOfAConvertedSolidTakeTheirLegacyColour)
{
  KORCSGMockupColourings recorded;
  KORCSGMockupFaceColouring::Recorded() = &recorded;
  struct Stop
  {
    ~Stop() { KORCSGMockupFaceColouring::Recorded() = nullptr; }
  } stop;

  KORCSGMockupFixture fixture;
  const int box = fixture.builder.Box({1, -2, 3}, {0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}, {2, 4, 6});
  const int jsol = fixture.builder.Solid({box}, {{0, 1, 0}}, 2, "COLOURED");
  // The top face (1) in blue (colour bits 3), the bottom face (4) in the darkest red (21). The paths are
  // read last first: the kernel answers the bottom one first.
  for (const auto& [bits, numsur] : {std::pair{3, 1}, std::pair{21, 4}})
  {
    const int path = fixture.builder.Path(-6);
    fixture.builder.Element(path).parents = {jsol};
    fixture.builder.SetVisual(path, (8 << 24) | (bits << 16));
  }
  for (int numsur : {4, 1})
  {
    KOROlvModel::Instance().Script("solep0", {0, {-6, 1, box, 1, numsur}, {}});
    KOROlvModel::Instance().Script("solepa", {0, {0, 0}, {}});
    KOROlvModel::Instance().Script("sorsrs", {0, {0}, {}});
  }

  KORCSGSolidOlv* solid = new KORCSGSolidOlv(KOROlvModel::Instance().GetBoundObject(jsol));
  const KORListValKORBaseUnknown_var answer = fixture.Convert(*solid, "KORVA_SPEC");
  solid->Release();
  ASSERT_EQ(answer.Size(), 1);
  EXPECT_EQ(fixture.Messages(), std::vector<std::string>{}) << "converted without a failure";

  // The faces named as the pad's top and bottom, in the order the paths were read.
  const std::vector<KORISpecObject*> tool = fixture.part->GetToolFeatures(fixture.part->GetCurrentTool());
  ASSERT_FALSE(tool.empty());
  KORISpecObject* pad = tool.back();
  const auto face = [&](const char* iKey) {
    KORUnicodeString prism, label;
    KORBuildPrismEtiquette(pad, KORMfSyntaxeFsur(pad, iKey), KORUnicodeString(""), prism);
    KORBuildRsurEtiquette(prism, KORListValKORUnicodeString(), label);
    return std::string(label.ConvertToChar());
  };
  EXPECT_EQ(recorded, (KORCSGMockupColourings{{face(MfKeyBottom), {80, 0, 0}}, {face(MfKeyTop), {0, 0, 255}}}));
}
