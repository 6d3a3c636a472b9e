#ifndef KORPtSur_h
#define KORPtSur_h

#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <vector>

class KORCurve;
class KORGeoFactory;
class KORMathDirection;
class KORPoint;
class KORPointOnSurface;
class KORSurface;

// Where a point lies with respect to a surface: the inputs, the search options and the solutions
// (points, whole curves and whole surfaces of the surface) that a strategy derived from it finds.
// Distances are held squared and read as their square roots. Solutions stay in the order in which
// they were first found; one found again keeps its smallest distance.
class KORPtSur
{
public:
  KORPtSur(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface);
  KORPtSur(const KORPtSur&) = delete;
  KORPtSur& operator=(const KORPtSur&) = delete;
  virtual ~KORPtSur();

  virtual long GetNumberOfPoints() const;
  virtual void BeginningPoint();
  virtual bool NextPoint();
  virtual long GetNumberOfCurves() const;
  virtual void BeginningCurve();
  virtual bool NextCurve();
  virtual long GetNumberOfSurfaces() const;
  virtual void BeginningSurface();
  virtual bool NextSurface();

  // The current point solution; the first one in best-solution mode or when none is current. Without
  // any solution they raise 0x20005.
  virtual void GetSurParam(KORSurParam& oParam) const;
  // A new point of the factory's container at GetSurParam.
  virtual KORPointOnSurface* GetPointOnSurface() const;
  virtual double GetDistance() const;
  virtual double GetAbsoluteMinDistance() const;
  // +1 on the side of the normal, -1 on the other, 0 on the surface or not computed.
  virtual long GetSignature() const;
  // Whether the last solution found lies strictly inside the limits.
  virtual bool IsAnInteriorSolution() const;

  virtual void SetPoint(const KORMathPoint& iPoint);
  virtual void SetPoint(KORPoint* iPoint);
  virtual void SetLimits(const KORSurLimits& iLimits);
  virtual void SetBestSolution(bool iBest);
  // Also the merging tolerance (twice it) and the switch that computes sides.
  virtual void SetMaximumValue(double iMaximum);
  virtual void SetInteriorSolutions(bool iInteriorOnly);
  virtual bool IsInteriorMode() const;
  virtual void SetFastMode(bool iFast);
  virtual void SetPointAndInit(const KORMathPoint& iPoint, const KORSurParam& iStart);
  // Every orthogonal projection, not only the nearest point.
  virtual void SetProjMode(bool iProjection);
  virtual void SetBox(KORMathBox& iBox);
  // Only a strategy that projects along a direction takes one; the others raise.
  virtual void SetDirection(KORMathDirection* iDirection);

  virtual void Run() = 0;
  // Raises 0x20003 with iOperator when the point or the maximum value is not finite: the operators
  // call it before a run.
  void CheckFiniteInput(const char* iOperator) const;

  // Two solutions in increasing (u, v); four seam twins of one point on the corners of the limits.
  virtual void SortPointSolution();
  virtual void Reset();
  // Reset, and the curve and surface solutions too: what an operator's new run starts from.
  void ClearSolutions();
  virtual void StorePointSolution(const KORSurParam& iParam, double iSquaredDistance, long iSignature);
  virtual void StoreCrvSolution(KORCurve* iCurve, double iSquaredDistance, long iSignature);
  virtual void StoreSurfSolution(KORSurface* iSurface, double iSquaredDistance, long iSignature);

protected:
  struct PointRecord
  {
    KORSurParam param;
    double squaredDistance = 0.;
    long signature = 0;
  };
  template <class Geometry>
  struct GeometryRecord
  {
    Geometry* geometry = nullptr;
    double squaredDistance = 0.;
    long signature = 0;
  };

  // The record read by the getters; 0x20005 (NextPoint, iAccessor) when there is none.
  const PointRecord& SelectedPoint(const char* iAccessor) const;
  double MergingTolerance() const;
  // Whether the four stored solutions are one point reached at the four corners of a closed surface.
  bool AreSeamTwins() const;
  // Whether a new parameter designates the same point as a stored one, within iTolerance.
  bool IsConfused(const KORSurParam& iNew, const KORSurParam& iStored, double iTolerance) const;

  KORGeoFactory* _factory;
  KORMathPoint _point;
  KORSurface* _surface;
  const KORSurface* _representation;
  KORSurLimits _limits;
  bool _bestSolution = false;
  bool _maximumValueSet = false;
  double _maximumValue = 0.;
  bool _interiorSolutions = false;
  bool _fastMode = false;
  bool _initialised = false;
  KORSurParam _startParam;
  bool _interiorSolution = true;
  bool _projectionMode = false;
  bool _boxSet = false;
  KORMathBox _box;
  long _numberOfPoints = 0;
  long _currentPoint = -1;
  std::vector<PointRecord> _points;
  std::vector<GeometryRecord<KORCurve>> _curves;
  std::vector<GeometryRecord<KORSurface>> _surfaces;
  long _currentCurve = -1;
  long _currentSurface = -1;
  double _absoluteMinimum;
};

#endif
