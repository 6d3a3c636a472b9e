#include "KORChildProcess.h"
#include "KORMKCheckUpTestObjects.h"
#include "KORRaisedId.h"
#include "KORSharedTestDirectory.h"

#include "KORGeometricObjectsInternalError.h"
#include "KORTOVCheckBehavior.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

namespace
{
void OneSevereError(KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject)
{
  iRun->Offense(KORTOVCheck::Incoherent, iObject, "Definition", "WrongRef", 0, nullptr, 0, nullptr, 0, nullptr, 0);
}

// Sets the check-up status for a scope.
class DebugStatus
{
public:
  explicit DebugStatus(int iStatus) : _saved(KORMK_CHECKUP::GetDebugStatus())
  {
    KORMK_CHECKUP::SetDebugStatus(iStatus);
  }
  ~DebugStatus() { KORMK_CHECKUP::SetDebugStatus(_saved); }

private:
  int _saved;
};

class Behavior : public KORTOVCheckBehavior
{
public:
  explicit Behavior(CheckDefinition iDefinition) : KORTOVCheckBehavior(iDefinition) {}
  int IsTolerated(KORTOVCheck::Category, KORBaseUnknown*) const override { return 0; }
};

} // namespace

TEST_F(KORMKCheckUpFixture, ExplicitCheckupFollowsTheStatus)
{
  KORTOVBrokenObject* object = NewBroken(&OneSevereError);
  {
    DebugStatus off(0);
    KORTOVCapturedOutput output;
    EXPECT_EQ(object->Check(), 0);
    EXPECT_EQ(output.Out(), "");
  }
  DebugStatus on(1);
  KORTOVCapturedOutput output;
  EXPECT_EQ(object->Check(), 1);
  EXPECT_EQ(output.Out().rfind("==> begin of Checkup of : KORTOVBrokenObject tag=1\n", 0), 0u);
  EXPECT_NE(output.Out().find("   |      \"Explicit Check\" Completion of KORTOVBrokenObject 1 gives 1 CheckUp events \n"),
            std::string::npos);
  EXPECT_NE(output.Out().find("<** end of Checkup with anomalies detected =1\n"), std::string::npos);
  {
    Behavior none(KORTOVCheckBehavior::NoCheck);
    EXPECT_EQ(object->Check(), 0);
  }
  KORTOVBrokenObject* clean = NewBroken(nullptr);
  KORTOVCapturedOutput cleanOutput;
  EXPECT_EQ(clean->Check(), 0);
  EXPECT_NE(cleanOutput.Out().find("<== end of Checkup with nothing detected \n"), std::string::npos);
}

TEST_F(KORMKCheckUpFixture, CompletionWithSevereErrorsRaisesError66)
{
  KORTOVBrokenObject* object = NewBroken(&OneSevereError);
  {
    DebugStatus raise(9);
    KORTOVCapturedOutput output;
    EXPECT_EQ(KORRaisedId<KORGeometricObjectsInternalError>([&] { object->Completed(0, "Fillet"); }), 66u);
    EXPECT_NE(output.Out().find("\"Fillet\" Completion of KORTOVBrokenObject 1 gives 1 CheckUp events"),
              std::string::npos);
    EXPECT_EQ(output.Err(), "*** Geometry-Topology checkup detect 1 severe Error(s) \n"
                            "\n<*** KORTOVObject::INTERNAL ERROR(66) ****> : ** KORMK_NTOV generate Throw with "
                            "SEVERE ERRORS\n");
  }
  DebugStatus off(0);
  {
    Behavior none(KORTOVCheckBehavior::NoCheck);
    EXPECT_EQ(KORRaisedId<KORGeometricObjectsInternalError>([&] { object->Completed(0, "Fillet"); }), 0u);
  }
  {
    Behavior raise(KORTOVCheckBehavior::Raise);
    KORTOVCapturedOutput output;
    EXPECT_EQ(KORRaisedId<KORGeometricObjectsInternalError>([&] { object->Completed(0, nullptr); }), 66u);
    EXPECT_NE(output.Out().find("\"TopologicalOperators framework\" Completion of"), std::string::npos);
  }
  // Interactive process without raising: the completion reports and carries on.
  DebugStatus on(1);
  KORTOVCapturedOutput output;
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInternalError>([&] { object->Completed(0, "Fillet"); }), 0u);
  EXPECT_NE(output.Err().find("checkup detect 1 severe Error(s)"), std::string::npos);
}

