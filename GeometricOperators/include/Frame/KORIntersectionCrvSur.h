#ifndef KORIntersectionCrvSur_h
#define KORIntersectionCrvSur_h

#include "KORIntersectionSign.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KOREdgeCurve;
class KORMathBox;
class KORMathSetOfPointsND;
class KORPCurve;
class KORPointOnCurve;
class KORPointOnSurface;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// Intersection of a curve and a surface: points where the curve crosses or touches the surface, and
// curves where it lies on the surface within the tolerance.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionCrvSur : public KORTOVOperator
{
public:
  ~KORIntersectionCrvSur() override = default;

  // Point results: BeginningPoint goes before the first, NextPoint advances, true while one is current.
  // The accessors raise 0x20005 while none is current.
  virtual long GetNumberOfPoints() = 0;
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // New points of the factory's container at the current result.
  virtual KORCartesianPoint* GetCartesianPoint() = 0;
  virtual KORPointOnCurve* GetPointOnCurve() = 0;
  virtual void GetCurveParam(KORCrvParam& oParam) = 0;
  virtual KORPointOnSurface* GetPointOnSurface() = 0;
  virtual void GetSurfaceParam(KORSurParam& oParam) = 0;
  // The curve's direction against the surface normal at the current point: 1 along, -1 against, 5
  // when nearly tangent.
  virtual KORIntersectionSign GetSignatureOn() = 0;

  // Curve results (stretches of the curve on the surface), iterated like the points.
  virtual long GetNumberOfCurves() = 0;
  virtual void BeginningCurve() = 0;
  virtual unsigned char NextCurve() = 0;
  // The current curve result as a p-curve of the surface, made in the factory once per result.
  virtual KORPCurve* GetPCurve() = 0;
  // The current curve result in (curve parameter, u, v), owned by the operator.
  virtual KORMathSetOfPointsND* GetSetOfPoints() = 0;
  // The current curve result as an edge curve, made in the factory.
  virtual KOREdgeCurve* GetEdgeCurve() = 0;
  virtual void GetCurveBoundaries(KORCrvLimits& oLimits) = 0;

  // Options for the next Run.
  virtual void SetTolerance(double iTolerance) = 0;
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  // The rectangle of the surface searched by the next Run.
  virtual void SetLimits(const KORSurLimits& iLimits) = 0;
  // Another curve or surface for the next Run (the other operand stays); the results go.
  virtual void SetCurve(KORCurve* iCurve) = 0;
  virtual void SetSurface(KORSurface* iSurface) = 0;
  virtual void SetEliminationOn() = 0;
  virtual void SetEliminationOff() = 0;
  virtual void FindExtremitiesOn() = 0;
  virtual void FindExtremitiesOff() = 0;
  // A box taken for the surface's own when the search prunes by boxes.
  virtual void SearchInBox(const KORMathBox& iBox) = 0;

protected:
  explicit KORIntersectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionCrvSur*& ioOperator);

#endif
