#include "KORChildProcess.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMK_NTOV.h"
#include "KORSharedTestDirectory.h"
#include "KORTOVCallStack.h"
#include "KORTOVCheckBehavior.h"
#include "KORTOVDebug.h"
#include "KORTOVDebugLocal.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVOutput.h"
#include "KORTrace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace
{
// Closes the container at the end of the scope.
struct ClosedAtEnd
{
  ~ClosedAtEnd() { KORCloseTOVContainer(factory); }
  KORGeoFactory* factory;
};

class Behavior : public KORTOVCheckBehavior
{
public:
  explicit Behavior(CheckDefinition iDefinition) : KORTOVCheckBehavior(iDefinition) {}
  int IsTolerated(KORTOVCheck::Category, KORBaseUnknown*) const override { return 0; }
};

} // namespace

TEST(KORTOVEntryPointsTest, CreateAContainerThroughTheTopologyLibrary)
{
  // 0.001 is the default distance resolution; 0.002 asks for twice the default model size.
  for (double tolerance : {0.001, 0.002})
  {
    ClosedAtEnd container{KORCreateTOVContainer(tolerance)};
    ASSERT_NE(container.factory, nullptr) << "the topology library is loaded by name";
    EXPECT_DOUBLE_EQ(container.factory->GetResolution(KORResolutionC0), tolerance);
    EXPECT_DOUBLE_EQ(container.factory->GetModelSize(), tolerance * 1e8);
    EXPECT_EQ(KORTOVDebug::kormkitf(nullptr), nullptr);
    EXPECT_EQ(KORTOVDebug::CheckCurveActive() + KORTOVDebug::CheckEdgeCurveActive() + KORTOVDebug::CheckPOECActive() +
                KORTOVDebug::CheckUpwardLinksIsOn(),
              0);
  }
  ClosedAtEnd withDefaults{KORCreateTOVContainer(0.)};
  EXPECT_DOUBLE_EQ(withDefaults.factory->GetModelSize(), 100000.);
}

TEST(KORTOVEntryPointsTest, RootContainerAsANamedInterface)
{
  KORBaseUnknown* container = TOVCreateRootContainer(nullptr, "KORGeoFactory", 0.001);
  ASSERT_NE(container, nullptr);
  EXPECT_TRUE(container->IsAKindOf("KORGeoFactory"));
  TOVCloseRootContainer(static_cast<KORGeoFactory*>(container));

  try
  {
    TOVCreateRootContainer(nullptr, "KORCurve", 0.001);
    ADD_FAILURE() << "a container is no curve";
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20003u);
    EXPECT_STREQ(error.GetStringParameter(1), "KORRootContainerTOV");
    EXPECT_STREQ(error.GetStringParameter(2), "KORCurve");
    EXPECT_EQ(error.GetLine(), 448);
  }
}

TEST(KORTOVEntryPointsTest, SaveAndLoadAContainer)
{
  ClosedAtEnd saved{KORCreateTOVContainer(0.004)};
  std::stringstream stream;
  KORSaveTOVContainer(saved.factory, stream);
  ASSERT_FALSE(stream.str().empty());
  ClosedAtEnd loaded{KORLoadTOVContainer(stream)};
  ASSERT_NE(loaded.factory, nullptr);
  EXPECT_NE(loaded.factory, saved.factory);
  EXPECT_DOUBLE_EQ(loaded.factory->GetResolution(KORResolutionC0), 0.004);
  EXPECT_DOUBLE_EQ(loaded.factory->GetModelSize(), saved.factory->GetModelSize());

  // The named-interface form gives the version read.
  std::stringstream again(stream.str());
  const KORTOVVersionDefinition* version = nullptr;
  KORBaseUnknown* container = TOVLoadRootContainer(again, "KORITOVContainer", &version);
  ASSERT_NE(container, nullptr);
  EXPECT_NE(version, nullptr);
  TOVCloseRootContainer(static_cast<KORGeoFactory*>(container));
}