TEST_F(KORMKCheckUpFixture, CompletionUnderTheHarnessEndsTheProcessWithCode66)
{
  const KORSharedTestDirectory shared("kor_index_");
  const std::string& directory = shared.Path();
  {
    // The status and the harness are read once per process.
    const KORTestEnvironment harness({{"QYD_XOT_OUT", (directory + "/").c_str()}, {"KORMK_CHECKUP", "1"}});
    KORTOVBrokenObject* object = NewBroken(&OneSevereError);
    const KORChildRun run = KORRunInChildProcess([&] { object->Completed(0, "Fillet"); });
    EXPECT_TRUE(run.Ended(66, "checkup detect 1 severe Error\\(s\\)")) << run.Report();
  }
  const std::string index = KORReadTestFile(directory + "/KORMK_CHECKUP");
  EXPECT_EQ(index, " Error_Definition.WrongRef" + std::string(13, ' ') + ":  KORTOVBrokenObject" +
                     std::string(14, ' ') + ":       1\n");
}

TEST(KORMKCheckUpStatus, IsReadOnceFromTheEnvironmentAndTheHarness)
{
  struct Case
  {
    const char* harness;
    const char* value;
    int status;
  };
  const Case cases[] = {{"/tmp/", nullptr, 9}, {"/tmp/", "-3", 3}, {"/tmp/", "0", 9},
                        {"/tmp/", "5", 5},     {nullptr, "1", 0}, {nullptr, nullptr, 0}};
  for (const Case& test : cases)
  {
    const KORTestEnvironment environment({{"QYD_XOT_OUT", test.harness}, {"KORMK_CHECKUP", test.value}});
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] {
      EXPECT_EQ(KORMK_CHECKUP::GetDebugStatus(), test.status)
        << (test.value ? test.value : "unset") << (test.harness ? " under the harness" : "");
    });
  }
}

TEST_F(KORMKCheckUpFixture, StatisticsLineForEveryCheckedObject)
{
  const KORTestEnvironment statistics({{"CheckUpStats", "1"}});
  KORTOVBrokenObject* object = NewBroken(nullptr);
  object->Use(NewBroken(nullptr));
  const KORChildRun child = KORRunInChildProcess([&] {
    KORTOVOutput::_std_out.SetStream(&std::cerr);
    KORMK_CHECKUP run("Fillet");
    run.Generate(object, KORMK_CHECKUP::Errors, 0);
    std::cerr.flush();
    _exit(0);
  });
  EXPECT_TRUE(child.Ended(0, "^       1 : TOVBrokenObject_1 \\(Factory [0-9]+\\) with 1 dependancies // Fillet\n$"))
    << child.Report();
}

TEST_F(KORMKCheckUpFixture, SoftCheckWithoutTheBodyCheckerFindsNothing)
{
  KORTOVBrokenObject* object = NewBroken(nullptr);
  KORMK_CHECKUP run("SoftCheck");
  KORTOVCapturedOutput output;
  KORMK_CHECKUP::SoftCheck(object->GetInterface(), &run);
  std::istringstream lines(output.Out());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "<***  No Shared-library : KORBodyCheck with function : SoftCheck can be excecuted ");
  std::getline(lines, line);
  EXPECT_EQ(line, "+" + std::string(53, '-'));
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("|  SoftCheck( Body = "), 0u);
  EXPECT_NE(line.find(") detect  0 anomalie(s) "), std::string::npos);
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("|  it takes  CPU="), 0u);
}
