#include "KORTOVClassTable.h"
#include "KORTOVTypeCodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace
{
const KORTOVClassConstants& Row(const char* iClassName)
{
  for (const KORTOVClassConstants& row : KORTOVClassTable)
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
    for (const KORTOVClassConstants& row : KORTOVClassTable)
      EXPECT_EQ(KORTOVIsATypeOf(row.typeCode, family.code), family.members.count(row.className) ? 1 : 0)
        << row.className << " against 0x" << std::hex << family.code;
}

TEST(KORTOVTypeCodes, LevelZeroAndAllGeometry)
{
  const std::set<std::string> notGeometry = {"KORRootContainerTOV", "KORConstantLawTOV", "KORLinearLawTOV",
                                             "KORSTypeLawTOV", "KORSplineLawTOV", "KORCompositeLawTOV"};
  for (const KORTOVClassConstants& row : KORTOVClassTable)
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
  for (const KORTOVClassConstants& row : KORTOVClassTable)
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
