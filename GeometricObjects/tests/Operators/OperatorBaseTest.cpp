#include "Support/JournalTestSupport.h"

#include "KORSoftwareConfiguration.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVOperator.h"
#include "KORTOVOutput.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
class TestOperator : public KORTOVOperator
{
public:
  explicit TestOperator(KORGeoFactory* iFactory = nullptr) : KORTOVOperator(iFactory) {}
  int Run() override { return GetConfig() ? 0 : 1; }
};

class CountedConfiguration : public KORSoftwareConfiguration
{
public:
  static int alive;
  CountedConfiguration() { ++alive; }
  ~CountedConfiguration() override { --alive; }
};
int CountedConfiguration::alive = 0;

std::string Identifier(const KORTOVOperator& iOperator)
{
  return iOperator.GetOperatorId() ? std::string(*iOperator.GetOperatorId()) : std::string("(none)");
}
} // namespace

TEST(KORTOVOperatorTest, InactiveLogBookNamesNothingAndWritesNothing)
{
  const KORTestEnvironment environment({{"TOVLOGBOOK", nullptr}});
  KORTOVLogBook::Reset();
  JournalOutputCapture output(KORTOVOutput::_std_out);
  KORTestFactory factory;
  {
    TestOperator op(&factory);
    EXPECT_EQ(op.GetFactory(), &factory);
    EXPECT_EQ(op.GetOperatorId(), nullptr);
    op.SetOperatorId(KORString("Named"));
    EXPECT_EQ(Identifier(op), "Named");
  }
  EXPECT_EQ(output.Text(), "");
}

TEST(KORTOVOperatorTest, ActiveLogBookNamesOperatorsAndRecordsTheirLife)
{
  JournalTemporaryDirectory directory;
  const std::string file = directory.Path() + "/operators.txt";
  const KORTestEnvironment environment({{"TOVLOGBOOK", file.c_str()}});
  KORTOVLogBook::Reset();
  ASSERT_EQ(KORTOVLogBook::GetStatus(), 0);
  const std::string header = JournalReadFile(file);
  auto* first = new TestOperator;
  auto* second = new TestOperator;
  const int number = KORTOVJournalOperator::GetRunningNumber();
  EXPECT_EQ(Identifier(*first), "Operator" + std::to_string(number - 1));
  EXPECT_EQ(Identifier(*second), "Operator" + std::to_string(number));

  // Renamed outside an item: recorded under the current name, with a string of its own each time.
  first->SetOperatorId(KORString("Quoted\"Name"));
  first->SetOperatorId(KORString("Final"));
  EXPECT_EQ(Identifier(*first), "Final");
  EXPECT_EQ(KORTOVLogBook::GetStatus(), 0);
  // Inside an item: renamed quietly, and deleted without a line.
  ASSERT_EQ(KORTOVLogBook::BeginItem(), 1);
  second->SetOperatorId(KORString("Operator99"));
  delete second;
  KORTOVLogBook::CloseItem(addrnull);
  delete first;
  KORTOVLogBook::StopLog();
  const std::string old = "Operator" + std::to_string(number - 1);
  EXPECT_EQ(JournalReadFile(file), header + "    KORString * " + old + "Str0 = new KORString (\"ReplayQuoted\\\"Name\");\n" +
                                     "    " + old + "->SetOperatorId(" + old + "Str0);\n" +
                                     "    KORString * QuotedNameStr1 = new KORString (\"ReplayFinal\");\n" +
                                     "    Quoted\"Name->SetOperatorId(QuotedNameStr1);\n" + "    DelOpLog(Final);\n" +
                                     "    delete Report;\n  }\n");
  KORTOVLogBook::Reset();
}

TEST(KORTOVOperatorTest, ConfigurationsOfTheCallerStayTheCallers)
{
  {
    TestOperator op;
    EXPECT_EQ(op.GetSoftwareConfiguration(), nullptr);
    KORSoftwareConfiguration* made = op.GetConfig();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(op.GetConfig(), made);
    EXPECT_EQ(op.Run(), 0);
  }
  CountedConfiguration given;
  CountedConfiguration other;
  {
    TestOperator op;
    op.GetConfig();
    op.SetSoftwareConfiguration(&given);
    EXPECT_EQ(op.GetSoftwareConfiguration(), &given);
    EXPECT_EQ(op.GetConfig(), &given);
    op.SetSoftwareConfiguration(&other);
    EXPECT_EQ(op.GetConfig(), &other);
    op.SetSoftwareConfiguration(nullptr);
    EXPECT_EQ(op.GetSoftwareConfiguration(), nullptr);
    EXPECT_NE(op.GetConfig(), nullptr);
  }
  EXPECT_EQ(CountedConfiguration::alive, 2);
}
