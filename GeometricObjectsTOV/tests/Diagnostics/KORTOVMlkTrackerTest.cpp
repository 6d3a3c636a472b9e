#include "KORChildProcess.h"
#include "KORSharedTestDirectory.h"
#include "Support/KORTOVTestObjects.h"

#include "KORTOVMlkAttr.h"
#include "KORTOVMlkTracker.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using KORTOVMlkTrackerTest = KORTOVFactoryFixture;

namespace
{
// The followed tag is read once per process: every case runs in a process of its own.
class FollowedTag : public KORTestEnvironment
{
public:
  explicit FollowedTag(const char* iTag) : KORTestEnvironment({{"KORTOVFollowTag", iTag}}) {}
};

// In the child: the modeler's standard output goes to the error output that the test reads.
void OutputToErrors() { KORTOVOutput::_std_out.SetStream(&std::cerr); }
} // namespace

TEST_F(KORTOVMlkTrackerTest, WithoutAFollowedTagNothingIsTraced)
{
  KORTOVTestObject* object = NewObject();
  KORTOVMlkTracker::_track = 1;
  KORTOVCapturedOutput output;
  object->AddRef();
  object->Release();
  KORTOVMlkTracker::_track = 0;
  EXPECT_EQ(output.Out(), "");
  EXPECT_EQ(object->GetAttribute(&KORTOVMlkAttr::_UAID), nullptr);
}

TEST_F(KORTOVMlkTrackerTest, TheFollowedObjectPrintsItsCountChanges)
{
  FollowedTag followed("2");
  NewObject();
  KORTOVTestObject* object = NewObject();
  const KORChildRun run = KORRunInChildProcess([&] {
    OutputToErrors();
    object->AddRef();
    object->Release();
    KORTOVMlkTracker::PrintRelease(object, 1);
    std::cerr.flush();
    _exit(0);
  });
  EXPECT_TRUE(run.Ended(0, "\n\\*\\*\\* AddRef on tag=2 0x[0-9A-F]{8,}   --> 2\n\\*\\*\\* AddRef ctr=2 \\+\\+"
                           "(.|\n)*\n\\*\\*\\* Release on tag=2 0x[0-9A-F]{8,}   --> 1\n\\*\\*\\* Release ctr=2 --"
                           "(.|\n)*\n\\*\\*\\* Release on tag=2 0x[0-9A-F]{8,}   --> 0 >>>>> Last One, Destruction "
                           "\n\\*\\*\\* Release ctr=1 --"))
    << run.Report();
}

TEST_F(KORTOVMlkTrackerTest, TagZeroIsFollowedOnlyForContainers)
{
  FollowedTag followed("0");
  const KORChildRun run = KORRunInChildProcess([&] {
    OutputToErrors();
    auto* loose = new KORTOVTestObject;
    KORTOVMlkTracker::PrintAddRef(loose, 3);
    KORTOVMlkTracker::PrintAddRef(_working, 4);
    std::cerr.flush();
    _exit(0);
  });
  // Anchored at the start: the loose object printed nothing before the container.
  EXPECT_TRUE(run.Ended(0, "^\n\\*\\*\\* AddRef on tag=0 0x[0-9A-F]+   --> 4\n")) << run.Report();
}

