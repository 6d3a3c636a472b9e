#include "KORApplicationFrame.h"
#include "KORCallbackManager.h"
#include "KORCmdWorkshop.h"
#include "KORCommandHeader.h"
#include "KORDictionary.h"
#include "KORFittingHeader.h"
#include "KORFrmEditor.h"
#include "KORIPRDWorkshopConfiguration.h"
#include "KORISelectMove3D.h"
#include "KORITRQFittingAddin.h"
#include "KORIUIActiveObjectEvents.h"
#include "KORITRQFittingConfigurationFactory.h"
#include "KORPathElement.h"
#include "KORPrdEventDispatcher.h"
#include "KORPrdGetRootEventDispatcher.h"
#include "KORPrdProductAddedNotification.h"
#include "KORPrdSessionProduct.h"
#include "KORWorkshopElement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
bool SameIID(const IID& iA, const IID& iB) { return std::memcmp(&iA, &iB, sizeof(IID)) == 0; }

// The fitting configuration as the product workshop gets it: the factory served on the application
// frame, asked for "TRQFitting".
KORIPRDWorkshopConfiguration* NewConfiguration()
{
  void* served = nullptr;
  if (KORDictionary::Instance().QueryLateType("KORApplicationFrame", IID_KORITRQFittingConfigurationFactory, &served) !=
      S_OK)
    return nullptr;
  auto* factory = static_cast<KORITRQFittingConfigurationFactory*>(served);
  KORBaseUnknown* configuration =
    factory->IsFactoryOf("TRQFitting") ? factory->CreateConfiguration("KORIPRDWorkshopConfiguration") : nullptr;
  factory->Release();
  return static_cast<KORIPRDWorkshopConfiguration*>(configuration);
}

void DeleteHeader(const char* iName)
{
  while (KORCommandHeader* header = KORCommandHeader::GetHeaderFromList(iName))
    delete header;
}

struct Starters
{
  const char* toolbar;
  int view;
  std::vector<std::pair<std::string, std::string>> starters;
};
} // namespace

TEST(TRQFittingFactory, ServesTheFittingConfigurationOnTheApplicationFrame)
{
  EXPECT_TRUE(SameIID(IID_KORITRQFittingConfigurationFactory,
                      IID{0x2647770A, 0x5D3F, 0x11D2, {0xA0, 0x96, 0x00, 0x60, 0x94, 0xB9, 0x2F, 0x71}}));
  EXPECT_TRUE(SameIID(IID_KORITRQFittingAddin,
                      IID{0x879B0B99, 0x8AB7, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0x09, 0x00, 0x00, 0x00}}));
  void* served = nullptr;
  ASSERT_EQ(S_OK,
            KORDictionary::Instance().QueryLateType("KORApplicationFrame", IID_KORITRQFittingConfigurationFactory, &served));
  auto* factory = static_cast<KORITRQFittingConfigurationFactory*>(served);
  EXPECT_EQ(1, factory->IsFactoryOf("TRQFitting"));
  EXPECT_EQ(0, factory->IsFactoryOf("TRQNavigator"));
  EXPECT_EQ(0, factory->IsFactoryOf(nullptr));
  EXPECT_EQ(nullptr, factory->CreateConfiguration("KORINotServed"));
  EXPECT_EQ(nullptr, factory->CreateConfiguration(nullptr));
  factory->Release();

  KORIPRDWorkshopConfiguration* configuration = NewConfiguration();
  ASSERT_NE(nullptr, configuration);
  EXPECT_STREQ("KORITRQFittingAddin", configuration->GetAddinInterface());
  std::vector<IID> identifiers;
  configuration->GetCustomInterfaces(&identifiers);
  ASSERT_EQ(1u, identifiers.size());
  EXPECT_TRUE(SameIID(KORISelectMove3D::ClassId(), identifiers[0]));
  configuration->GetCustomInterfaces(nullptr);
  configuration->Release();
}

