#ifndef KORExtruder_h
#define KORExtruder_h

#include "KORIsoParameter.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKOREdgeCurve.h"
#include "KORListPtrKORExtruded.h"
#include "KORListPtrKORGeometry.h"
#include "KORListPtrKORMacroPoint.h"
#include "KORListPtrKORMathFunctionX.h"
#include "KORListPtrKORPCurve.h"
#include "KORListPtrKORPoint.h"
#include "KORListPtrKORPointOnEdgeCurve.h"
#include "KORListPtrKORSurface.h"
#include "KORRawCollint.h"

#include <memory>
#include <vector>

class KORBody;
class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KOREdgeCurve;
class KORExtruded;
class KORExtrudedCurve;
class KORExtrudedInstance;
class KORExtrudedPoint;
class KORExtrudedSurface;
class KORGeoFactory;
class KORGeometry;
class KORMacroPoint;
class KORMapGeometry;
class KORMathDirection;
class KORMathFunctionX;
class KORMathTransformation;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORPCurve;
class KORPoint;
class KORPointOnEdgeCurve;
class KORSetOfCrvParams;
class KORSetOfSurParams;
class KORSurParam;
class KORSurface;

// The engine behind the products of a profile body swept along a center body: it keeps every piece
// (instance) in a table indexed by its profile and center elements, computes the pieces' results lazily
// and in batches of one kind through the creation operations of the concrete extruders, stores their
// parametrizations and orientations, and puts an existing surface in place of a new parallel surface
// that coincides with it. Results stay in the factory; only replaced surfaces leave it with the extruder.
class KORExtruder
{
public:
  // What an instance is: the kind of its profile and center elements and of its result.
  enum InstanceType : int
  {
    SurfaceInstance = 0,        // edge curve x edge curve: a parallel surface
    TopSurfaceInstance = 1,     // surface x macro point: a top surface
    ParallelPCurveInstance = 2, // point on an edge curve x edge curve: a p-curve on a parallel surface
    MeridianPCurveInstance = 3, // edge curve x point on an edge curve: a p-curve on a parallel surface
    TopPCurveInstance = 4,      // p-curve x macro point: a p-curve on a top surface
    ParallelCurveInstance = 5,  // point x edge curve: a 3D curve
    CenterPointInstance = 6,    // macro point x point on a center edge curve
    ProfilePointInstance = 7    // point on a profile edge curve x macro point
  };
  // How the center continues at the vertex concerned: a corner, or tangent-continuous.
  enum Continuity : int
  {
    PositionContinuous = 0,
    TangentContinuous = 1
  };

  explicit KORExtruder(KORGeoFactory* iFactory);
  virtual ~KORExtruder();
  KORExtruder(const KORExtruder&) = delete;
  KORExtruder& operator=(const KORExtruder&) = delete;

