#include "Support/JournalTestSupport.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORGeometricObjectsInputError.h"
#include "KORKnotVector.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORRawCollint.h"
#include "KORTOVAttribute.h"
#include "KORTOVJournalList.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOperator.h"
#include "KORTOVOutput.h"
#include "TIE_KORGeometry.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The log book reset before and after the test, without TOVLOGBOOK.
class LogBookTest : public testing::Test
{
protected:
  void SetUp() override { KORTOVLogBook::Reset(); }
  void TearDown() override { KORTOVLogBook::Reset(); }

  // Unset for the test, which may set it; put back as it was afterwards.
  const KORTestEnvironment environment{{"TOVLOGBOOK", nullptr}};

  // Starts a recording from the environment into a file of the directory; the header is then skipped.
  std::string StartRecording(const std::string& iName)
  {
    const std::string file = directory.Path() + "/" + iName;
    setenv("TOVLOGBOOK", file.c_str(), 1);
    KORTOVLogBook::Reset();
    EXPECT_EQ(KORTOVLogBook::GetStatus(), 0);
    headerLength = JournalReadFile(file).size();
    return file;
  }
  std::string Recorded(const std::string& iFile) const { return JournalReadFile(iFile).substr(headerLength); }

  JournalTemporaryDirectory directory;
  std::size_t headerLength = 0;
};

std::string Header(const char* iFunction)
{
  return std::string("//----------------------------------------------------------\n"
                     "// Includes  \n"
                     "//----------------------------------------------------------\n"
                     "#include <KORGeoFactory.h>\n"
                     "#include <KORTOVJournalList.h>\n"
                     "#include <Incidents.h>\n"
                     "// <KORTOVLogFile.h> estle fichier generique contenant tous les headers necessaires\n"
                     "#include <KORTOVLogFile.h>\n"
                     "// <KORTOVLogUtilites.h> declare les methode globales permettant de compacter le code genere\n"
                     "#include <KORTOVLogUtilites.h>\n"
                     "\n"
                     "extern \"C\" ExportedByIncidents int ") +
         iFunction +
         "() \n"
         "{\n"
         "  KORTOVJournalList* Report = new KORTOVJournalList();\n"
         "  KORTOVLogBook::JournalKey= KORGiveUniqueAttributeKey();\n";
}
} // namespace

TEST_F(LogBookTest, InactiveWithoutTheEnvironment)
{
  JournalOutputCapture output(KORTOVOutput::_std_out);
  EXPECT_EQ(KORTOVLogBook::GetStatus(), 1);
  EXPECT_EQ(KORTOVLogBook::BeginItem(), 0);
  EXPECT_EQ(KORTOVLogBook::JournalKey, 0);
  EXPECT_EQ(KORTOVLogBook::IsFollowingObjects(), 0);
  EXPECT_EQ(KORTOVLogBook::Inactivate(), 0);
  EXPECT_EQ(KORTOVLogBook::SetStatus(5), 1);
  EXPECT_EQ(std::string(KORTOVLogBook::GetPersistentId(nullptr)), "NULL");
  KORTOVLogBook::StopLog();
  EXPECT_EQ(output.Text(), "");
}

TEST_F(LogBookTest, EnvironmentStartsARecordingNamedAfterTheFile)
{
  setenv("TOVLOGBOOK", (directory.Path() + "\\my.replay.log").c_str(), 1);
  EXPECT_EQ(KORTOVLogBook::GetStatus(), 0);
  EXPECT_NE(KORTOVLogBook::JournalKey, 0);
  EXPECT_NE(KORTOVJournalOperator::_TheTag, nullptr);
  EXPECT_NE(KORTOVJournalOperator::_TheFacto, nullptr);
  const std::string file = directory.Path() + "/my.replay.log";
  EXPECT_EQ(JournalReadFile(file), Header("myreplay"));
  KORTOVLogBook::StopLog();
  EXPECT_EQ(KORTOVLogBook::GetStatus(), 1);
  EXPECT_EQ(KORTOVLogBook::JournalKey, 0);
  EXPECT_EQ(JournalReadFile(file), Header("myreplay") + "    delete Report;\n  }\n");
}

