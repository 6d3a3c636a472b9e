#ifndef KORTOVClassTable_h
#define KORTOVClassTable_h

// Constants of the pooled classes of the modeler: persistent type number (what GetType returns and
// the stream carries), geometric type code (IsATypeOf) and blocks per chunk of the class pool.
// KORImplementTOVClass and KORImplementTOVPool (KORTOVClassTail.h) read <Class>Constants.

struct KORTOVClassConstants
{
  const char* className;
  int typeNumber;
  unsigned int typeCode;
  int blocksPerChunk;
};

// X(class, type number, type code, blocks per chunk). User geometry has a type number but no version
// registers it.
#define KOR_TOV_CLASSES(X)                                                                                     \
  X(KORRootContainerTOV, 1, 0xFFFFFFF7u, 20)                                                                    \
  X(KORUserGeometryTOV, 600, 0x07000002u, 20)                                                                   \
  /* points */                                                                                                  \
  X(KORCartesianPointTOV, 10, 0x04100003u, 75)                                                                  \
  X(KORPointOnCurveTOV, 11, 0x04300003u, 50)                                                                    \
  X(KORPointOnSurfaceTOV, 12, 0x04400003u, 50)                                                                  \
  X(KORMacroPointTOV, 13, 0x04200003u, 150)                                                                     \
  X(KORPointOnEdgeCurveTOV, 14, 0x04310004u, 400)                                                               \
  /* curves and parameter-plane curves */                                                                       \
  X(KORLineTOV, 100, 0x03500003u, 100)                                                                          \
  X(KORCircleTOV, 101, 0x03310004u, 75)                                                                         \
  X(KOREllipseTOV, 102, 0x03320004u, 75)                                                                        \
  X(KORHelixTOV, 105, 0x03340005u, 75)                                                                          \
  X(KORSplineCurveTOV, 120, 0x03800003u, 75)                                                                    \
  X(KORNurbsCurveTOV, 130, 0x03600003u, 75)                                                                     \
  X(KORForeignCurveTOV, 140, 0x03900003u, 75)                                                                   \
  X(KORPLineTOV, 150, 0x03740004u, 150)                                                                         \
  X(KORPCircleTOV, 151, 0x03710004u, 75)                                                                        \
  X(KORPEllipseTOV, 152, 0x03730004u, 75)                                                                       \
  X(KORPParabolaTOV, 153, 0x03780004u, 75)                                                                      \
  X(KORPHyperbolaTOV, 154, 0x03790004u, 75)                                                                     \
  X(KORPCurveEquationTOV, 155, 0x03720004u, 75)                                                                 \
  X(KORNonLinearTransfoPCurveTOV, 156, 0x037A0004u, 75)                                                         \
  X(KORPSplineTOV, 160, 0x03770004u, 75)                                                                        \
  X(KORPNurbsTOV, 170, 0x03750004u, 75)                                                                         \
  X(KORIntCurveTOV, 191, 0x03410004u, 50)                                                                       \
  X(KORSimCurveTOV, 192, 0x03430004u, 200)                                                                      \
  X(KORMergedCurveTOV, 193, 0x03420004u, 80)                                                                    \
  X(KORContactCurveTOV, 194, 0x03440004u, 50)                                                                   \
  /* laws */                                                                                                    \
  X(KORConstantLawTOV, 300, 0x12000002u, 20)                                                                    \
  X(KORLinearLawTOV, 301, 0x13000002u, 20)                                                                      \
  X(KORSTypeLawTOV, 302, 0x14000002u, 20)                                                                       \
  X(KORSplineLawTOV, 303, 0x15000002u, 20)                                                                      \
  X(KORCompositeLawTOV, 304, 0x11000002u, 20)                                                                   \
  /* surfaces */                                                                                                \
  X(KORPlaneTOV, 200, 0x06090004u, 30)                                                                          \
  X(KORCylinderTOV, 201, 0x06051005u, 30)                                                                       \
  X(KORConeTOV, 202, 0x06053005u, 30)                                                                           \
  X(KORSphereTOV, 203, 0x06052005u, 30)                                                                         \
  X(KORTorusTOV, 204, 0x06054005u, 30)                                                                          \
  X(KORTabulatedCylinderTOV, 210, 0x060D0004u, 30)                                                              \
  X(KORRevolutionSurfaceTOV, 211, 0x060A0004u, 30)                                                              \
  X(KORSweepSurfaceTOV, 212, 0x060C0004u, 30)                                                                   \
  X(KORCircularSweepTOV, 213, 0x06030004u, 30)                                                                  \
  X(KOROffsetSurfaceTOV, 214, 0x06080004u, 30)                                                                  \
  X(KORProcOffsetSurfaceTOV, 215, 0x060E0004u, 30)                                                              \
  X(KORGenericFilletTOV, 216, 0x060F0004u, 30)                                                                  \
  X(KORNurbsSurfaceTOV, 231, 0x06070004u, 30)                                                                   \
  X(KORDirectionalSurfaceTOV, 239, 0x06130004u, 30)                                                             \
  X(KORRuledSurfaceTOV, 240, 0x060B0004u, 30)                                                                   \
  X(KORFilletSurfaceTOV, 241, 0x06060004u, 30)                                                                  \
  X(KORDraftSurfaceTOV, 242, 0x06040004u, 30)                                                                   \
  X(KORGenericRuledSurfaceTOV, 243, 0x06100004u, 30)                                                            \
  X(KORChamferSurfaceTOV, 244, 0x06010004u, 30)                                                                 \
  X(KORNonLinearTransfoSurfaceTOV, 245, 0x06110004u, 30)                                                        \
  X(KORLinearTransfoSurfaceTOV, 246, 0x06120004u, 30)                                                           \
  X(KORSweepSegmentSurfaceTOV, 247, 0x06150004u, 30)                                                            \
  X(KORForeignSurfaceTOV, 250, 0x06140004u, 30)                                                                 \
  /* point clouds */                                                                                            \
  X(KORCloudOfPointsTOV, 20, 0x02000002u, 50)                                                                   \
  X(KORCloudTOV, 35, 0x0B100003u, 75)                                                                           \
  X(KORScanTOV, 36, 0x0B200003u, 75)                                                                            \
  X(KORTessCloudTOV, 40, 0x0C100003u, 75)                                                                       \
  X(KORTessScanTOV, 41, 0x0C200003u, 75)                                                                        \
  X(KORCldBodyTOV, 400, 0x0D110004u, 75)                                                                        \
  X(KORCldCloudTOV, 402, 0x0D121106u, 75)                                                                       \
  X(KORCldScanTOV, 403, 0x0D121206u, 75)                                                                        \
  X(KORCldGridTOV, 404, 0x0D121306u, 75)                                                                        \
  X(KORCldPolygonTOV, 405, 0x0D121406u, 75)                                                                     \
  X(KORCldSetOfScansTOV, 406, 0x0D122206u, 75)                                                                  \
  X(KORCldSetOfGridsTOV, 407, 0x0D122306u, 75)                                                                  \
  X(KORCldCloudGeoTOV, 411, 0x0D210004u, 75)                                                                    \
  X(KORCldScanGeoTOV, 412, 0x0D220004u, 75)                                                                     \
  X(KORCldGridGeoTOV, 413, 0x0D230004u, 75)                                                                     \
  X(KORCldPolygonGeoTOV, 414, 0x0D240004u, 75)                                                                  \
  X(KORCldSetOfPointsTOV, 420, 0x0E000002u, 75)

