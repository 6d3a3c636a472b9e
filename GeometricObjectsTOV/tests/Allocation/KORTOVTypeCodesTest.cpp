#include "KORPUX_SizeOfGeometry.h"
#include "KORPointOnEdgeCurveTOV.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVClassConstants.h"
#include "KORTOVClassSizes.h"
#include "KORTOVDefinition.h"
#include "KORTOVTypeCodes.h"
#include "KORUserGeometryTOV.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Classes of this executable's tests that carry the class tail.
const std::set<std::string> TestClasses = {"KORTOVStreamTestPoint", "KORTOVStreamTestNode", "KORTOVTailTestObject"};

// The modeler's classes with a type number, as their tails registered them.
std::vector<KORTOVClassConstants> BuiltClasses()
{
  std::vector<KORTOVClassConstants> rows;
  for (int i = 0; i < KORTOVPooledClassCount(); ++i)
  {
    const KORTOVClassConstants& row = *KORTOVPooledClass(i);
    if (row.typeNumber != 0 && !TestClasses.count(row.className))
      rows.push_back(row);
  }
  return rows;
}

// Every class of the modeler.
const std::vector<KORTOVClassConstants>& ClassTable()
{
  static const std::vector<KORTOVClassConstants> table = BuiltClasses();
  return table;
}

const KORTOVClassConstants& Row(const char* iClassName)
{
  for (const KORTOVClassConstants& row : ClassTable())
    if (std::strcmp(row.className, iClassName) == 0)
      return row;
  static const KORTOVClassConstants none{"", 0, 0xFFFFFFFFu, 0};
  ADD_FAILURE() << iClassName << " is not in the table";
  return none;
}

// Families by the classes they cover, written out by hand from the class lists.
struct Family
{
  unsigned int code;
  std::set<std::string> members;
};

const Family Families[] = {
  {KORCurveType,
   {"KORLineTOV", "KORCircleTOV", "KOREllipseTOV", "KORHelixTOV", "KORSplineCurveTOV", "KORNurbsCurveTOV",
    "KORForeignCurveTOV", "KORPLineTOV", "KORPCircleTOV", "KORPEllipseTOV", "KORPParabolaTOV", "KORPHyperbolaTOV",
    "KORPCurveEquationTOV", "KORNonLinearTransfoPCurveTOV", "KORPSplineTOV", "KORPNurbsTOV", "KORIntCurveTOV",
    "KORSimCurveTOV", "KORMergedCurveTOV", "KORContactCurveTOV"}},
  {KOREdgeCurveType, {"KORIntCurveTOV", "KORSimCurveTOV", "KORMergedCurveTOV", "KORContactCurveTOV"}},
  {KORIntCurveType, {"KORIntCurveTOV"}},
  {KORSimCurveType, {"KORSimCurveTOV"}},
  {KORPCurveType,
   {"KORPLineTOV", "KORPCircleTOV", "KORPEllipseTOV", "KORPParabolaTOV", "KORPHyperbolaTOV", "KORPCurveEquationTOV",
    "KORNonLinearTransfoPCurveTOV", "KORPSplineTOV", "KORPNurbsTOV"}},
  {0x04000002u,
   {"KORCartesianPointTOV", "KORPointOnCurveTOV", "KORPointOnSurfaceTOV", "KORMacroPointTOV",
    "KORPointOnEdgeCurveTOV"}},
  {KORMacroPointType, {"KORMacroPointTOV"}},
  {KORPointOnCurveType, {"KORPointOnCurveTOV", "KORPointOnEdgeCurveTOV"}},
  {KORPointOnSurfaceType, {"KORPointOnSurfaceTOV"}},
  {KORSurfaceType,
   {"KORPlaneTOV", "KORCylinderTOV", "KORConeTOV", "KORSphereTOV", "KORTorusTOV", "KORTabulatedCylinderTOV",
    "KORRevolutionSurfaceTOV", "KORSweepSurfaceTOV", "KORCircularSweepTOV", "KOROffsetSurfaceTOV",
    "KORProcOffsetSurfaceTOV", "KORGenericFilletTOV", "KORNurbsSurfaceTOV", "KORDirectionalSurfaceTOV",
    "KORRuledSurfaceTOV", "KORFilletSurfaceTOV", "KORDraftSurfaceTOV", "KORGenericRuledSurfaceTOV",
    "KORChamferSurfaceTOV", "KORNonLinearTransfoSurfaceTOV", "KORLinearTransfoSurfaceTOV",
    "KORSweepSegmentSurfaceTOV", "KORForeignSurfaceTOV"}},
  {KORCellType, {}},
  {KORDomainType, {}},
};
} // namespace

TEST(KORTOVTypeCodes, EveryClassAnswersExactlyTheFamiliesThatCoverIt)
{
  for (const Family& family : Families)
    for (const KORTOVClassConstants& row : ClassTable())
      EXPECT_EQ(KORTOVIsATypeOf(row.typeCode, family.code), family.members.count(row.className) ? 1 : 0)
        << row.className << " against 0x" << std::hex << family.code;
}

