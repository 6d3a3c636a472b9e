#include "KORPointTestSupport.h"

#include "KORLogBookText.h"

#include "KORCartesianPoint.h"
#include "KORListPtrKORCurve.h"
#include "KORSimCurve.h"
#include "KORMacroPoint.h"
#include "Support/KORPCurveTestGeometry.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"
#include "KORTOVJournalObj.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{
class KORPointCreationTest : public KORPointTest
{
protected:
  // The block that starts with iHeader, up to the next block or the end.
  static std::string BlockOf(const std::string& iLog, const std::string& iHeader)
  {
    const std::size_t begin = iLog.find(iHeader);
    if (begin == std::string::npos)
      return "";
    const std::size_t next = iLog.find("// ", begin + iHeader.size());
    return iLog.substr(begin, next == std::string::npos ? std::string::npos : next - begin);
  }
  // The replay block of a creation: the declaration, the creation call iCall, the journal object and
  // its attachment followed by iEnding. Identifiers are words; the factory's may come with its own
  // code between the header and the declaration.
  // Groups: 1 the point, 2 the factory, then those of iCall (iCallGroups of them), then the journal.
  static std::regex BlockPattern(const std::string& iHeader, const std::string& iInterface, const std::string& iCall,
                                 const std::string& iEnding, int iCallGroups = 0)
  {
    const std::string journal = "\\" + std::to_string(3 + iCallGroups);
    return std::regex("^" + iHeader + "\n[^]*?  " + iInterface + " \\*(\\w+);\n  \\{\n[^]*?    \\1 = (\\w+)->" + iCall +
                      "\n    KORTOVJournalObj (\\w+) \\(\"[^\"]*OpFacto[^\"]*\", FACTO, "
                      "KORTOVJournalObj::DEFAULT_NATURE, \\2,NULL, \\1\\);\n    SetJournalObj\\(&" +
                      journal + ", \\1" + iEnding + "$");
  }
};
} // namespace

TEST_F(KORPointCreationTest, CartesianAndMacroPointsWriteTheirBlocksAndCarryTheirLabels)
{
  KORCartesianPoint* first = nullptr;
  KORCartesianPoint* second = nullptr;
  KORMacroPoint* macro = nullptr;
  const std::string log = KORLogBookText([&] {
    first = Factory()->CreateCartesianPoint(1.5, -2.0, 3.0);
    second = Factory()->CreateCartesianPoint(0.0, 0.0, 0.25);
    macro = Factory()->CreateMacroPoint();
  });
  const std::regex cartesian = BlockPattern("// CartesianPoint Creation ", "KORCartesianPoint",
                                            "CreateCartesianPoint\\(1\\.5,-2,3\\);", "\\);\n\n  \\}\n\n");
  std::smatch firstMatch;
  const std::string firstBlock = BlockOf(log, "// CartesianPoint Creation ");
  ASSERT_TRUE(std::regex_match(firstBlock, firstMatch, cartesian)) << log;

  const std::size_t secondAt = log.find("// CartesianPoint Creation ", log.find(firstBlock) + firstBlock.size());
  ASSERT_NE(secondAt, std::string::npos) << log;
  const std::string secondBlock = BlockOf(log.substr(secondAt), "// CartesianPoint Creation ");
  std::smatch secondMatch;
  ASSERT_TRUE(std::regex_match(secondBlock, secondMatch,
                               BlockPattern("// CartesianPoint Creation ", "KORCartesianPoint",
                                            "CreateCartesianPoint\\(0,0,0\\.25\\);", "\\);\n\n  \\}\n\n")))
    << secondBlock;
  EXPECT_NE(firstMatch[3].str(), secondMatch[3].str());
  EXPECT_NE(firstMatch[1].str(), secondMatch[1].str());

  EXPECT_TRUE(std::regex_match(BlockOf(log, "// MacroPoint Creation "),
                               BlockPattern("// MacroPoint Creation ", "KORMacroPoint", "CreateMacroPoint\\(\\);",
                                            "\\);\n  \\}\n")))
    << log;

  for (KORGeometry* point : {static_cast<KORGeometry*>(first), static_cast<KORGeometry*>(macro)})
  {
    const KORTOVJournalObj* label = GetJournalObj(point);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->GetOperatorName()).rfind("OpFacto", 0), 0u);
  }
  // Without the log book nothing is written or attached.
  EXPECT_EQ(GetJournalObj(Factory()->CreateCartesianPoint(0, 0, 0)), nullptr);
  EXPECT_EQ(GetJournalObj(Factory()->CreateMacroPoint()), nullptr);
}