// X(class, blocks per chunk): classes that carry only the pool.
#define KOR_TOV_POOL_ONLY_CLASSES(X)                                                                           \
  X(KORRootSharedDataTOV, 10)                                                                                   \
  X(KORTOVTypeMigration, 100)                                                                                   \
  X(KORDenominatorPolynomX, 20)                                                                                 \
  X(KORDenominatorPolynomXY, 20)                                                                                \
  X(KORUnspecPLineTOVData, 200)                                                                                 \
  X(KORCurveEquationsManager, 100)                                                                              \
  X(KORPCurveEquationsManager, 100)

#define KOR_TOV_CLASS_CONSTANTS(Class, TypeNumber, TypeCode, Blocks)                                           \
  inline constexpr KORTOVClassConstants Class##Constants{#Class, TypeNumber, TypeCode, Blocks};
#define KOR_TOV_POOL_ONLY_CONSTANTS(Class, Blocks)                                                             \
  inline constexpr KORTOVClassConstants Class##Constants{#Class, 0, 0u, Blocks};
KOR_TOV_CLASSES(KOR_TOV_CLASS_CONSTANTS)
KOR_TOV_POOL_ONLY_CLASSES(KOR_TOV_POOL_ONLY_CONSTANTS)
#undef KOR_TOV_CLASS_CONSTANTS
#undef KOR_TOV_POOL_ONLY_CONSTANTS

#define KOR_TOV_CLASS_ROW(Class, TypeNumber, TypeCode, Blocks) Class##Constants,
// Every class that carries the whole tail, in the order above.
inline constexpr KORTOVClassConstants KORTOVClassTable[] = {KOR_TOV_CLASSES(KOR_TOV_CLASS_ROW)};
#undef KOR_TOV_CLASS_ROW

#endif
