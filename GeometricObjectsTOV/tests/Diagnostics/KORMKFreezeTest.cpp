#include "KORChildProcess.h"
#include "KORSharedTestDirectory.h"
#include "Support/KORTOVTestObjects.h"

#include "CheckPotDeVin.h"
#include "KORGeoObIntError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMK_FREEZE.h"
#include "KORMK_STREAM.h"
#include "KORTOVInternalError.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

using KORMKFreezeTest = KORTOVFactoryFixture;

namespace
{
const std::string Stars = "<" + std::string(77, '*');

std::string Banner(const std::string& iName, const std::string& iMethod)
{
  return Stars + "\n<** Attempt To Modify FROZEN Geometry is detected on " + iName + "\n<** KORMK_FREEZE (" +
         iMethod + ") is identified by breakpoint \"kormkfreeze\" under Debugger \n" + Stars + "\n";
}
} // namespace

TEST_F(KORMKFreezeTest, AnAttemptIsReportedAndRefusedOnlyWhenForcedOrSwitched)
{
  KORTOVTestObject* object = NewObject();
  object->PermanentFrozen();
  {
    KORTOVCapturedOutput output;
    KORMK_FREEZE::Error(object, "Set", 0);
    EXPECT_EQ(output.Out(), Banner("TOVTestObject_1", "Set"));
  }
  KORTOVCapturedOutput output;
  try
  {
    KORMK_FREEZE::Error(object, "SetParamOn", 1);
    ADD_FAILURE() << "a forced attempt raises";
  }
  catch (const KORGeoObIntError& error)
  {
    EXPECT_STREQ(error.GetMsgId(), "GeoObIntFrozen_ERR_1966");
    EXPECT_STREQ(error.GetMsgCatalog(), "KORGeometricObjects");
    EXPECT_STREQ(error.GetStringParameter(1), "TOVTestObject_1");
    EXPECT_STREQ(error.GetStringParameter(2), "SetParamOn");
    EXPECT_EQ(error.GetLine(), 85);
  }
  EXPECT_EQ(output.Out(), Banner("TOVTestObject_1", "SetParamOn"));
}

TEST_F(KORMKFreezeTest, TheSwitchRaisesAndTheHarnessKeepsATrace)
{
  const KORSharedTestDirectory shared("kor_freeze_");
  const std::string& directory = shared.Path();
  {
    const KORTestEnvironment freeze({{"KORMK_FREEZE", "1"}, {"QYD_XOT_OUT", (directory + "/").c_str()}});
    KORTOVTestObject* object = NewObject();
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] { EXPECT_THROW(KORMK_FREEZE::Error(object, "Remove", 0), KORGeoObIntError); });
  }
  std::ifstream trace(directory + "/KORMK_FREEZE");
  std::stringstream text;
  text << trace.rdbuf();
  EXPECT_EQ(text.str(), "TOVTestObject_1 Remove\n");
}

TEST(KORMKSwitches, StreamSwitchIsOnlyNeededForTheExactWord)
{
  const struct
  {
    const char* value;
    KORMK_STREAM::KindOfUnstream expected;
  } cases[] = {{"OnlyNeeded", KORMK_STREAM::OnlyNeeded},
               {"onlyneeded", KORMK_STREAM::ReadEverything},
               {"", KORMK_STREAM::ReadEverything},
               {nullptr, KORMK_STREAM::ReadEverything}};
  for (const auto& test : cases)
  {
    const KORTestEnvironment environment({{"KORMK_STREAM", test.value}});
    KORMK_STREAM::_current = KORMK_STREAM::Unknown;
    EXPECT_EQ(KORMK_STREAM::UnstreamManagement(), test.expected) << (test.value ? test.value : "unset");
  }
  KORMK_STREAM::_current = KORMK_STREAM::Unknown;
}

TEST(KORMKSwitches, PotDeVinSwitchIsReadOnceAndCleanedAtExit)
{
  const KORTestEnvironment potDeVin({{"CheckPotDeVin", ""}});
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    EXPECT_EQ(CheckPotDeVin::IsOn(), 1);
    CheckPotDeVin::CleanAtExit();
    EXPECT_EQ(CheckPotDeVin::IsOn(), 0);
  });
}

TEST(KORTOVInternalErrorTest, PrintsTheHeaderLineAndRaisesTheNumber)
{
  const struct
  {
    int id;
    const char* message;
    const char* printed;
  } cases[] = {{668, nullptr, "\n<*** KORTOVObject::INTERNAL ERROR(668) ****> : \n"},
               {66666, " *** ERROR ***  Drop",
                "\n<*** KORTOVObject::INTERNAL ERROR(66666) ****> :  *** ERROR ***  Drop\n"}};
  for (const auto& test : cases)
  {
    KORTOVCapturedOutput output;
    try
    {
      RaiseTOVInternalError(test.id, nullptr, test.message);
    }
    catch (const KORGeometricObjectsInternalError& error)
    {
      EXPECT_EQ(error.GetId(), static_cast<unsigned int>(test.id));
      EXPECT_EQ(error.GetLine(), 41);
      EXPECT_STREQ(error.GetFile(), "GeometricObjectsTOV\\TOVObject.m\\src\\tovier");
    }
    EXPECT_EQ(output.Err(), test.printed);
  }
}