TEST_F(KORTOVMlkTrackerTest, LeakFileListsTheObjectsNeverDestroyed)
{
  const KORSharedTestDirectory shared("kor_leaks_");
  const std::string& directory = shared.Path();
  const std::string leaks = directory + "/leaks.txt";
  FollowedTag followed("999");
  const KORChildRun run = KORRunInChildProcess([&] {
    KORTOVMlkTracker::StartMlkTracking(directory.c_str(), "run", leaks.c_str(), nullptr);
    KORTOVTestObject* gone = NewObject();
    KORTOVTestObject* kept = NewObject();
    kept->AddRef();
    gone->AddRef();
    gone->Release();
    _working->Remove(gone->GetInterface());
    KORTOVMlkTracker::exit();
    _exit(0);
  });
  EXPECT_TRUE(run.Ended(0, "")) << run.Report();
  const std::string text = KORReadTestFile(leaks);
  EXPECT_NE(text.find("2 KORTOVTestObject\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("1 KORTOVTestObject"), std::string::npos) << text;
}

TEST_F(KORTOVMlkTrackerTest, FollowModeWritesTheHistoryOfTheListedTags)
{
  const KORSharedTestDirectory shared("kor_follow_");
  const std::string& directory = shared.Path();
  const std::string list = directory + "/follow.txt";
  std::ofstream(list) << " 1\n2 and some words\n";
  FollowedTag followed("999");
  const KORChildRun run = KORRunInChildProcess([&] {
    KORTOVMlkTracker::StartMlkTracking(directory.c_str(), "run", nullptr, list.c_str());
    NewObject()->AddRef();
    NewObject()->AddRef();
    KORTOVMlkTracker::exit();
    _exit(0);
  });
  EXPECT_TRUE(run.Ended(0, "")) << run.Report();
  const std::string history = KORReadTestFile(directory + "/runKORTOVTestObject2.KORMK_ADDREF");
  const bool firstFollowed = std::filesystem::exists(directory + "/runKORTOVTestObject1.KORMK_ADDREF");
  EXPECT_EQ(history.rfind("\n*** AddRef ctr=", 0), 0u) << history;
  EXPECT_FALSE(firstFollowed) << "a line that begins with a blank follows nothing";
}

TEST_F(KORTOVMlkTrackerTest, AnUnreadableFollowListEndsTheProcessWithCode101)
{
  FollowedTag followed("999");
  const KORChildRun run = KORRunInChildProcess([&] {
    KORTOVMlkTracker::StartMlkTracking(nullptr, nullptr, nullptr, "/nonexistent/follow.txt");
    NewObject()->AddRef();
    _exit(0);
  });
  EXPECT_TRUE(run.Ended(101, "")) << run.Report();
}

TEST(KORTOVMlkAttrTest, HandleFramesAreSummedUpByTheirOperation)
{
  const struct
  {
    const char* frame;
    const char* replacement;
  } cases[] = {{"KORBaseUnknown_var::operator=", "Handler operator="},
               {"KORBaseUnknown_var::operator==", "Handler operator="},
               {"KORBaseUnknown_var::operator!=", "Handler operator!"},
               {"KORBaseUnknown_var::CastTo", "Handler CastTo"},
               {"KORBaseUnknown_var::KORBaseUnknown_var", "Handler construction"},
               {"KORBaseUnknown_var::~KORBaseUnknown_var", "Handler destruction"},
               {"KORBaseUnknown_var::Other", "Handler ?"}};
  for (const auto& test : cases)
  {
    int matched = 0;
    const char* replacement = nullptr;
    KORTOVMlkAttr::Handler(test.frame, matched, replacement);
    EXPECT_EQ(matched, 1) << test.frame;
    EXPECT_STREQ(replacement, test.replacement) << test.frame;
  }
  int matched = 1;
  const char* replacement = nullptr;
  KORTOVMlkAttr::Handler("KORTOVObject::AddRef", matched, replacement);
  EXPECT_EQ(matched, 0);
  int keep = 1;
  KORTOVMlkAttr::Keep("KORTOVMlkTracker::PrintAddRef", keep);
  EXPECT_EQ(keep, 0);
  KORTOVMlkAttr::Keep("KORTOVObject::AddRef", keep);
  EXPECT_EQ(keep, 1);
}

TEST_F(KORTOVMlkTrackerTest, WeakReferenceOnlyToObjectsStillInTheModel)
{
  KORTOVTestObject* object = NewObject();
  auto* loose = new KORTOVTestObject;
  EXPECT_EQ(KORTOV_WeakAddRef_To_ModelReference(object), object);
  EXPECT_EQ(KORTOV_WeakAddRef_To_ModelReference(_working), _working);
  EXPECT_EQ(KORTOV_WeakAddRef_To_ModelReference(loose), nullptr);
  loose->SelfDestruction();
  EXPECT_EQ(KORTOV_WeakAddRef_To_ModelReference(nullptr), nullptr);
  object->SetRemoved(1);
  EXPECT_EQ(KORTOV_WeakAddRef_To_ModelReference(object), nullptr);
  object->SetRemoved(0);
}
