#ifndef KORProjectionPtSurMk2_h
#define KORProjectionPtSurMk2_h

#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORProjectionPtSur.h"
#include "KORSkillValue.h"

#include <memory>
#include <optional>

class KORMathDirection;
class KORNormalFeetSearch;
class KORPoint;
class KORProjectionInDirectionPtSurMk2;
class KORProjectionPtSurResult;
class KORSurface;

// The points of a surface within a domain at which a point projects: normally, patch by patch on the
// surface's projection system (a surface of revolution on its profile), or along a direction through
// the projection of points along a direction. With interior solutions off, the borders of the domain
// are searched too. The iteration returns the last solution stored first.
class KORProjectionPtSurMk2 : public KORProjectionPtSur
{
public:
  // The point, the surface and the direction (null: normal projection) are borrowed.
  KORProjectionPtSurMk2(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                        const KORMathDirection* iDirection, KORSkillValue iSkill);
  ~KORProjectionPtSurMk2() override;
  KORProjectionPtSurMk2(const KORProjectionPtSurMk2&) = delete;
  KORProjectionPtSurMk2& operator=(const KORProjectionPtSurMk2&) = delete;

  // Starts empty, stands before the first solution of each kind; 0.
  int Run() override;
  double GetDistance() const override;
  long GetNumberOfPoints() const override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  KORCartesianPoint* GetCartesianPoint() const override;
  KORPointOnSurface* GetPointOnSurface() const override;
  KORSurParam GetParam() const override;
  long GetNumberOfCurves() const override;
  void BeginningCurve() override;
  unsigned char NextCurve();
  long GetNumberOfSurfaces() const override;
  void BeginningSurface() override;
  unsigned char NextSurface() override;
  // Limits of the current surface result; no run stores one, so it raises 0x20005.
  KORSurLimits GetSurfaceLimits() const override;
  // A copy of the limits becomes the domain; null changes nothing.
  void UseLimits(KORSurLimits* iLimits) override;
  void SetInteriorSolutions(unsigned char iInteriorOnly) override;

protected:
  // Raises 0x20003 when iPoint or the direction is not finite.
  void CheckFiniteInput(const KORMathPoint& iPoint) const;
  // Drops every result and clears the cursors; the nodes are kept for the next run.
  void Reset();
  // The domain searched: the limits given, else the surface's.
  KORSurLimits Domain() const;
  // Prepends a point result.
  void StorePoint(const KORSurParam& iParam, double iSquaredDistance);
  // Whether a stored point result's surface point lies within iTolerance of iPoint.
  bool HasPointNear(const KORMathPoint& iPoint, double iTolerance) const;
  void BeginningAll();
  void IncrementCurveCount() { ++_numberOfCurves; }

  KORPoint* _point;
  KORMathPoint _coordinates;
  KORSurface* _surface;
  const KORMathDirection* _direction;

private:
  void RunInDirection(const KORSurLimits& iDomain);
  // False when the surface is searched otherwise (a surface of revolution on its profile).
  bool RunNormal(const KORSurLimits& iDomain, double iTolerance);
  void RunOnBoundaries(const KORSurLimits& iDomain, double iTolerance);
  // Raises 0x20005 (iFirst, iAccessor) unless a point result is current.
  void CheckCurrentPoint(const char* iFirst, const char* iAccessor) const;

  KORProjectionPtSurResult* _points = nullptr;
  KORProjectionPtSurResult* _curves = nullptr;
  KORProjectionPtSurResult* _surfaces = nullptr;
  KORProjectionPtSurResult* _currentPoint = nullptr;
  KORProjectionPtSurResult* _currentCurve = nullptr;
  KORProjectionPtSurResult* _currentSurface = nullptr;
  // Nodes of earlier runs, reused before any new one is made.
  KORProjectionPtSurResult* _spare = nullptr;
  long _numberOfPoints = 0;
  long _numberOfCurves = 0;
  long _numberOfSurfaces = 0;
  KORSkillValue _skill;
  std::optional<KORSurLimits> _domain;
  unsigned char _interiorOnly = 1;
  // Made on the first run that needs them and kept for the next ones.
  std::unique_ptr<KORNormalFeetSearch> _feet;
  KORMathVector _directionVector;
  KORMathSetOfPoints _pointSet;
  std::unique_ptr<KORProjectionInDirectionPtSurMk2> _inDirection;
};

#endif