TEST(KORTOVEntryPointsTest, WithoutTheTopologyLibraryEverythingIsNull)
{
  KOR_TEST_IN_CHILD_PROCESS();
  // The library was looked up once and not found.
  KORMK_NTOV::_InitialisationDone = 1;
  KORGeoFactory* loaded = reinterpret_cast<KORGeoFactory*>(&loaded);
  KORTOVDebug::Load("anything", loaded);
  EXPECT_EQ(loaded, nullptr);
  KORITOVObject* object = reinterpret_cast<KORITOVObject*>(&loaded);
  std::istringstream empty;
  EXPECT_EQ(KORCreateTOVContainer(0.001), nullptr);
  EXPECT_EQ(KORCreateTOVContainer(0.001), nullptr);
  EXPECT_EQ(KORLoadTOVContainer(empty), nullptr);
  EXPECT_EQ(TOVCreateRootContainer(nullptr, "KORGeoFactory", 0.001), nullptr);
  EXPECT_EQ(KORTOVDebug::kormkitf(object), object);
  EXPECT_EQ(KORTOVDebug::IsNoShow(object), 0);
  EXPECT_EQ(KORMK_NTOV::_TheImplementation, nullptr);
  EXPECT_EQ(KORTOVDebug::_NTOV, nullptr);
  KORCloseTOVContainer(nullptr);
}

TEST(KORMK_NTOVTest, SavingIsGrantedByDirectoryAndOperatorFilter)
{
  EXPECT_NE(KORMK_NTOV::GetDebug("KORTOVDebug"), nullptr) << "answered whatever the trace";
  EXPECT_EQ(KORMK_NTOV::GetDebug("Intersection"), nullptr) << "KORMK_NTOV is not set";

  const KORSharedTestDirectory shared("kor_ntov_");
  const std::string& directory = shared.Path();
  {
    const KORTestEnvironment saving({{"KORMK_NTOV", directory.c_str()}, {"KORMK_NTOV_OP", "Inter"}});
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
      EXPECT_NE(KORMK_NTOV::GetDebug("Intersection"), nullptr);
      EXPECT_STREQ(KORMK_NTOV::_CurrentOperator, "Intersection");
      EXPECT_EQ(KORMK_NTOV::GetDebug("Projection"), nullptr);
      KORMK_NTOV::Save("CurveIntersection", nullptr, nullptr, "", nullptr);
      EXPECT_EQ(KORMK_NTOV::_NumberOfSaveDone, 1);
      EXPECT_EQ(KORMK_NTOV::TemporaryDesactivate(0), 1);
      EXPECT_EQ(KORMK_NTOV::GetDebug("Intersection"), nullptr);
      EXPECT_EQ(KORMK_NTOV::TemporaryDesactivate(1), 0);
      EXPECT_NE(KORMK_NTOV::GetDebug("Intersection"), nullptr);
    });
  }
  // A directory that does not exist leaves the saving off.
  const KORTestEnvironment missing({{"KORMK_NTOV", (directory + "/missing").c_str()}, {"KORMK_NTOV_OP", nullptr}});
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    EXPECT_EQ(KORMK_NTOV::GetDebug("Intersection"), nullptr);
    EXPECT_NE(KORMK_NTOV::GetDebug("KORTOVDebug"), nullptr);
  });
}

TEST(KORTOVCheckBehaviorTest, BehavioursNestLikeScopes)
{
  EXPECT_EQ(KORTOVCheckBehavior::GetCurrentBehavior(), 0);
  {
    Behavior outer(KORTOVCheckBehavior::ViewAndRaise);
    {
      auto* inner = new Behavior(KORTOVCheckBehavior::NoCheck);
      EXPECT_EQ(KORTOVCheckBehavior::GetCurrentBehavior(), 3);
      EXPECT_EQ(KORTOVCheckBehavior::GetCurrentFilter(), inner);
      delete inner;
    }
    EXPECT_EQ(KORTOVCheckBehavior::GetCurrentBehavior(), 2);
    EXPECT_EQ(KORTOVCheckBehavior::GetCurrentFilter(), &outer);
  }
  EXPECT_EQ(KORTOVCheckBehavior::GetCurrentBehavior(), 0);
  EXPECT_EQ(KORTOVCheckBehavior::GetCurrentFilter(), nullptr);
}