TEST_F(KORPointCreationTest, ASupportsOwnCodeComesBeforeAPointOnCurveAndInsideAPointOnSurface)
{
  KORLine* line = Segment(KORMathPoint(0, 0, 0), KORMathPoint(4, 0, 0));
  auto* plane = new KORPCurveTestPlane(KORMathO, KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  KORTOVAddToContainer(_working, plane, KORTOVExplicit);
  KORPointOnCurve* onCurve = nullptr;
  KORPointOnSurface* onSurface = nullptr;
  const std::string log = KORLogBookText([&] {
    onCurve = Factory()->CreatePointOnCurve(KORParamAt(line, 1.0), line);
    onSurface = Factory()->CreatePointOnSurface(KORSurParam(1.0, 2.0, plane->GetParamReference()), plane->Itf());
  });
  const std::string curveBlock = BlockOf(log, "// PointOnCurve Creation ");
  std::smatch curveMatch;
  ASSERT_TRUE(std::regex_match(curveBlock, curveMatch,
                               BlockPattern("// PointOnCurve Creation ", "KORPointOnCurve",
                                            "CreatePointOnCurve\\(Parameter,(\\w+)\\);", "\\);\n  \\}\n\n", 1)))
    << log;
  // The curve is named before the header; the parameter is declared inside the block.
  const std::string curveName = curveMatch[3].str();
  EXPECT_LT(log.find(curveName), log.find("// PointOnCurve Creation ")) << log;
  EXPECT_NE(curveBlock.find("Parameter"), curveBlock.find("CreatePointOnCurve(Parameter")) << curveBlock;

  const std::string surfaceBlock = BlockOf(log, "// PointOnSurface Creation ");
  std::smatch surfaceMatch;
  ASSERT_TRUE(std::regex_match(surfaceBlock, surfaceMatch,
                               BlockPattern("// PointOnSurface Creation ", "KORPointOnSurface",
                                            "CreatePointOnSurface\\(Parameter,(\\w+)\\);", "\\);\n  \\}\n\n", 1)))
    << log;
  EXPECT_NE(GetJournalObj(onCurve), nullptr);
  EXPECT_NE(GetJournalObj(onSurface), nullptr);
}

TEST_F(KORPointCreationTest, APointOnAnEdgeCurveNamesItsCurvesAndParameters)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(4, 0, 0));
  KORLine* b = Segment(KORMathPoint(0, 0.01, 0), KORMathPoint(4, 0.01, 0));
  KORListPtrKORCurve curves;
  curves.Append(a);
  curves.Append(b);
  KORSimCurve* edge = Factory()->CreateSimCurve(curves, 0.01);
  const KORCurve* specs[2] = {a, b};
  const KORCrvParam params[2] = {KORParamAt(a, 0.5), KORParamAt(b, 0.5)};
  const std::string log = KORLogBookText([&] { Factory()->CreatePointOnEdgeCurve(2, specs, params, edge); });
  const std::string block = BlockOf(log, "// PointOnEdgeCurve Creation ");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(
    block, match,
    BlockPattern("// PointOnEdgeCurve Creation ", "KORPointOnEdgeCurve",
                 "CreatePointOnEdgeCurve\\(\\(const long\\)2, (\\w+),(\\w+),(\\w+)\\);", "\\);\n\n  \\}\n", 3)))
    << log;
  // The curves and the edge curve are named before the header, the parameters inside the block.
  const std::size_t header = log.find("// PointOnEdgeCurve Creation ");
  EXPECT_LT(log.find(match[3].str()), header) << log;
  EXPECT_LT(log.find(match[5].str()), header) << log;
  EXPECT_GT(log.find(match[4].str()), header) << log;
}