// "TRQFitting" adds its four toolbars, chained under the workbench, and its menu, as recorded.
TEST(TRQFitting, BuildsItsToolbarsAndMenus)
{
  KORIPRDWorkshopConfiguration* configuration = NewConfiguration();
  ASSERT_NE(nullptr, configuration);
  std::unique_ptr<KORWorkshopElement> workbench(configuration->CreateWorkbench());
  configuration->Release();
  ASSERT_NE(nullptr, workbench);
  EXPECT_EQ(KORWorkshopElement::Kind::Workbench, workbench->GetKind());
  EXPECT_EQ("TRQFitting", workbench->GetName());

  const Starters expected[] = {
    {"TRQViewingToolBar",
     1,
     {{"TRQNavigatorLookAt", "LookAt"},
      {"TRQNavigatorPreviewStep", "PreviousView"},
      {"TRQNavigatorNextStep", "NextView"},
      {"TRQNavigatorMagnifier", "Magnifier"},
      {"TRQNavigatorDepthEffect", "DepthEffect"},
      {"TRQNavigatorGround", "Ground"},
      {"TRQNavigatorLighting", "Lighting"}}},
    {"TRQMeasureToolBar", 1, {{"TRQFittingMeasureBetween", "SpaceMeasureBetween"}, {"TRQFittingMeasureItem", "SpaceMeasureEdge"}}},
    {"TRQFittingToolBar",
     3,
     {{"WayfareMove", "SimulationMove"},
      {"WayfareExperiment", "SimulationExperiment"},
      {"WayfareCompile", "SimulationCompile"},
      {"WayfareReplay", "SimulationReplay"},
      {"WayfareSwept", "ZUBSweptVol"},
      {"WayfareExplode", "SimulationExplode"},
      {"TRQNavigatorCurSelection", "KORWayfareCurSelection"}}},
    {"TRQCheckForFittingToolBar", 3, {{"WayfareClash", "SpaceClash"}, {"WayfareMeasure", "SpaceMeasure"}}}};
  const auto toolbars = workbench->GetChildren();
  ASSERT_EQ(4u, toolbars.size());
  for (size_t t = 0; t < 4; ++t)
  {
    const KORWorkshopElement& toolbar = *toolbars[t];
    EXPECT_EQ(expected[t].toolbar, toolbar.GetName());
    EXPECT_EQ(KORWorkshopElement::Kind::Toolbar, toolbar.GetKind());
    EXPECT_EQ(1, toolbar.GetPersistence());
    ASSERT_EQ(1u, toolbar.GetViews().size());
    EXPECT_EQ(std::make_pair(0, expected[t].view), toolbar.GetViews()[0]);
    const auto starters = toolbar.GetChildren();
    ASSERT_EQ(expected[t].starters.size(), starters.size()) << toolbar.GetName();
    for (size_t s = 0; s < starters.size(); ++s)
    {
      EXPECT_EQ(expected[t].starters[s].first, starters[s]->GetName());
      EXPECT_EQ(expected[t].starters[s].second, starters[s]->GetCommand());
      EXPECT_EQ(0, starters[s]->GetCommandFlag());
      EXPECT_EQ(1, starters[s]->GetPersistence());
    }
  }

  const KORWorkshopElement* menu = workbench->GetMenu();
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ("NavMenu", menu->GetName());
  const auto containers = menu->GetChildren();
  ASSERT_EQ(2u, containers.size());
  EXPECT_EQ("INSERT", containers[0]->GetName());
  EXPECT_EQ("ANALYZE", containers[1]->GetName());
  EXPECT_EQ("QVXANALYZE", containers[1]->GetCustomerName());
  EXPECT_EQ("WINDOW", containers[1]->GetAnchorName());

  const std::vector<std::pair<std::string, std::string>> insert = {
    {"SeparLink1", ""},       {"ADDMOVE", "SimulationMove"}, {"ADDEXPERIMENT", "SimulationExperiment"},
    {"ADDCLASH", "SpaceClash"}, {"ADDDISTANCE", "SpaceMeasure"}, {"ADDGROUP", "KORWayfareGroup"},
    {"SeparLink3", ""}};
  const auto inserted = containers[0]->GetChildren();
  ASSERT_EQ(insert.size(), inserted.size());
  for (size_t i = 0; i < insert.size(); ++i)
  {
    EXPECT_EQ(insert[i].first, inserted[i]->GetName());
    EXPECT_EQ(insert[i].second, inserted[i]->GetCommand());
    EXPECT_EQ(insert[i].second.empty() ? KORWorkshopElement::Kind::Separator : KORWorkshopElement::Kind::Starter,
              inserted[i]->GetKind());
    EXPECT_EQ("ADDPRODUCT", inserted[i]->GetAnchorName());
  }
  const auto analyze = containers[1]->GetChildren();
  ASSERT_EQ(2u, analyze.size());
  EXPECT_EQ("KORNavigMessage", analyze[0]->GetCommand());
  EXPECT_EQ("TRQNavigatorSelection", analyze[1]->GetName());
  EXPECT_EQ("KORWayfareCurSelection", analyze[1]->GetCommand());
}

