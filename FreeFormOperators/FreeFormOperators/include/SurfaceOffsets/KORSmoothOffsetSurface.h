#ifndef KORSmoothOffsetSurface_h
#define KORSmoothOffsetSurface_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORMathPoint;
class KORNurbsSurface;
class KORPCurve;
class KORSurface;
class KORSurLimits;
class KORSurParam;

// Approximates the offset of a surface at a signed distance by NURBS surfaces within a tolerance. The
// offset is sampled on a grid; where it folds over itself (the distance beyond the local radius of
// curvature) the folded part is cut out and the grid broken, and each remaining piece is fitted by
// curves in U, then in V. Piece (i, j) has index i (breaks in V + 1) + j, from 0. Each Run creates new
// surfaces in the factory; they stay in its container when the operator is removed.
class KORSmoothOffsetSurface
{
public:
  virtual ~KORSmoothOffsetSurface() = default;
  virtual void Run() = 0;
  // (breaks in U + 1) (breaks in V + 1) after a Run, 0 before.
  virtual long GetNumberOfOffsetSurfaces() = 0;
  // Null for an index out of range.
  virtual KORNurbsSurface* GetOffsetSurface(long iIndex) = 0;
  // The summed largest deviations of the curve fittings of the last Run.
  virtual double GetMaxDeviation() = 0;
  // The same value at any parameter.
  virtual double GetLocalDeviation(const KORSurParam& iParam) = 0;
  virtual double GetOffsetLength() = 0;
  // A p-curve of the base surface carried onto piece iIndex (null when that piece does not exist);
  // oStatus 0 when the result lies within the piece's limits, 1 when it crosses them, 2 otherwise.
  virtual KORPCurve* OffsetACurve(const KORPCurve* iCurve, long iIndex, short& oStatus) = 0;
  // Recorded only: no step uses them yet.
  virtual void SetImposedPoints(const KORMathPoint* iPoints, const KORSurParam* iParams, long iCount) = 0;
  virtual void SetImposedCurves(const KORPCurve** iCurves, const KORSurLimits* iLimits, long iCount) = 0;
  virtual void SetOffsetLength(double iOffset) = 0;
  // Its absolute value is kept.
  virtual void SetTolerance(double iTolerance) = 0;
};

// A null factory or surface raises 0x20003 ("KORSmoothOffsetSurface" and the missing type); an offset or
// tolerance that is not finite, or empty limits, raise 0x20008. BASIC runs at once.
KORSmoothOffsetSurface* CreateSmoothOffsetSurface(KORGeoFactory* iFactory, const KORSurface* iSurface,
                                                  double iOffset, double iTolerance, const KORSurLimits& iLimits,
                                                  KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer; the result surfaces stay.
void Remove(KORSmoothOffsetSurface*& ioOperator);

#endif
