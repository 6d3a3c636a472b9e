#ifndef KORFrFOffsetSur_h
#define KORFrFOffsetSur_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORNurbsSurface;
class KORSurface;

// Approximates the offset of any surface by one NURBS surface. The distance varies bilinearly over the
// surface's parameter domain, given by its values at the four corners. The surface is sampled once
// (points and first derivatives of the offset), then fitted with degrees raised step by step until the
// points are within the tolerance or the maximum degrees are reached. Each Run creates a new surface in
// the factory; it stays in the container when the operator is removed.
class KORFrFOffsetSur
{
public:
  virtual ~KORFrFOffsetSur() = default;
  virtual void Run() = 0;
  // Null before the first Run.
  virtual KORNurbsSurface* GetOffsetSurface() = 0;
  // The largest point error of the last fit.
  virtual double GetOffsetDeviation() = 0;
  // Values above 15 count as 15, below 1 as 1; a change makes the next Run sample again.
  virtual void SetMaxDegrees(long iDegreeU, long iDegreeV) = 0;
  // Corner values in the order (umin, vmin), (umax, vmin), (umin, vmax), (umax, vmax).
  virtual void SetOffsetValues(const double iOffsets[4]) = 0;
  virtual void SetOffsetTolerance(double iTolerance) = 0;
};

// Constant offset. A null factory or surface raises 0x20003 ("KORFrFOffsetSur" and the missing type);
// an offset or tolerance that is not finite raises 0x20008. All four run at once with BASIC.
KORFrFOffsetSur* CreateFrFOffsetSur(KORGeoFactory* iFactory, const KORSurface* iSurface, double iOffset,
                                    double iTolerance, KORSkillValue iSkill);
// Bilinear offset from its four corner values (order as in SetOffsetValues).
KORFrFOffsetSur* CreateFrFOffsetSur(KORGeoFactory* iFactory, const KORSurface* iSurface, const double iOffsets[4],
                                    double iTolerance, KORSkillValue iSkill);
// With iKeepKnots non-zero the result reuses the input's knot vectors where it has them.
KORFrFOffsetSur* CreateFrFOffsetSur(KORGeoFactory* iFactory, const KORSurface* iSurface, double iOffset,
                                    double iTolerance, long iKeepKnots, KORSkillValue iSkill);
KORFrFOffsetSur* CreateFrFOffsetSur(KORGeoFactory* iFactory, const KORSurface* iSurface, const double iOffsets[4],
                                    double iTolerance, long iKeepKnots, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer; the offset surface stays.
void Remove(KORFrFOffsetSur*& ioOperator);

#endif
