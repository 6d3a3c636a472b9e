#ifndef KORIntersectionSurSur_h
#define KORIntersectionSurSur_h

#include "KORIntersectionCrossing.h"
#include "KORIntersectionSign.h"
#include "KORListPtrKOREdgeCurve.h"
#include "KORListPtrKORPCurve.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORCurve;
class KOREdgeCurve;
class KORMathBox;
class KORMathSetOfPointsNDTwoTangents;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORPointOnSurface;
class KORSetOfCrvParams;
class KORSetOfSurParams;
class KORSurface;
class KORSurLimits;
class KORSurParam;
class KORTOVAttribute;

// Intersection of two surfaces of one factory: isolated points, curves (p-curves on each surface, edge
// curves, 3D curves) and confused faces bounded by loops of curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove. The order of the
// operations below is the layout every implementation shares.
class KORIntersectionSurSur : public KORTOVOperator
{
public:
  ~KORIntersectionSurSur() override = default;

  virtual long GetNumberOfPoints() const = 0;
  virtual long GetNumberOfCurves() const = 0;
  // Former name of GetNumberOfCurves.
  virtual long GetNumberOfCurveSolutions() const = 0;
  virtual long GetNumberOfSurfaces() const = 0;
  // The marching points of the current curve, (u1, v1, u2, v2) each.
  virtual void GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const = 0;
  virtual void GetSingularPoints(KORSetOfCrvParams*& oParams) = 0;
  virtual void GetExitPoints(KORSetOfCrvParams*& oParams) = 0;

  // Point results: Beginning, then Next advances, true while one is current.
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  virtual void GetSurParam(KORSurParam& oOnSurface1, KORSurParam& oOnSurface2) = 0;
  virtual KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface) = 0;
  virtual KORCartesianPoint* GetCartesianPoint() = 0;

  // Curve results.
  virtual void BeginningCurve() = 0;
  virtual unsigned char NextCurve() = 0;
  // 0: on the first surface, 1: on the second.
  virtual KORPCurve* GetPCurve(long iSurfaceIndex) = 0;
  virtual KORPCurve* GetPCurve(KORSurface* iSurface) = 0;
  virtual KORCurve* GetCurve() = 0;
  // The point arguments are not used.
  virtual KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& ioStart, KORPointOnEdgeCurve*& ioEnd) = 0;
  // The current intersection curve as an edge curve, made in the factory.
  virtual KOREdgeCurve* GetEdgeCurve() = 0;
  virtual KORIntersectionSign GetSignatureOn(KORSurface* iSurface) = 0;
  virtual KORIntersectionCrossing GetCrossingOn(KORSurface* iSurface) = 0;
  virtual void GetStartingPointsIndex(long& oFirst, long& oLast) = 0;

  // Confused faces, each bounded by one loop.
  virtual void BeginningSurface() = 0;
  virtual unsigned char NextSurface() = 0;
  virtual KORListPtrKOREdgeCurve GetSurfaceBoundaries(short** oOrientations, short* oLoopOrientation1,
                                                      short* oLoopOrientation2) = 0;
  virtual KORListPtrKORPCurve GetSurfaceBoundaries(KORSurface* iSurface, short** oOrientations,
                                                   short* oLoopOrientation) = 0;

  // Replaces the second operand (the plane of a plane/plane or plane/surface intersection must stay a plane).
  virtual void SetSurface(KORSurface* iSurface) = 0;
  virtual void SearchInBox(const KORMathBox& iBox) = 0;
  virtual void SetLimits(KORSurLimits* iLimits1, KORSurLimits* iLimits2) = 0;
  // Null leaves that surface's domain as it is.
  virtual void HoldDomain(KORSurLimits* iLimits1, KORSurLimits* iLimits2) = 0;
  // 0: the first surface, any other value: the second.
  virtual void ReachBoundaryOf(long iSurfaceIndex) = 0;
  virtual void ReachBoundaryOf(KORSurface* iSurface) = 0;
  virtual void SetExtrapol(unsigned char iExtrapol) = 0;
  // Marching from the caller's starting points (the intersection from initial points); others ignore them.
  virtual void SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2,
                                 KORIntersectionSign* iSigns, double* iTangents, unsigned char iMode) = 0;
  virtual void SetCanonicalPCurveOnPlane() = 0;
  virtual void SetNonCutting(unsigned char iNonCutting) = 0;
  virtual void SetOnlyBetweenInits(unsigned char iOnlyBetweenInits) = 0;
  virtual void SetConvergeInit(unsigned char iConvergeInit) = 0;
  virtual void SetAttribute(KORSurface*, KORTOVAttribute*) {}
  virtual KORTOVAttribute* GetAttribute(KORSurface*) { return nullptr; }

protected:
  explicit KORIntersectionSurSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionSurSur*& ioOperator);

#endif