TEST(TRQFitting, CreatesItsThreeHeaders)
{
  KORIPRDWorkshopConfiguration* configuration = NewConfiguration();
  ASSERT_NE(nullptr, configuration);
  configuration->CreateCommands();
  configuration->Release();
  struct Expected
  {
    const char* name;
    const char* library;
    const char* className;
    int mode;
    int available;
    int repeat;
  };
  auto* dispatcher = new KORPrdEventDispatcher();
  KORPrdSetRootEventDispatcher(dispatcher);
  const Expected table[] = {{"SimulationMove", "KORFittingSimulation", "KORSiFiShuttleCommand", 0, 1, 1},
                            {"SimulationExplode", "KORFitExplode", "KORSiFiExplodeCommand", 1, 0, 1},
                            {"SweptVol", "Spacewise", "KORZUBSweptVolumeCommand", 0, 1, 0}};
  for (const Expected& e : table)
  {
    auto* header = dynamic_cast<KORFittingHeader*>(KORCommandHeader::GetHeaderFromList(e.name));
    ASSERT_NE(nullptr, header) << e.name;
    EXPECT_EQ(e.library, header->GetLibraryName());
    EXPECT_EQ(e.className, header->GetClassName());
    EXPECT_EQ(e.mode, header->GetMode());
    EXPECT_EQ(e.available, header->GetAvailability()) << e.name;
    EXPECT_EQ(e.repeat, header->GetRepeatability());
    EXPECT_EQ(nullptr, header->GetArgument());
    // Mode 0 is never tracked.
    header->StartAvailabilityTracking();
    EXPECT_EQ(e.mode != 0, header->IsTracking() != 0) << e.name;
    header->StopAvailabilityTracking();
  }
  KORPrdSetRootEventDispatcher(nullptr);
  dispatcher->Release();
  EXPECT_STREQ("KORFittingHeader", KORFittingHeader::GetResourceFilename(0));
  EXPECT_STREQ("FittingSimulation", KORFittingHeader::GetFrameworkName());
  for (const Expected& e : table)
    DeleteHeader(e.name);
}

namespace
{
// An application frame with a product workshop whose editor edits a product without children.
struct ProductSession
{
  ProductSession()
  {
    frame.SetCurrentWorkshop("Product");
    workshop.SetCurrentWorkbench("TRQDesign");
    KORFrmEditor* editor = frame.CreateEditor(nullptr);
    KORPathElement path;
    path.AddChildElement(root);
    editor->SetActivePath(path);
    KORPrdSetRootEventDispatcher(dispatcher);
  }
  ~ProductSession()
  {
    KORPrdSetRootEventDispatcher(nullptr);
    dispatcher->Release();
    root->Release();
  }
  KORApplicationFrame frame;
  KORCmdWorkshop workshop{"Product"};
  KORPrdSessionProduct* root = new KORPrdSessionProduct();
  KORPrdEventDispatcher* dispatcher = new KORPrdEventDispatcher();
};
} // namespace

