#include "KOROlvNuvReport.h"

#include "KORCSGTrace.h"
#include "KORChildProcess.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KOROlvModelBuilder.h"
#include "KORReportServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// A legacy model, a document of converted features and the session's space report emptied.
class OlvNuvReportFixture : public ::testing::Test
{
protected:
  OlvNuvReportFixture() { GetStaticSpaceReport()->Clear(); }
  ~OlvNuvReportFixture() override
  {
    GetStaticSpaceReport()->Clear();
    _document->Release();
  }

  KORListValKORISpecObject_var Features(std::initializer_list<const char*> iNames)
  {
    KORListValKORISpecObject_var features;
    for (const char* name : iNames)
      features.Append(KORISpecObject_var(_document->CreateFeature("Pad", name)));
    return features;
  }

  // Runs one report through its transaction.
  void Report(int iElement, KOROlvNuvTransactionStatus iStatus, KORListValKORISpecObject_var* iFeatures)
  {
    KOROlvNuvReport report(iElement, _builder.Model());
    report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
    report.SetCorrespondingFeatures(iFeatures);
    report.SetCorrespondingFeatures(nullptr);
    report.EndTransaction(iStatus, nullptr);
  }

  const std::vector<KORSpaceReport::Line>& Lines() const { return GetStaticSpaceReport()->GetLines(); }

  KOROlvModelBuilder _builder;
  KORFeatureDocument* _document = new KORFeatureDocument;
};

int NamedPoint(KOROlvModelBuilder& ioBuilder, const char* iName)
{
  const int point = ioBuilder.Point({1., 2., 3.});
  ioBuilder.Element(point).identifier = iName;
  return point;
}
} // namespace

TEST_F(OlvNuvReportFixture, ConvertedPlainElementsStayOutFailedOnesGoInWithTheirFeatures)
{
  const int point = NamedPoint(_builder, "PT.1");
  KORListValKORISpecObject_var features = Features({"Point.1", "Point.2"});

  Report(point, KOROlvNuvTransactionStatus::OK, &features);
  EXPECT_TRUE(Lines().empty());

  Report(point, KOROlvNuvTransactionStatus::KO, &features);
  Report(point, KOROlvNuvTransactionStatus::Partial, nullptr);
  Report(point, KOROlvNuvTransactionStatus::Unknown, nullptr);
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Lines()[0].name, "PT.1");
  EXPECT_EQ(Lines()[0].type, "KOR_1_1");
  EXPECT_EQ(Lines()[0].id, std::to_string(point));
  EXPECT_EQ(Lines()[0].level, 3);
  EXPECT_EQ(Lines()[0].results, (std::vector<std::string>{"Point.1", "Point.2"}));
  // Features never set: no names.
  EXPECT_EQ(Lines()[1].level, 4);
  EXPECT_TRUE(Lines()[1].results.empty());
  EXPECT_EQ(Lines()[2].level, 1);
}

TEST_F(OlvNuvReportFixture, SolidsSkinsAndBRepsAreReportedEvenConverted)
{
  const int solid = _builder.Add(17, 2, {0.});
  const int skin = _builder.Add(13, 1, {0.});
  const int brep = _builder.Add(7, 1, {0.});
  KORListValKORISpecObject_var features = Features({"Body.1"});
  for (int element : {solid, skin, brep})
    Report(element, KOROlvNuvTransactionStatus::OK, &features);
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Lines()[0].type, "KOR_17_2");
  EXPECT_EQ(Lines()[1].type, "KOR_13_1");
  EXPECT_EQ(Lines()[2].type, "KOR_7_1");
  for (const KORSpaceReport::Line& line : Lines())
  {
    EXPECT_EQ(line.level, 2);
    EXPECT_EQ(line.results, std::vector<std::string>{"Body.1"});
  }
}

TEST_F(OlvNuvReportFixture, ElementThatAnswersNoReportIsLeftOut)
{
  // An axis system: a late type the conversion does not report; an erased element: none at all.
  const int axes = _builder.Add(8, 1, std::vector<double>(12, 0.));
  Report(axes, KOROlvNuvTransactionStatus::KO, nullptr);
  Report(axes + 1000, KOROlvNuvTransactionStatus::KO, nullptr);
  EXPECT_TRUE(Lines().empty());
}

// The switches are read once per process: in a child that starts with them.
TEST_F(OlvNuvReportFixture, EveryElementReportedAndDumpedWhenAsked)
{
  const KORTestEnvironment environment{{"CreateMigrationReport", "ALL"}, {"CSGDEBUG", "1"}};
  const KORChildRun run = KORRunInChildProcess([this] {
    CSGTrace.SetActive(1);
    const int point = NamedPoint(_builder, "PT.9");
    KORListValKORISpecObject_var features = Features({"Point.9"});
    Report(point, KOROlvNuvTransactionStatus::OK, &features);
    std::fflush(stdout);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].level, 2);
    EXPECT_EQ(Lines()[0].results, std::vector<std::string>{"Point.9"});
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_NE(run.out.find("Report interne pour PT.9"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("_CorrespondingFeatures[1] = Point.9"), std::string::npos) << run.out;
}

TEST_F(OlvNuvReportFixture, ConvertedPointIsLeftOutWithoutTheSwitch)
{
  const KORTestEnvironment environment{{"CreateMigrationReport", "SOME"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([this] {
    Report(NamedPoint(_builder, "PT.2"), KOROlvNuvTransactionStatus::OK, nullptr);
    EXPECT_TRUE(Lines().empty());
  });
}