  virtual void SetProfileBody(KORBody* iBody);
  virtual void SetCenterBody(KORBody* iBody);
  // Keeps the caller's list (not owned) without its duplicates, then filters it.
  virtual void SetExistingSurfaces(KORListPtrKORSurface* iSurfaces);
  virtual unsigned char ShareCenterGeometry() const = 0;
  // Drops the existing surfaces that no parallel surface of this extruder can coincide with.
  virtual void FilterExistingSurfaces() = 0;
  // Batch creations: results are written back with 1-based batch indices (column, then row).
  virtual void CreateParallelSurfaces(KORListPtrKOREdgeCurve& iProfiles, KORListPtrKORCrvLimits& iProfileLimits,
                                      KORListPtrKOREdgeCurve& iCenters, KORListPtrKORCrvLimits& iCenterLimits) = 0;
  virtual void CreateTopSurfaces(KORListPtrKORSurface& iProfileSurfaces, KORListPtrKORMacroPoint& iCenterPoints) = 0;
  virtual void CreatePCurvesOnTop(KORListPtrKORPCurve& iProfilePCurves, KORListPtrKORCrvLimits& iLimits,
                                  KORListPtrKORSurface& iTopSurfaces, KORListPtrKORMacroPoint& iCenterPoints) = 0;
  virtual void CreateParallelCurves(KORListPtrKORPoint& iPoints, KORListPtrKOREdgeCurve& iCenters,
                                    KORListPtrKORCrvLimits& iCenterLimits) = 0;
  virtual void CreateParallelPCurves(KORListPtrKORPointOnEdgeCurve& iPoints, KOREdgeCurve* iCenter,
                                     KORCrvLimits* iCenterLimits, KORSurface* iSurface) = 0;
  virtual void CreateMeridianPCurves(KOREdgeCurve* iProfile, KORCrvLimits* iLimits,
                                     KORListPtrKORPointOnEdgeCurve& iCenterPoints, KORSurface* iPlane) = 0;
  // Surface parameters of (profile, center) parameter pairs on a surface without a usable
  // parametrization; no extruder of this module answers: the base raises "GeoObIntMethodCall".
  virtual void GetEquivalentPoints(const KOREdgeCurve* iProfile, const KOREdgeCurve* iCenter,
                                   const KORSurface* iSurface, long iCount, const KORCrvParam* iProfileParams,
                                   const KORCrvParam* iCenterParams, KORSurParam* oParams);
  virtual void GetDiscontinuityVerticesOnCenter(KORListPtrKORGeometry& oVertices);
  virtual void GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam, const KOREdgeCurve* iCenter,
                        KORMathDirection& oDirection) = 0;

  void SetCenterCurves(KORListPtrKORCurve& iCurves, KORRawCollint& iOrientations);
  long GetCenterCurvesCount() const;
  // The 0-based position of the curve (-1 when absent); the orientation is written only when found.
  void GetCenterCurve(const KORCurve* iCurve, long& oIndex, short& oOrientation) const;

  // A new product of this extruder, owned by the caller.
  KORExtruded* CreateExtruded(KORGeometry* iProfile, KORCrvLimits* iProfileLimits, KORGeometry* iCenter,
                              KORCrvLimits* iCenterLimits, KORListPtrKORExtruded& iNeighbours,
                              KORListPtrKORGeometry& iSupportGeometries, KORRawCollint& iIntegers,
                              KORExtruder::Continuity iContinuity);

  // The product recorded for the pair when results are shared, else null.
  KORExtruded* Locate(KORGeometry* iProfile, KORGeometry* iCenter) const;
  // Records the pair: a recorded pair keeps its first product.
  void Append(KORGeometry* iProfile, KORGeometry* iCenter, KORExtruded* iProduct);

  void Subscribe(KORExtrudedInstance* iInstance);
  void UnSubscribe(KORExtrudedInstance* iInstance);
  KORExtrudedInstance* GetRefInstance(const KORExtrudedInstance* iInstance) const;
  void UpdateSize();
  // The instance's result, computing the pending batch of its kind when needed.
  KORGeometry* GetResult(KORExtrudedInstance* iInstance);

  // Result assembly.
  void CreatePLine(KORExtrudedCurve* iInstance, KORSurParam& iStart, KORSurParam& iEnd, KORSurface* iSurface);
  void CreatePoec(KORExtrudedPoint* iInstance, KORCurve* iCurve, const KORCrvParam& iParam, KOREdgeCurve* iEdge);
  KORMacroPoint* CreateMacroPoint(KORListPtrKORPoint& ioPoints);
  // The similar curve of the pieces.
  KOREdgeCurve* CreateEdgeCurve(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                KORRawCollint& iOrientations);
  // The pieces merged two by two.
  KOREdgeCurve* CreateEdgeCurve(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                KORRawCollint& iOrientations, KORListPtrKORMathFunctionX& iMaps);
  // The curve where two parallel surfaces meet at a corner of the center, from a start pair per corner
  // point; ioPoints holds at least max(2, iCount) entries.
  void CreateC0MeridianCurve(KORSurface* const iSurfaces[2], long iCount, KORSetOfSurParams& iStarts1,
                             KORSetOfSurParams& iStarts2, int* iIntegers, KOREdgeCurve*& oMeridian,
                             KORPCurve* oPCurves[2], KORPointOnEdgeCurve** ioPoints,
                             KORSetOfCrvParams*& oCuttingParams);
  // The corner point of two parallel curves.
  void CreateC0Point(KOREdgeCurve* iCurve1, KOREdgeCurve* iCurve2, KORExtrudedPoint* iInstance1,
                     KORExtrudedPoint* iInstance2);

  KORGeoFactory* GetFactory() const { return _factory; }
  KORListPtrKORSurface* GetExistingSurfaces() const { return _existingSurfaces; }
  int GetTableWidth() const { return _width; }
  int GetTableHeight() const { return _height; }
  // The table cell of a pair of 0-based row and column, null outside the table.
  KORExtrudedInstance* GetCell(int iRow, int iColumn) const;