TEST(KORTOVTypeCodes, LevelZeroAndAllGeometry)
{
  const std::set<std::string> notGeometry = {"KORRootContainerTOV", "KORConstantLawTOV", "KORLinearLawTOV",
                                             "KORSTypeLawTOV", "KORSplineLawTOV", "KORCompositeLawTOV"};
  for (const KORTOVClassConstants& row : ClassTable())
  {
    EXPECT_EQ(KORTOVIsATypeOf(row.typeCode, 0u), 1) << row.className;
    EXPECT_EQ(KORTOVIsATypeOf(row.typeCode, 0x12345670u), 1) << "level 0 ignores the digits";
    EXPECT_EQ(KORTOVIsATypeOf(row.typeCode, 0x00000001u), notGeometry.count(row.className) ? 0 : 1) << row.className;
    EXPECT_EQ(KORTOVIsATypeOf(row.typeCode, row.typeCode), 1) << row.className;
  }
}

TEST(KORTOVTypeCodes, AncestorsSiblingsAndOddCodes)
{
  struct Case
  {
    const char* className;
    unsigned int query;
    int expected;
  };
  const Case cases[] = {
    {"KORCircleTOV", 0x03000002u, 1},  {"KORCircleTOV", 0x03300003u, 1},  {"KORCircleTOV", 0x03310004u, 1},
    {"KORCircleTOV", 0x03320004u, 0},  {"KORCircleTOV", 0x03500003u, 0},  {"KORCircleTOV", 0x06000002u, 0},
    {"KORHelixTOV", 0x03340004u, 1},   {"KORHelixTOV", 0x03340005u, 1},   {"KORHelixTOV", 0x03341005u, 0},
    {"KORCylinderTOV", 0x06050004u, 1}, {"KORCylinderTOV", 0x06051005u, 1}, {"KORConeTOV", 0x06051005u, 0},
    {"KORCldCloudTOV", 0x0D120004u, 1}, {"KORCldCloudTOV", 0x0D121106u, 1}, {"KORCldGridTOV", 0x0D121106u, 0},
    {"KORConstantLawTOV", 0x10000001u, 1}, {"KORCompositeLawTOV", 0x10000001u, 1},
    // Digits beyond the level are ignored.
    {"KORLineTOV", 0x0350FFF3u, 1},
    // A level above 7 names nothing, even the class's own digits.
    {"KORLineTOV", 0x03500008u, 0},    {"KORLineTOV", 0x0350000Fu, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORTOVIsATypeOf(Row(c.className).typeCode, c.query), c.expected)
      << c.className << " against 0x" << std::hex << c.query;

  // The root container: level-0 codes and codes whose significant digits are all F.
  const unsigned int root = Row("KORRootContainerTOV").typeCode;
  for (unsigned int level = 1; level <= 7; ++level)
  {
    const unsigned int allF = (0xFFFFFFF0u << (4 * (7 - level))) | level;
    EXPECT_EQ(KORTOVIsATypeOf(root, allF), 1) << std::hex << allF;
    EXPECT_EQ(KORTOVIsATypeOf(root, allF ^ (0x10u << (4 * (7 - level)))), 0) << std::hex << allF;
  }
}

TEST(KORTOVTypeCodes, TableHoldsEachClassOnceWithUniqueNumbersAndTraceNames)
{
  std::set<std::string> names;
  std::set<int> numbers;
  std::set<unsigned int> codes;
  for (const KORTOVClassConstants& row : ClassTable())
  {
    EXPECT_TRUE(names.insert(row.className).second) << row.className;
    EXPECT_TRUE(numbers.insert(row.typeNumber).second) << row.className;
    EXPECT_TRUE(codes.insert(row.typeCode).second) << row.className;
  }
  // Root container, user geometry, 5 points, 20 curves, 5 laws, 23 surfaces, 17 clouds.
  EXPECT_EQ(names.size(), 2u + 5u + 20u + 5u + 23u + 17u);
  EXPECT_EQ(KORRootSharedDataTOVConstants.blocksPerChunk, 10);
  EXPECT_EQ(KORPointOnEdgeCurveTOVConstants.blocksPerChunk, 400);

  EXPECT_STREQ(KORTOVTypeCodeName(0x03400003u), "KOREdgeCurveType");
  EXPECT_STREQ(KORTOVTypeCodeName(0x0A000002u), "KORDomainType");
  EXPECT_EQ(KORTOVTypeCodeName(0x04000002u), nullptr);
}

namespace
{
class SizeReportNames : public KORPUX_SizeOfGeometry
{
public:
  int ReportSize(const char* iName, int iSize) override
  {
    _sizes.emplace_back(iName, iSize);
    return 0;
  }
  std::vector<std::pair<std::string, int>> _sizes;
};
} // namespace

// A class declares its constants beside itself; the stream vocabulary and the size report are lists of
// their own, kept in step here.
TEST(KORTOVTypeCodes, EveryBuiltClassIsInTheStreamVocabularyAndTheSizeReport)
{
  SizeReportNames report;
  report.GetSizes();
  const std::vector<KORTOVClassConstants> built = BuiltClasses();
  EXPECT_EQ(built.size(), 2u + 5u + 20u + 5u + 23u + 17u);
  for (const KORTOVClassConstants& row : built)
  {
    // No version registers user geometry: it is not in the vocabulary.
    if (std::strcmp(row.className, KORUserGeometryTOVConstants.className) != 0)
    {
      EXPECT_STREQ(TOVClassName(row.typeNumber), row.className);
      EXPECT_EQ(TOVClassTypeNumber(row.className), row.typeNumber) << row.className;
    }
    int reported = 0;
    for (const auto& [name, size] : report._sizes)
      if (name == row.className)
        reported = size;
    EXPECT_GT(reported, 0) << row.className << " is missing from the size report";
    EXPECT_EQ(reported, KORTOVClassSize(row.className)) << row.className;
  }
}