TEST(KORTOVDebugTest, SwitchesAndTraceLevel)
{
  std::ostringstream printed;
  std::streambuf* saved = std::cout.rdbuf(printed.rdbuf());
  KORTOVDebug::SetTraceLevel(2);
  const int activated = KORTOVDebug::TraceOn;
  KORTOVDebug::SetTraceLevel(0);
  std::cout.rdbuf(saved);
  EXPECT_EQ(activated, 2);
  EXPECT_EQ(KORTOVDebug::TraceOn, 0);
  EXPECT_EQ(printed.str(), "*******  Dynamic TOV Trace Activation   *******\n"
                           "******* Dynamic TOV Trace Desactivation *******\n");
  KORTOVDebug::ActivateImplicitEvents();
  EXPECT_EQ(KORTOVDebug::EventsOnImplicit, 1);
  KORTOVDebug::DesactivateImplicitEvents();
  EXPECT_EQ(KORTOVDebug::EventsOnImplicit, 0);
}

TEST(KORTOVDebugTest, TraceLevelIsReadWhenTheLibraryIsLoaded)
{
  const KORTestEnvironment trace({{"KORTOVTRACE", "3"}});
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] { EXPECT_EQ(KORTOVDebug::TraceOn, 3); });
}

TEST(KORTOVDebugTest, CallStackNamesFunctionsWithoutTheirParameters)
{
  const struct
  {
    const char* frame;
    const char* name;
  } cases[] = {
    {"/lib/libX.so(_ZN18KORBaseUnknown_varaSERKS_+0x10) [0x7f]", "KORBaseUnknown_var::operator="},
    {"/lib/libX.so(_ZN18KORBaseUnknown_varC1EPv+0x4) [0x7f]", "KORBaseUnknown_var::KORBaseUnknown_var"},
    {"/lib/libX.so(_ZN11KORTOVDebug14PrintCallStackEPKcR12KORTOVOutput+0x2f) [0x7f]", "KORTOVDebug::PrintCallStack"},
    {"/lib/libX.so(_ZNK3FooclEv+0x1) [0x7f]", "Foo::operator()"},
    {"/lib/libc.so.6(__libc_start_main+0x80) [0x7f]", "__libc_start_main"},
    {"./bin/Tests(+0x1234) [0x55]", "./bin/Tests(+0x1234) [0x55]"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(KORTOVFrameFunctionName(test.frame), test.name);

  KORTOVOutput output;
  output.CollectString();
  KORTOVDebug::PrintCallStack("T", output);
  const std::string text = output.GetString();
  EXPECT_EQ(text.rfind("TT +  ", 0), 0u) << "the title, then each frame after the title";
  EXPECT_EQ(text.find("KORTOVDebug::PrintCallStack"), std::string::npos);
  EXPECT_NE(text.find("T +  __libc_start_main\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

TEST(KORTOVDebugTest, DeprecatedTagFunctionsTellWhatToCallInstead)
{
  std::ostringstream printed;
  std::ostream* saved = KORTOVOutput::_std_out.SetStream(&printed);
  const unsigned long tag = TOVGiveObjectTag(nullptr);
  KORBaseUnknown* found = TOVFindObjectFromTag(nullptr, 3);
  KORTOVOutput::_std_out.SetStream(saved);
  EXPECT_EQ(tag, 0u);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(printed.str(), " ************ Ne Plus Appeler : TOVGiveObjectTag(obj)   \n"
                           " ************ Mais            : obj->GetPersistentTag() \n"
                           " ************ Ne Plus Appeler : TOVFindObjectFromTag(Factory,tag)   \n"
                           " ************ Mais            : Factory->FindObjectFromTag(tag) \n");
}

TEST(KORTOVDebugLocalTest, JournalItemFileUnderTheHarness)
{
  const KORSharedTestDirectory shared("kor_journal_");
  const std::string& directory = shared.Path();
  {
    const KORTestEnvironment harness({{"QYD_XOT_OUT", (directory + "/").c_str()}});
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
      KORTOVDebug::CheckCurveActive();
      KORTOVDebugLocal* local = KORTOVDebugLocal::_TheImplementation;
      ASSERT_NE(local, nullptr);
      EXPECT_FALSE(KORTOVDebugLocal::JournalItemIsActive());
      local->GetJournalItemTrace().SetActive(1);
      const char* name = KORTOVDebugLocal::JournalItemIsActive();
      ASSERT_NE(name, nullptr);
      EXPECT_TRUE(std::filesystem::exists(name)) << name;
    });
  }
  EXPECT_TRUE(std::filesystem::exists(directory + "/JournalItems.txt"));
}
