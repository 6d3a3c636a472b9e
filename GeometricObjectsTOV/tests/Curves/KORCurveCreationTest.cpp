#include "KORLogBookText.h"
#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KOREllipse.h"
#include "KORHelix.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORTOVJournalObj.h"
#include "KORTOVLogBook.h"
#include "KORTOVTypeCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class KORCurveCreationTest : public KORCurveTest
{
protected:
  void TearDown() override
  {
    KORTOVLogBook::StopLog();
    KORTOVLogBook::Reset();
    KORCurveTest::TearDown();
  }
};
} // namespace

TEST_F(KORCurveCreationTest, CurvesJoinTheContainerWithTheNextTagsAsExplicitCurves)
{
  const unsigned long lastTag = _working->GetObjectNumber();
  KORGeometry* curves[] = {
    Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0)),
    Factory()->CreateCircle(1.0, KORMathPlane(), 0.0, 1.0),
    Factory()->CreateEllipse(2.0, 1.0, KORMathPlane(), 0.0, 1.0),
    Factory()->CreateHelix(KORMathLine(KORMathO, KORMathVector(0, 0, 1)), KORMathPoint(1, 0, 0), 0.0, 1.0, 1.0, 1, 0.0),
  };
  const int types[] = {100, 101, 102, 105};
  for (int i = 0; i < 4; ++i)
  {
    KORTOVObject* object = KORTOVObject::GetImpl(curves[i]);
    EXPECT_EQ(object->GetPersistentTag(), lastTag + 1 + i);
    EXPECT_EQ(object->GetType(), types[i]);
    EXPECT_EQ(object->IsExplicit(), 1);
    EXPECT_EQ(curves[i]->IsATypeOf(KORCurveType), 1);
    EXPECT_TRUE(InRing(_working, object));
  }
}

TEST_F(KORCurveCreationTest, RefusedCurveKindsNameTheirCreator)
{
  struct Case
  {
    const char* name;
    std::function<void()> create;
  };
  const Case cases[] = {
    {"CreateParabolaBasic", [&] { Factory()->CreateParabola(1.0, KORMathPlane()); }},
    {"CreateHyperbolaBasic", [&] { Factory()->CreateHyperbola(2.0, 1.0, KORMathPlane()); }},
    {"CreateForeignPCurveBasic", [&] { Factory()->CreateForeignPCurve(nullptr); }},
    {"CreateBezierCurveBasic",
     [&] {
       const int points = 2;
       const int arcs = 1;
       const int degrees[1] = {1};
       const KORMathPoint poles[2] = {KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0)};
       Factory()->CreateBezierCurve(points, arcs, degrees, poles);
     }},
  };
  for (const Case& c : cases)
  {
    const KORRaised raised = KORRaisedBy(c.create);
    EXPECT_EQ(raised.id, 0x20001u) << c.name;
    EXPECT_EQ(raised.text, c.name);
  }
}

TEST_F(KORCurveCreationTest, AnActiveLogBookRecordsTheCreationAndLabelsTheCurve)
{
  KORLine* line = nullptr;
  const std::string log =
    KORLogBookText([&] { line = Factory()->CreateLine(KORMathPoint(1, 2, 3), KORMathDirection(0, 0, 1)); });
  const std::size_t begin = log.find("// Line Creation \n");
  ASSERT_NE(begin, std::string::npos) << log;
  const std::string text = log.substr(begin);
  // The factory is declared on its first use, before the new curve.
  EXPECT_NE(text.find("  KORLine *Fact"), std::string::npos) << text;
  EXPECT_NE(text.find(";\n  {\n"), std::string::npos) << text;
  EXPECT_NE(text.find("->CreateLine(Origin,Vector);\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    KORTOVJournalObj Journ"), std::string::npos) << text;
  EXPECT_NE(text.find("OpFacto"), std::string::npos) << text;
  EXPECT_NE(text.find(", FACTO, KORTOVJournalObj::DEFAULT_NATURE, "), std::string::npos) << text;
  EXPECT_NE(text.find("    SetJournalObj(&Journ"), std::string::npos) << text;
  EXPECT_NE(text.find("  }\n\n"), std::string::npos) << text;
  const KORTOVJournalObj* label = GetJournalObj(line);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(std::string(label->GetOperatorName()).rfind("OpFacto", 0), 0u) << label->GetOperatorName();

  // The helix is not recorded; with the log book inactive nothing is labelled.
  const std::string helixLog = KORLogBookText([&] {
    Factory()->CreateHelix(KORMathLine(KORMathO, KORMathVector(0, 0, 1)), KORMathPoint(1, 0, 0), 0.0, 1.0, 1.0, 1, 0.0);
  });
  EXPECT_EQ(helixLog.find(" Creation \n"), std::string::npos) << helixLog;
  KORCircle* quiet = Factory()->CreateCircle(1.0, KORMathPlane(), 0.0, 1.0);
  EXPECT_EQ(GetJournalObj(quiet), nullptr);

  // A creation inside an operator's open item is the operator's to record.
  KORLine* inner = nullptr;
  const std::string innerLog = KORLogBookText([&] {
    ASSERT_EQ(KORTOVLogBook::BeginItem(), 1);
    inner = Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
    KORTOVJournalList* report = nullptr;
    KORTOVLogBook::CloseItem(report);
  });
  EXPECT_EQ(innerLog.find(" Creation \n"), std::string::npos) << innerLog;
  EXPECT_EQ(GetJournalObj(inner), nullptr);
}