// Mode 1: unavailable on a product without children outside the fitting family's workbenches; a child
// added (told by the dispatcher) makes it available, and it changes state once only; in a fitting
// workbench any update makes it available; stopping leaves no subscription.
TEST(KORFittingHeader, FollowsTheCurrentProduct)
{
  ProductSession session;
  KORFittingHeader header(1, "FittingHeaderTest", "KORFitExplode", "KORSiFiExplodeCommand", nullptr);
  header.StartAvailabilityTracking();
  EXPECT_EQ(session.root, static_cast<KORBaseUnknown*>(header.GetCurrentProduct())->GetImpl());
  EXPECT_EQ(0, header.GetAvailability());
  EXPECT_EQ(0, header.GetAvailabilityChangeCount());

  auto* child = new KORPrdSessionProduct();
  session.root->AddChildProduct(child);
  child->Release();
  KORPrdProductAddedNotification added;
  EXPECT_EQ(1, session.dispatcher->Publish(added));
  EXPECT_EQ(1, header.GetAvailability());
  session.dispatcher->Publish(added);
  EXPECT_EQ(1, header.GetAvailabilityChangeCount());

  header.StopAvailabilityTracking();
  EXPECT_EQ(0, session.dispatcher->GetCallbackManager()->GetCallbackCount());

  KORFittingHeader inWorkbench(1, "FittingHeaderTest2", "KORFitExplode", "KORSiFiExplodeCommand", nullptr);
  auto* bare = new KORPrdSessionProduct();
  KORPathElement path;
  path.AddChildElement(bare);
  session.frame.GetCurrentEditor()->SetActivePath(path);
  bare->Release();
  inWorkbench.StartAvailabilityTracking();
  EXPECT_EQ(0, inWorkbench.GetAvailability());
  session.workshop.SetCurrentWorkbench("TRQKinematics");
  session.dispatcher->Publish(added);
  EXPECT_EQ(1, inWorkbench.GetAvailability());
}

// Modes 2, 3, 5 and 6 count the children whose subtree holds a represented product or a part.
TEST(KORFittingHeader, CountsRepresentedAndPartChildren)
{
  ProductSession session;
  // Child 1 holds a represented model two levels down; child 2 is a represented product whose shape is
  // no part; child 3 has nothing.
  auto* first = new KORPrdSessionProduct();
  auto* inner = new KORPrdSessionProduct();
  inner->SetRepresentation(1, "model");
  first->AddChildProduct(inner);
  auto* second = new KORPrdSessionProduct();
  second->SetRepresentation(1, "Drawing");
  auto* third = new KORPrdSessionProduct();
  for (KORPrdSessionProduct* child : {first, second, third})
  {
    session.root->AddChildProduct(child);
    child->Release();
  }
  inner->Release();
  struct Case
  {
    int mode;
    int available;
  };
  const Case cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}};
  for (const Case& c : cases)
  {
    KORFittingHeader header(c.mode, "FittingHeaderModes", "KORFitExplode", "KORSiFiExplodeCommand", nullptr);
    header.StartAvailabilityTracking();
    EXPECT_EQ(c.available, header.GetAvailability()) << "mode " << c.mode;
  }
}

// The editor's UI-active object changes to a product with a child: the header finds it and becomes
// available; stopping leaves nothing on the editor's publisher.
TEST(KORFittingHeader, FollowsTheEditorsActiveObject)
{
  ProductSession session;
  KORFrmEditor* editor = session.frame.GetCurrentEditor();
  KORIUIActiveObjectEvents_var events{KORBaseUnknown_var(editor->GetBaseObject())};
  ASSERT_TRUE(events);
  KOREventSubscriber* publisher = events->GetUIActiveObjectPublisher();
  KORFittingHeader header(1, "FittingHeaderEditor", "KORFitExplode", "KORSiFiExplodeCommand", nullptr);
  header.StartAvailabilityTracking();
  EXPECT_EQ(editor, header.GetTrackedEditor());
  EXPECT_EQ(0, header.GetAvailability());

  auto* assembly = new KORPrdSessionProduct();
  auto* part = new KORPrdSessionProduct();
  assembly->AddChildProduct(part);
  part->Release();
  KORPathElement path;
  path.AddChildElement(assembly);
  editor->SetActivePath(path);
  assembly->Release();
  EXPECT_EQ(0, header.GetAvailability());
  EXPECT_EQ(1, publisher->GetCallbackManager()->DispatchCallbacks(KORUIActiveObjectChangeCompleted, nullptr, publisher));
  EXPECT_EQ(assembly, static_cast<KORBaseUnknown*>(header.GetCurrentProduct())->GetImpl());
  EXPECT_EQ(1, header.GetAvailability());

  header.StopAvailabilityTracking();
  EXPECT_EQ(nullptr, header.GetTrackedEditor());
  EXPECT_EQ(0, publisher->GetCallbackManager()->GetCallbackCount());
}