// Threads that ask first at once wait for one of them to start the recording: one header, one status.
TEST_F(LogBookTest, FirstCallsFromSeveralThreadsStartOneRecording)
{
  setenv("TOVLOGBOOK", (directory.Path() + "/together.log").c_str(), 1);
  // A start takes attribute keys: the recording's key is as far from the last key as one start makes it.
  int keyBefore = KORGiveUniqueAttributeKey();
  KORTOVLogBook::GetStatus();
  const int oneStart = KORTOVLogBook::JournalKey - keyBefore;
  KORTOVLogBook::Reset();
  keyBefore = KORGiveUniqueAttributeKey();
  constexpr int Threads = 8;
  std::latch start(Threads);
  std::array<int, Threads> statuses{};
  std::vector<std::thread> threads;
  for (int i = 0; i < Threads; ++i)
  {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      statuses[i] = KORTOVLogBook::GetStatus();
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  for (int status : statuses)
    EXPECT_EQ(status, 0);
  EXPECT_EQ(KORTOVLogBook::JournalKey - keyBefore, oneStart);
  EXPECT_EQ(JournalReadFile(directory.Path() + "/together.log"), Header("together"));
}

TEST_F(LogBookTest, ItemsNestAndCloseWithTheirReport)
{
  StartRecording("items.txt");
  EXPECT_EQ(KORTOVLogBook::BeginItem(), 1);
  EXPECT_EQ(KORTOVLogBook::BeginItem(), 0);
  EXPECT_EQ(KORTOVLogBook::GetStatus(), 1);
  auto* report = new KORTOVJournalList;
  KORTOVLogBook::CloseItem(report);
  EXPECT_EQ(report, nullptr);
  EXPECT_EQ(KORTOVLogBook::BeginItem(), 1);
  KORTOVJournalList kept;
  KORTOVJournalList* held = &kept;
  KORTOVLogBook::journal = &kept;
  KORTOVLogBook::CloseItem(held);
  EXPECT_EQ(held, &kept);
  EXPECT_EQ(KORTOVLogBook::GetStatus(), 0);

  EXPECT_EQ(std::string(KORTOVLogBook::GetTemporaryId("var")), "var0");
  EXPECT_EQ(std::string(KORTOVLogBook::GetTemporaryId("Operator")), "Operator1");
  EXPECT_EQ(std::string(KORTOVLogBook::GetTemporaryId(nullptr)), "_2");
  EXPECT_EQ(KORTOVLogBook::SetStatus(5), 0);
  EXPECT_EQ(KORTOVLogBook::SetStatus(1), 0);
  EXPECT_EQ(KORTOVLogBook::SetStatus(0), 1);
}

TEST_F(LogBookTest, ActivateRefusesWhileRecordingOrInsideAnItem)
{
  const std::string first = directory.Path() + "/first.txt";
  const std::string second = directory.Path() + "/second\\log.txt";
  EXPECT_EQ(KORTOVLogBook::GetStatus(), 1);
  EXPECT_EQ(KORTOVLogBook::Activate(nullptr), 0);
  EXPECT_EQ(KORTOVLogBook::Activate(first.c_str()), 1);
  EXPECT_EQ(KORTOVLogBook::Activate(second.c_str()), 0);
  ASSERT_EQ(KORTOVLogBook::BeginItem(), 1);
  const int key = KORTOVLogBook::JournalKey;
  EXPECT_EQ(KORTOVLogBook::Activate(second.c_str()), 0);
  EXPECT_EQ(KORTOVLogBook::JournalKey, key);
  EXPECT_FALSE(std::filesystem::exists(directory.Path() + "/second"));
  KORTOVLogBook::CloseItem(addrnull);
  EXPECT_EQ(KORTOVLogBook::Inactivate(), 1);
  EXPECT_EQ(KORTOVLogBook::Inactivate(), 0);
  std::filesystem::create_directory(directory.Path() + "/second");
  EXPECT_EQ(KORTOVLogBook::Activate(second.c_str()), 1);
  const std::string text = JournalReadFile(directory.Path() + "/second/log.txt");
  EXPECT_EQ(text, "//----------------------------------------------------------\n"
                  "// Includes  \n"
                  "//----------------------------------------------------------\n"
                  "#include <KORGeoFactory.h>\n"
                  "#include <KORTOVJournalList.h>\n"
                  "#include <Incidents.h>\n"
                  "#include <KORTOVLogFile.h>\n"
                  "#include <KORTOVLogUtilites.h>\n"
                  "\n"
                  "extern \"C\" ExportedByIncidents void log() \n"
                  "{\n"
                  "  KORTOVJournalList* Report = new KORTOVJournalList();\n"
                  "  KORTOVLogBook::JournalKey= KORGiveUniqueAttributeKey();\n");
}

TEST_F(LogBookTest, EscapesLiteralsAndNamesFunctions)
{
  const char* const escapes[][2] = {
    {"plain", "plain"}, {"a\"b", "a\\\"b"}, {"back\\slash", "back\\\\slash"}, {"line\nfeed\ttab\r", "line\\nfeed\\ttab\\r"},
    {"bell\a1", "bell\\0071"}, {"", ""},
  };
  for (const auto& test : escapes)
    EXPECT_EQ(std::string(KORTOVLogBook::EscapeText(test[0])), test[1]) << test[0];
  const char* const functions[][2] = {
    {"/tmp/replay.cpp", "replay"}, {"C:/logs/my-log.v2.txt", "mylogv2"}, {"dir/", "KORTOVLogBook"},
    {"dir/.hidden", "KORTOVLogBook"}, {"2024log", "_2024log"}, {nullptr, "KORTOVLogBook"}, {"a.b/c d", "cd"},
  };
  for (const auto& test : functions)
    EXPECT_EQ(std::string(KORTOVLogBook::FunctionName(test[0])), test[1]) << (test[0] ? test[0] : "null");
}

TEST_F(LogBookTest, RegistryNamesObjectsAndForgetsThem)
{
  KORTestFactory factory;
  JournalTestCurves c(2, &factory);
  StartRecording("registry.txt");
  EXPECT_EQ(KORTOVLogBook::IsLogged(&factory), 0);
  EXPECT_EQ(std::string(KORTOVLogBook::GetPersistentId(c[1])), "_TestCurve2");
  KORTOVLogBook::StoreRef(&factory, "Fact7");
  EXPECT_EQ(std::string(KORTOVLogBook::GetIdFromObj(&factory)), "Fact7");
  EXPECT_EQ(std::string(KORTOVLogBook::GetPersistentId(c[1])), "Fact7_TestCurve2");
  KORTOVLogBook::StoreRef(c[0], "Named");
  KORTOVLogBook::StoreRef(c[1], nullptr);
  EXPECT_EQ(KORTOVLogBook::IsLogged(c[0]), 1);
  EXPECT_EQ(std::string(KORTOVLogBook::GetIdFromObj(c[0])), "Named");
  EXPECT_EQ(std::string(KORTOVLogBook::GetIdFromObj(c[1])), "Fact7_TestCurve2");
  // Every interface of an object shares its entry.
  auto* impl = static_cast<KORTestCurve*>(c[0]->GetImpl());
  KORGeometry* other = new TIEKORGeometry<KORTestCurve>(impl);
  EXPECT_EQ(KORTOVLogBook::IsLogged(other), 1);
  EXPECT_EQ(std::string(KORTOVLogBook::GetIdFromObj(other)), "Named");
  other->Release();

  KORTOVLogBook::DeleteRef(c[0]);
  KORTOVLogBook::DeleteRef(&factory);
  EXPECT_EQ(KORTOVLogBook::IsLogged(c[0]), 0);
  EXPECT_EQ(KORTOVLogBook::IsLogged(&factory), 0);
  EXPECT_EQ(impl->attributes.Count(), 0);
  auto* named = static_cast<KORTestCurve*>(c[1]->GetImpl());
  EXPECT_EQ(named->attributes.Count(), 1);
  KORTOVLogBook::StopLog();
  EXPECT_EQ(KORTOVLogBook::IsFollowingObjects(), 0);
  // The registry takes its marks off the objects when it goes.
  EXPECT_EQ(named->attributes.Count(), 0);
}

TEST_F(LogBookTest, ValueWritersDeclareTheirValues)
{
  const std::string file = StartRecording("values.txt");
  KORTOVOutput& out = KORTOVLogBook::GetStream();
  struct Case
  {
    std::function<KORString()> write;
    const char* name;
    const char* text;
  };
  KORKnotVector knots(2, 0, 3, std::array<double, 3>{0., 0.5, 1.}.data(), std::array<long, 3>{3, 1, 3}.data());
  KORMathSetOfPointsNDWithVectors points(2, 2);
  const double p0[] = {1., 2.};
  const double v0[] = {0., 1.};
  points.AddPointWithVector(p0, v0);
  KORRawCollint integers;
  integers.Append(4);
  integers.Append(-2);
  const KORMathBox box(0., 1., 2., 3., 4., 5.);
  const double values[] = {0.5, 0.1};
  const JournalTestCurves curve(1);
  const Case cases[] = {
    {[] { return KORTOVDeclarItem("long"); }, "var0", "    long var0 ;\n"},
    {[] { return KORTOVDeclarItem("ushort"); }, "var1", "    unsigned short var1 ;\n"},
    {[] { return KORTOVDeclarItem("string"); }, "var2", "    char * var2 ;\n"},
    {[] { return KORTOVDeclarItem("KORGeoFactory"); }, "Factory3", "    KORGeoFactory * Factory3 ;\n"},
    {[&] { return KORTOVInitItem(values, 2); }, "double4", "    double double4[2] = {\n0.5,0.1000000000000000055511151};\n"},
    {[] { return KORTOVInitItem(KORMathDirection(0., 0., 2.)); }, "var5", "    KORMathDirection var5 ( 0 , 0 , 1 ) ;\n"},
    {[] { return KORTOVInitItem(KORMathVector(1., -2., 0.25)); }, "var6", "    KORMathVector var6 ( 1 , -2 , 0.25 ) ;\n"},
    {[] { return KORTOVInitItem(KORMathLine(KORMathPoint(1., 2., 3.), KORMathVector(0., 0., 1.))); }, "var7",
     "    KORMathPoint Origin9 ( 1 , 2 , 3 ) ;\n"
     "    KORMathDirection Direction8 ( 0 , 0 , 1 ) ;\n"
     "    KORMathLine var7 ( Origin9 , Direction8 ) ;\n"},
    {[&] { return KORTOVInitItem(&box); }, "MathBox10", "    KORMathBox MathBox10(0,1,2,3,4,5);\n"},
    {[] { return KORTOVInitItem(static_cast<const KORMathBox*>(nullptr)); }, "NULL", ""},
    {[] { return KORTOVInitItem(ADVANCED); }, "ADVANCED", ""},
    {[] { return KORTOVInitItem(static_cast<KORSkillValue>(3)); }, "(KORSkillValue)3", ""},
    {[&] { return KORTOVInitItem(integers); }, "var11", "    KORListOfInt var11;\n    var11.Append(4);\n    var11.Append(-2);\n"},
    {[] { return KORTOVInitItem(SWEEP, 5); }, "KORTOVJournalSwep::SWELAST", ""},
    {[&] { return KORTOVInitItem(points); }, "pointset12",
     "    KORMathSetOfPointsNDWithVectors pointset12(2,1);\n"
     "    {\n"
     "    double double13[2] = {\n1,2};\n"
     "    double double14[2] = {\n0,1};\n"
     "      for (int numpoint = 0; numpoint < 1; numpoint++)\n"
     "      {\n"
     "        pointset12.AddPointWithVector(double13+numpoint*2,double14+numpoint*2);\n"
     "      }\n"
     "    }\n"},
    {[&] {
       KORMathLogItem("Knots", knots);
       return KORString("Knots");
     },
     "Knots",
     "    double KnotsKnots[3] = {0, 0.5, 1};\n"
     "    long KnotsMults[3] = {3, 1, 3};\n"
     "    KORKnotVector Knots ( 2, 0, 3, KnotsKnots, KnotsMults );\n"},
    {[] {
       KORMathLogItem("Axis", KORMathAxis(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                                          KORMathVector(0., 0., 1.)));
       KORMathLogItem(nullptr, 2.);
       KORMathLogItem("Radius", 2.5);
       KORMathLogItem("Weights", std::array<double, 2>{1., 0.5}.data(), 2);
       return KORString("Axis");
     },
     "Axis",
     "    KORMathPoint Origin18 ( 0 , 0 , 1 ) ;\n"
     "    KORMathDirection FirstDirection15 ( 1 , 0 , 0 ) ;\n"
     "    KORMathDirection SecondDirection16 ( 0 , 1 , 0 ) ;\n"
     "    KORMathDirection ThirdDirection17 ( 0 , 0 , 1 ) ;\n"
     "    KORMathAxis Axis ( Origin18 , FirstDirection15 , SecondDirection16 , ThirdDirection17 ) ;\n"
     "    double Radius = 2.5 ;\n"
     "    double Weights[2] = {1, 0.5};\n"},
    {[] { return KORTOVInitItem(KORMathTransformation(KORMathVector(1., 2., 3.))); }, "var19",
     "    double var20[12] = {1,0,0,0,1,0,0,0,1,1,2,3};\n"
     "    KORMathTransformation var19 (var20);\n"},
    {[] { return KORTOVInitItem(KORMathPoint(1., -2., 0.5)); }, "var21", "    KORMathPoint var21 ( 1 , -2 , 0.5 ) ;\n"},
    {[] {
       return KORTOVInitItem(KORMathPlane(KORMathPoint(0., 0., 2.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
     },
     "var22",
     "    KORMathPoint Origin25 ( 0 , 0 , 2 ) ;\n"
     "    KORMathDirection FirstDirection23 ( 1 , 0 , 0 ) ;\n"
     "    KORMathDirection SecondDirection24 ( 0 , 1 , 0 ) ;\n"
     "    KORMathPlane var22 ( Origin25 , FirstDirection23 , SecondDirection24 ) ;\n"},
    {[] { return KORTOVDeclarItem("KORCurve"); }, "var26", "    KORCurve * var26 ;\n"},
    {[&] {
       KORMathLogItem("At", KORCrvParam(0.5, &JournalTestReference), curve[0]);
       KORMathLogItem("Range", KORCrvLimits(0.25, 0.75, &JournalTestReference), curve[0]);
       return KORString("At");
     },
     "At",
     "    KORCrvParam At ( 0.5 , _TestCurve1->GetParamReference() ) ;\n"
     "    KORCrvLimits Range ( 0.25 , 0.75 , _TestCurve1->GetParamReference() ) ;\n"},
  };
  std::size_t written = 0;
  for (const Case& test : cases)
  {
    EXPECT_EQ(std::string(test.write()), test.name);
    out.flush();
    const std::string text = Recorded(file);
    EXPECT_EQ(text.substr(written), test.text) << test.name;
    written = text.size();
  }
}

TEST_F(LogBookTest, ObjectWritersDeclareObjectsOnce)
{
  KORTestFactory factory;
  JournalTestCurves c(3, &factory);
  for (int i = 0; i < 3; ++i)
    factory.curves.push_back(c[i]);
  const std::string file = StartRecording("objects.txt");
  EXPECT_EQ(std::string(KORTOVInitItem(c[1], nullptr)), "_TestCurve2");
  EXPECT_EQ(std::string(KORTOVInitItem(c[1], nullptr)), "_TestCurve2");
  EXPECT_EQ(std::string(KORTOVInitItem(c[0], nullptr)), "Fact1_TestCurve1");
  EXPECT_EQ(std::string(KORTOVStoreItem(c[2], KORString("Made()"))), "Fact1_TestCurve3");
  EXPECT_EQ(std::string(KORTOVStoreItem(c[2], KORString("Again()"))), "Fact1_TestCurve3");
  const KORGeometry* array[] = {c[0], c[1]};
  EXPECT_EQ(std::string(KORTOVInitItem(array, 2, "const KORCurve")), "tabvar3");
  EXPECT_EQ(std::string(KORTOVInitItem(static_cast<const KORGeometry**>(nullptr), 2)), "");
  KORGeometry* body = NewTestBody(50);
  EXPECT_EQ(std::string(KORTOVInitItem(body, nullptr)), "Obj4");
  EXPECT_EQ(std::string(KORTOVStoreItem(body, KORString("Other"))), "Obj4");
  EXPECT_EQ(std::string(KORTOVInitItem(nullptr, nullptr)), "NULL");
  EXPECT_EQ(Recorded(file), "    KORTestCurve * _TestCurve2;\n"
                            "    KORTestFactory * Fact1;\n"
                            "    _TestCurve2 = (KORTestCurve*)Fact1->FindObjectFromTag(2);\n"
                            "    KORTestCurve * Fact1_TestCurve1;\n"
                            "    Fact1_TestCurve1 = (KORTestCurve*)Fact1->FindObjectFromTag(1);\n"
                            "    KORTestCurve * Fact1_TestCurve3 = (KORTestCurve *) Made();\n"
                            "    const KORCurve * tabvar3[2];\n"
                            "    tabvar3[0] = (const KORCurve*)Fact1_TestCurve1;\n"
                            "    tabvar3[1] = (const KORCurve*)_TestCurve2;\n"
                            "    KORTestBody * Obj4;\n");
  KORTOVLogBook::StopLog();
  body->Release();
  KORGeometry* orphan = NewTestCurve(9);
  StartRecording("orphan.txt");
  bool raised = false;
  try
  {
    KORTOVInitItem(orphan, nullptr);
  }
  catch (const KORGeometricObjectsInputError& error)
  {
    raised = error.GetId() == 0x2000c && std::string(error.GetStringParameter(1)) == "Original";
  }
  EXPECT_TRUE(raised);
  KORTOVLogBook::StopLog();
  orphan->Release();
}

// A labelled geometry is found again by its label, declared with its history; each object found is read
// at its own rank, and a geometry that the search misses is still declared.
TEST_F(LogBookTest, LabelledGeometryIsFoundAgainByItsLabel)
{
  KORTestFactory factory;
  JournalTestCurves c(5, &factory);
  for (int i = 0; i < 3; ++i)
    factory.curves.push_back(c[i]);
  const std::string file = StartRecording("labels.txt");
  EXPECT_EQ(std::string(KORTOVInitItem(&factory, nullptr)), "Fact0");
  KORListPtrKORTOVJournalObj history;
  history.Append(GiveJournalObj(c[3]));
  const KORTOVJournalObj made(KORTOVJournalOperator::_TheFacto, nullptr, 7, &history);
  for (int i : {0, 1, 2, 4})
    SetJournalObj(&made, c[i]);
  KORTOVLogBook::StoreRef(c[0], "Known");
  EXPECT_EQ(std::string(KORTOVInitItem(c[1], nullptr)), "Fact0_TestCurve2");

  // Searched in a body that holds another object of the same label only.
  KORGeometry* body = NewTestBody(60);
  static_cast<KORTestBody*>(body->GetImpl())->links = c.List({2});
  EXPECT_EQ(std::string(KORTOVInitItem(c[4], body)), "Fact0_TestCurve5");
  const std::string tag = KORTOVJournalOperator::_TheTag->GetName();
  const std::string facto = KORTOVJournalOperator::_TheFacto->GetName();
  KORTOVLogBook::GetStream().flush();
  EXPECT_EQ(Recorded(file),
            "    KORTestFactory * Fact0;\n"
            "    KORLISTP(KORGeometry) ListOfGeom1;\n"
            "    KORLISTP(KORTOVJournalObj) From3;\n"
            "    KORTOVJournalObj Journ4(\"" + tag + "\", TAG, 4, NULL, NULL);\n"
            "    From3.Append( &Journ4);\n"
            "    KORTOVJournalObj Journ2(\"Replay" + facto + "\", FACTO, -1, NULL, &From3);\n"
            "    ListOfGeom1= GetObjectFromEtiquette(&Journ2,Fact0);\n"
            "    KORTestCurve * Fact0_TestCurve2=NULL;\n"
            "    KORTestCurve * Fact0_TestCurve3=NULL;\n"
            "    if (ListOfGeom1.Size()>=3)\n"
            "    {\n"
            "      Fact0_TestCurve2 = (KORTestCurve*)ListOfGeom1[2];\n"
            "      Fact0_TestCurve3 = (KORTestCurve*)ListOfGeom1[3];\n"
            "    }\n"
            "    else\n"
            "    {\n"
            "      tovout << \" Gros probleme pourFact0_TestCurve2\"<<tovendl;\n"
            "    }\n"
            "    KORLISTP(KORGeometry) ListOfGeom5;\n"
            "    KORLISTP(KORTOVJournalObj) From7;\n"
            "    KORTOVJournalObj Journ8(\"" + tag + "\", TAG, 4, NULL, NULL);\n"
            "    From7.Append( &Journ8);\n"
            "    KORTOVJournalObj Journ6(\"Replay" + facto + "\", FACTO, -1, NULL, &From7);\n"
            "    KORTestBody * Obj9;\n"
            "    ListOfGeom5= GetObjectFromEtiquette(&Journ6,Obj9);\n"
            "    KORTestCurve * Fact0_TestCurve5=NULL;\n"
            "    if (ListOfGeom5.Size()>=1)\n"
            "    {\n"
            "    }\n"
            "    else\n"
            "    {\n"
            "      tovout << \" Gros probleme pourFact0_TestCurve5\"<<tovendl;\n"
            "    }\n");
  KORTOVLogBook::StopLog();
  body->Release();
}

// The first objects of two containers, declared before their containers, would share their persistent
// names: the program declares each name once.
TEST_F(LogBookTest, ObjectsOfTwoContainersAreDeclaredUnderNamesOfTheirOwn)
{
  KORTestFactory first;
  KORTestFactory second;
  JournalTestCurves a(1, &first);
  JournalTestCurves b(1, &second);
  JournalTestCurves c(1, &second);
  KORTestFactory third;
  JournalTestCurves d(1, &third);
  const std::string file = StartRecording("containers.txt");
  EXPECT_EQ(std::string(KORTOVInitItem(a[0], nullptr)), "_TestCurve1");
  EXPECT_EQ(std::string(KORTOVLogBook::GetPersistentId(b[0])), "_TestCurve1_2");
  EXPECT_EQ(std::string(KORTOVInitItem(b[0], nullptr)), "_TestCurve1_2");
  EXPECT_EQ(std::string(KORTOVInitItem(a[0], nullptr)), "_TestCurve1");
  // A name stays taken after its object is forgotten.
  KORTOVLogBook::DeleteRef(a[0]);
  EXPECT_EQ(std::string(KORTOVStoreItem(c[0], KORString("Made()"))), "Fact3_TestCurve1");
  EXPECT_EQ(std::string(KORTOVLogBook::GetPersistentId(d[0])), "_TestCurve1_3");
  EXPECT_EQ(Recorded(file), "    KORTestCurve * _TestCurve1;\n"
                            "    KORTestFactory * Fact1;\n"
                            "    _TestCurve1 = (KORTestCurve*)Fact1->FindObjectFromTag(1);\n"
                            "    KORTestCurve * _TestCurve1_2;\n"
                            "    KORTestFactory * Fact3;\n"
                            "    _TestCurve1_2 = (KORTestCurve*)Fact3->FindObjectFromTag(1);\n"
                            "    KORTestCurve * Fact3_TestCurve1 = (KORTestCurve *) Made();\n");
  KORTOVLogBook::StopLog();
}
