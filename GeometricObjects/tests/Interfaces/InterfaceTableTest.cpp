#include "KORInterfaceMacros.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

const KORInterfaceDescription* KORGeometricObjectsInterfaceDescriptions(int* oCount);

namespace
{
struct Expected
{
  const char* base;
  int tableSize;
  int ownOperations;
};

// Every interface with its base, the size of its operations table (the 16 host operations included)
// and the number of operations it adds.
const std::map<std::string, Expected>& ExpectedTable()
{
  static const std::map<std::string, Expected> table = {
    {"KORITOVObject", {"KORBaseUnknown", 38, 22}},
    {"KORGeometry", {"KORITOVObject", 44, 6}},
    {"KORUserGeometry", {"KORGeometry", 46, 2}},
    {"KORITOVContainer", {"KORBaseUnknown", 21, 5}},
    {"KORGeoFactory", {"KORITOVContainer", 226, 205}},
    {"KORITOVDomainBinder", {"KORBaseUnknown", 17, 1}},
    {"KOROrientable", {"KORBaseUnknown", 19, 3}},
    {"KORIGeomContainer", {"KORBaseUnknown", 18, 2}},
    {"KORCurve", {"KORGeometry", 96, 52}},
    {"KORBoundedCurve", {"KORCurve", 96, 0}},
    {"KORBSplineCurve", {"KORBoundedCurve", 101, 5}},
    {"KORBezierCurve", {"KORBSplineCurve", 103, 2}},
    {"KORConic", {"KORCurve", 102, 6}},
    {"KORCircle", {"KORConic", 107, 5}},
    {"KOREllipse", {"KORConic", 109, 7}},
    {"KORHyperbola", {"KORConic", 106, 4}},
    {"KORParabola", {"KORConic", 105, 3}},
    {"KOREdgeCurve", {"KORCurve", 115, 19}},
    {"KORContactCurve", {"KOREdgeCurve", 117, 2}},
    {"KORIntCurve", {"KOREdgeCurve", 117, 2}},
    {"KORMergedCurve", {"KOREdgeCurve", 117, 2}},
    {"KORSimCurve", {"KOREdgeCurve", 118, 3}},
    {"KORHelix", {"KORCurve", 104, 8}},
    {"KORIForeignCurve", {"KORCurve", 97, 1}},
    {"KORLine", {"KORCurve", 104, 8}},
    {"KORNurbsCurve", {"KORCurve", 105, 9}},
    {"KORSplineCurve", {"KORCurve", 106, 10}},
    {"KORPCurve", {"KORCurve", 120, 24}},
    {"KORIForeignPCurve", {"KORPCurve", 121, 1}},
    {"KORNonLinearTransfoPCurve", {"KORPCurve", 120, 0}},
    {"KORPCircle", {"KORPCurve", 128, 8}},
    {"KORPCurveEquation", {"KORPCurve", 123, 3}},
    {"KORPEllipse", {"KORPCurve", 132, 12}},
    {"KORPHyperbola", {"KORPCurve", 127, 7}},
    {"KORPLine", {"KORPCurve", 126, 6}},
    {"KORPNurbs", {"KORPCurve", 130, 10}},
    {"KORPParabola", {"KORPCurve", 127, 7}},
    {"KORPSpline", {"KORPCurve", 134, 14}},
    {"KORSurface", {"KORGeometry", 110, 66}},
    {"KORBoundedSurface", {"KORSurface", 110, 0}},
    {"KORBSplineSurface", {"KORBoundedSurface", 113, 3}},
    {"KORBezierSurface", {"KORBSplineSurface", 113, 0}},
    {"KORElementarySurface", {"KORSurface", 114, 4}},
    {"KORCone", {"KORElementarySurface", 130, 16}},
    {"KORCylinder", {"KORElementarySurface", 122, 8}},
    {"KORSphere", {"KORElementarySurface", 121, 7}},
    {"KORTorus", {"KORElementarySurface", 128, 14}},
    {"KORChamferSurface", {"KORSurface", 114, 4}},
    {"KORCircularSweep", {"KORSurface", 111, 1}},
    {"KORDirectionalSurface", {"KORSurface", 114, 4}},
    {"KORDraftSurface", {"KORSurface", 120, 10}},
    {"KORFilletSurface", {"KORSurface", 123, 13}},
    {"KORGenericFillet", {"KORSurface", 116, 6}},
    {"KORGenericRuledSurface", {"KORSurface", 114, 4}},
    {"KORIForeignSurface", {"KORSurface", 112, 2}},
    {"KORLinearTransfoSurface", {"KORSurface", 113, 3}},
    {"KORNonLinearTransfoSurface", {"KORSurface", 113, 3}},
    {"KORNurbsSurface", {"KORSurface", 121, 11}},
    {"KOROffsetSurface", {"KORSurface", 115, 5}},
    {"KORPlane", {"KORSurface", 115, 5}},
    {"KORProcOffsetSurface", {"KORSurface", 114, 4}},
    {"KORRevolutionSurface", {"KORSurface", 123, 13}},
    {"KORRuledSurface", {"KORSurface", 111, 1}},
    {"KORSweepSegmentSurface", {"KORSurface", 114, 4}},
    {"KORSweepSurface", {"KORSurface", 111, 1}},
    {"KORTabulatedCylinder", {"KORSurface", 122, 12}},
    {"KORPoint", {"KORGeometry", 50, 6}},
    {"KORCartesianPoint", {"KORPoint", 54, 4}},
    {"KORMacroPoint", {"KORPoint", 54, 4}},
    {"KORPointOnCurve", {"KORPoint", 55, 5}},
    {"KORPointOnSurface", {"KORPoint", 55, 5}},
    {"KORPointOnEdgeCurve", {"KORPointOnCurve", 62, 7}},
    {"KORLaw", {"KORBaseUnknown", 67, 51}},
    {"KORCompositeLaw", {"KORLaw", 68, 1}},
    {"KORConstantLaw", {"KORLaw", 69, 2}},
    {"KORLinearLaw", {"KORLaw", 71, 4}},
    {"KORSTypeLaw", {"KORLaw", 71, 4}},
    {"KORSplineLaw", {"KORLaw", 82, 15}},
    {"KORCloudOfPoints", {"KORGeometry", 78, 34}},
    {"KORClay", {"KORGeometry", 64, 20}},
    {"KORCloud", {"KORClay", 69, 5}},
    {"KORScan", {"KORClay", 70, 6}},
    {"KORTessClay", {"KORGeometry", 56, 12}},
    {"KORTessCloud", {"KORTessClay", 56, 0}},
    {"KORTessScan", {"KORTessClay", 56, 0}},
    {"KORCldGenEntity", {"KORGeometry", 82, 38}},
    {"KORCldTopEntity", {"KORCldGenEntity", 96, 14}},
    {"KORCldUniCellGeo", {"KORCldGenEntity", 133, 51}},
    {"KORCldBody", {"KORCldTopEntity", 128, 32}},
    {"KORCldCell", {"KORCldTopEntity", 102, 6}},
    {"KORCldUniCell", {"KORCldCell", 175, 73}},
    {"KORCldMultiCell", {"KORCldCell", 118, 16}},
    {"KORCldCloud", {"KORCldUniCell", 175, 0}},
    {"KORCldGrid", {"KORCldUniCell", 225, 50}},
    {"KORCldPolygon", {"KORCldUniCell", 215, 40}},
    {"KORCldScan", {"KORCldUniCell", 187, 12}},
    {"KORCldSetOfGrids", {"KORCldMultiCell", 126, 8}},
    {"KORCldSetOfScans", {"KORCldMultiCell", 126, 8}},
    {"KORCldCloudGeo", {"KORCldUniCellGeo", 133, 0}},
    {"KORCldGridGeo", {"KORCldUniCellGeo", 162, 29}},
    {"KORCldPolygonGeo", {"KORCldUniCellGeo", 160, 27}},
    {"KORCldScanGeo", {"KORCldUniCellGeo", 145, 12}},
    {"KORCldSetOfPoints", {"KORGeometry", 75, 31}},
  };
  return table;
}
} // namespace

TEST(InterfaceTable, EveryInterfaceHasItsOperationsInTableOrder)
{
  const auto& expected = ExpectedTable();
  ASSERT_EQ(expected.size(), 103u);
  int count = 0;
  const KORInterfaceDescription* descriptions = KORGeometricObjectsInterfaceDescriptions(&count);
  std::map<std::string, const KORInterfaceDescription*> generated;
  for (int i = 0; i < count; ++i)
    generated[descriptions[i].name] = &descriptions[i];
  for (const auto& [name, row] : expected)
  {
    SCOPED_TRACE(name);
    auto found = generated.find(name);
    ASSERT_NE(found, generated.end()) << "interface missing";
    EXPECT_STREQ(found->second->baseName, row.base);
    EXPECT_EQ(found->second->ownOperations, row.ownOperations);
    EXPECT_EQ(found->second->tableSize, row.tableSize);
  }
  EXPECT_EQ(count, 103);
}
