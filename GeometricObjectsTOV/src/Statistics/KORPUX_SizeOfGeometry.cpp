#include "KORPUX_SizeOfGeometry.h"

#include "KORGeoFactoryTOV.h"
#include "KORITOVObject.h"
#include "KORTOVClassSizes.h"

#include <cstddef>

namespace
{
// The number of names of a list, as ReportClasses takes it.
template <std::size_t Count>
constexpr int NameCount(const char* const (&)[Count])
{
  return static_cast<int>(Count);
}

constexpr const char* kOwnClasses[] = {"KORTOVObject",        "KORTOVContainer",      "KORGeoFactoryTOV",
                                       "KORRootContainerTOV", "KORRootSharedDataTOV", "KORUserGeometryTOV",
                                       "KORGeometryTOV"};

constexpr const char* kPoints[] = {"KORCartesianPointTOV", "KORPointOnCurveTOV", "KORPointOnEdgeCurveTOV",
                                   "KORPointOnSurfaceTOV", "KORMacroPointTOV"};

constexpr const char* kCurves[] = {"KOROwnedTOV",
                                   "KORCurveBaseTOV",
                                   "KORCurveTOV",
                                   "KORPCurveTOV",
                                   "KORIntCurveTOV",
                                   "KORSimCurveTOV",
                                   "KORMergedCurveTOV",
                                   "KORContactCurveTOV",
                                   "KORLineTOV",
                                   "KORCircleTOV",
                                   "KOREllipseTOV",
                                   "KORNurbsCurveTOV",
                                   "KORSplineCurveTOV",
                                   "KORHelixTOV",
                                   "KORForeignCurveTOV",
                                   "KORPLineTOV",
                                   "KORPCircleTOV",
                                   "KORPEllipseTOV",
                                   "KORPParabolaTOV",
                                   "KORPHyperbolaTOV",
                                   "KORNonLinearTransfoPCurveTOV",
                                   "KORPNurbsTOV",
                                   "KORPSplineTOV",
                                   "KORPCurveEquationTOV",
                                   "KORDenominatorPolynomX",
                                   "KORUnspecPLineTOVData"};

constexpr const char* kSurfaces[] = {"KORPlaneTOV",
                                     "KORCylinderTOV",
                                     "KORSphereTOV",
                                     "KORTorusTOV",
                                     "KORConeTOV",
                                     "KORTabulatedCylinderTOV",
                                     "KORRevolutionSurfaceTOV",
                                     "KORProcOffsetSurfaceTOV",
                                     "KOROffsetSurfaceTOV",
                                     "KORCircularSweepTOV",
                                     "KORGenericFilletTOV",
                                     "KORSweepSurfaceTOV",
                                     "KORSweepSegmentSurfaceTOV",
                                     "KORNurbsSurfaceTOV",
                                     "KORRuledSurfaceTOV",
                                     "KORGenericRuledSurfaceTOV",
                                     "KORFilletSurfaceTOV",
                                     "KORDraftSurfaceTOV",
                                     "KORDirectionalSurfaceTOV",
                                     "KORChamferSurfaceTOV",
                                     "KORLinearTransfoSurfaceTOV",
                                     "KORNonLinearTransfoSurfaceTOV",
                                     "KORForeignSurfaceTOV",
                                     "KORDenominatorPolynomXY"};

constexpr const char* kClouds[] = {
  "KORCloudOfPointsTOV", "KORCloudTOV",         "KORTessCloudTOV",   "KORScanTOV",       "KORTessScanTOV",
  "KORCldBodyTOV",       "KORCldCloudTOV",      "KORCldScanTOV",     "KORCldGridTOV",    "KORCldPolygonTOV",
  "KORCldSetOfScansTOV", "KORCldSetOfGridsTOV", "KORCldCloudGeoTOV", "KORCldScanGeoTOV", "KORCldGridGeoTOV",
  "KORCldPolygonGeoTOV", "KORCldSetOfPointsTOV"};

constexpr const char* kLaws[] = {"KORConstantLawTOV", "KORLinearLawTOV", "KORSTypeLawTOV", "KORSplineLawTOV",
                                 "KORCompositeLawTOV"};

// The factory object has no class tail: its size is recorded here.
const int factorySize = KORTOVRegisterClassSize("KORGeoFactoryTOV", long(sizeof(KORGeoFactoryTOV)));
} // namespace

KORPUX_SizeOfGeometry::~KORPUX_SizeOfGeometry() = default;

void KORPUX_SizeOfGeometry::ReportClasses(const char* const* iNames, int iCount)
{
  for (int i = 0; i < iCount; ++i)
    ReportSize(iNames[i], static_cast<int>(KORTOVClassSize(iNames[i])));
}

void KORPUX_SizeOfGeometry::GetSizes()
{
  ReportSize("void *", static_cast<int>(sizeof(void*)));
  ReportSize("int", static_cast<int>(sizeof(int)));
  ReportSize("long", static_cast<int>(sizeof(long)));
  ReportSize("double", static_cast<int>(sizeof(double)));
  ReportSize("KORBaseUnknown", static_cast<int>(sizeof(KORBaseUnknown)));
  ReportSize("KORITOVObject", static_cast<int>(sizeof(KORITOVObject)));
  ReportClasses(kOwnClasses, NameCount(kOwnClasses));
  GetSizesPoint();
  GetSizesCurve();
  GetSizesSurface();
  GetSizesCloud();
  GetSizesLaw();
}

void KORPUX_SizeOfGeometry::GetSizesPoint()
{
  ReportClasses(kPoints, NameCount(kPoints));
}

void KORPUX_SizeOfGeometry::GetSizesCurve()
{
  ReportClasses(kCurves, NameCount(kCurves));
}

void KORPUX_SizeOfGeometry::GetSizesSurface()
{
  ReportClasses(kSurfaces, NameCount(kSurfaces));
}

void KORPUX_SizeOfGeometry::GetSizesCloud()
{
  ReportClasses(kClouds, NameCount(kClouds));
}

void KORPUX_SizeOfGeometry::GetSizesLaw()
{
  ReportClasses(kLaws, NameCount(kLaws));
}