protected:
  // The rigid transformation that brings the profile to a center point.
  virtual void GetTransformation(KORPoint* iCenterPoint, KORMathTransformation& oTransformation) = 0;

  // Write-back of the batch under way, 1-based batch indices: column first, row second.
  void SetResult(int iColumn, int iRow, KORGeometry* iResult);
  void SetParametrizationToNotRegular(int iColumn, int iRow);
  void SetParametrizationToLinear(int iColumn, int iRow, int iProfileSense, int iCenterSense, unsigned char iSwap);
  void SetParametrization(int iColumn, int iRow, KORIsoParameter iLinear,
                          std::unique_ptr<KORMathTransformation2D> iTransformation,
                          std::unique_ptr<KORMathFunctionX> iProfileMap, std::unique_ptr<KORMathFunctionX> iCenterMap);
  // Null derives the transformation from the limits.
  void SetParametrization(int iColumn, int iRow, std::unique_ptr<KORMathTransformation1D> iTransformation);
  void SetOrientationToChanged(int iColumn, int iRow);

  KORListPtrKORSurface* ExistingSurfaces() const { return _existingSurfaces; }

private:
  KORExtrudedInstance*& Cell(int iRow, int iColumn) { return _table[static_cast<size_t>(iRow) * _width + iColumn]; }
  // The reference instance of a batch pair written back to, or null when the pair takes nothing.
  KORExtrudedInstance* BatchInstance(int iColumn, int iRow) const;
  void GatherBatch(const KORExtrudedInstance* iAsked);
  // The first batch instance of a batch column / row, from which its element is read.
  KORExtrudedInstance* BatchColumnInstance(int iColumn) const;
  KORExtrudedInstance* BatchRowInstance(int iRow) const;
  void RunBatch(KORExtrudedInstance* iAsked);
  void RunSurfaceBatch();
  void RunTopSurfaceBatch();
  void RunOnSupportBatch(KORExtrudedInstance* iAsked);
  void RunTopPCurveBatch(KORExtrudedInstance* iAsked);
  void RunParallelCurveBatch();
  bool SnapOnExistingSurface(KORExtrudedSurface* iInstance, KORMathTransformation2D& oTransformation);
  KORExtrudedSurface* BatchSurface(int iColumn, int iRow) const;

  KORListPtrKORCurve _centerCurves;
  KORRawCollint _centerOrientations;
  KORListPtrKORGeometry _profileKeys;
  KORListPtrKORGeometry _centerKeys;
  KORListPtrKORGeometry _replacedSurfaces;
  std::unique_ptr<KORExtrudedInstance*[]> _table;
  std::unique_ptr<KORMapGeometry> _map;
  int _profileCount = 0;
  int _centerCount = 0;
  int _width = 0;
  int _height = 0;
  KORExtruder::InstanceType _batchType = SurfaceInstance;
  KORRawCollint _batchColumns;
  KORRawCollint _batchRows;
  // Per batch pair (row-major): 1 once its cell took the result written back.
  std::vector<unsigned char> _batchTaken;
  KORGeoFactory* _factory;
  KORListPtrKORSurface* _existingSurfaces = nullptr;
};

#endif
