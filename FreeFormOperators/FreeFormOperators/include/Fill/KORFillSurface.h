#ifndef KORFillSurface_h
#define KORFillSurface_h

#include "KORCrvLimits.h"
#include "KORSkillValue.h"

class KORCurve;
class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathPlane;
class KORMathPoint;
class KORNurbsSurface;

// Closes an N-sided hole (N >= 3) bounded by curves, or by the caller's boundary combs, with NURBS
// surfaces of the caller's container: one four-sided Coons patch when there are four sides, N
// four-sided sub-patches around a fill centre otherwise, or N triangles meeting at the centre in
// triangular mode. Sides lying on a support (p-curves) can be tangent (G1) to it; other sides are
// positional (G0). Sides are numbered from 1 in the setters.
class KORFillSurface
{
public:
  virtual ~KORFillSurface() = default;

  // Builds the fill; a later run refills the same surfaces when their pieces are unchanged.
  virtual void Run() = 0;
  // Index 0 the length tolerance, 1 the angle tolerance in degrees, 2 stored only; others ignored.
  virtual void SetTolerance(long iIndex, double iValue) = 0;
  virtual void GetTolerance(long iIndex, double& oValue) = 0;
  // 0 = G0, 1 = G1; the combs are recomputed at the next run.
  virtual void SetTransitionContinuity(long iSide, long iOrder) = 0;
  // Scales the inner tangent at the cut point of the side (N-sided and triangular fills).
  virtual void SetTangencyParameter(long iSide, double iValue) = 0;
  // 1 triangular mode, 0 Coons patches; other values are ignored.
  virtual void SetTriangularPatchCreation(long iMode) = 0;

  virtual long GetNumberOfFills() = 0;
  virtual void BeginningFill() = 0;
  virtual bool NextFill() = 0;
  // The surfaces of the current fill; without a current fill 0x20001 ("Surface", "GetSurface").
  virtual KORNurbsSurface** GetSubSurfaces() = 0;
  virtual long GetNumberOfSubSurfaces() = 0;
  // The input boundary (from 0) along side iSide (0 to 3) of a sub-surface, or -1; a surface that is
  // not one of the current fill raises 0x20001 ("Surface", "GetAdjacentSide").
  virtual long GetAdjacentSide(KORNurbsSurface* iSurface, long iSide) = 0;

  // A new copy of the centre of the last run (the caller frees it), or null.
  virtual void GetCenterPoint(KORMathPoint*& oPoint) = 0;
  // Imposes a copy of the point as the centre; null is ignored.
  virtual void SetCenterPoint(KORMathPoint* iPoint) = 0;
  virtual void ResetCenterPoint() = 0;
  // True when the fill's data lie in a plane within iTol: oPlane (and, unless every side lies on one
  // plane support, oPatch: a bilinear patch three times the data's extent) are new, owned by the caller.
  virtual bool GetAffinePlane(double iTol, KORMathPlane*& oPlane, KORFrFNurbsBipar*& oPatch) = 0;
};

// Curves within limits, in loop order (any orientation). A null factory, curve array, curve or limits
// raises 0x20003 ("KORFillSurface" and the missing type); fewer than three sides raises 0x20008; 0x20002
// when the operator cannot be made. BASIC runs at once.
KORFillSurface* CreateFillSurface(KORGeoFactory* iFactory, long iNbSides, const KORCurve** iCurves,
                                  KORCrvLimits* iLimits, KORSkillValue iSkill);
// The caller's boundary combs (two forms: the boundary, then the row behind it) in loop order, with
// their continuity orders (0 = G0, 1 = G1). The curves and limits are not read and may both be null; a
// given curve array must hold no null curve. A null multiform array or multiform raises 0x20003; a null
// order array, fewer than three sides or multiforms, or more multiforms than sides raises 0x20008, all
// before anything is made.
KORFillSurface* CreateFillSurface(KORGeoFactory* iFactory, long iNbSides, const KORCurve** iCurves,
                                  KORCrvLimits* iLimits, long iNbMultiForms, const KORFrFNurbsMultiForm** iMultiForms,
                                  long* iOrders, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer; the surfaces stay in the container.
void Remove(KORFillSurface*& ioFill);

#endif
