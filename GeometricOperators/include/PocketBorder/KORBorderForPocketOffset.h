#ifndef KORBorderForPocketOffset_h
#define KORBorderForPocketOffset_h

#include "KORSkillValue.h"

class KORCrvLimits;
class KORCrvParam;
class KORGeoFactory;
class KORMathSetOfPointsND;
class KORPCurve;
class KORSurParam;
class KORSurface;

// The wall of a pocket border: the surface swept by the segments that leave a p-curve along its
// support's normal, from a start length to an end length. A plane for a line on a plane (or an
// iso-parametric line on a ruled support), a cylinder for a circle on a plane, otherwise a
// directional surface of the factory with a mapping of the curve's parameter to the wall's u.
class KORBorderForPocketOffset
{
public:
  virtual ~KORBorderForPocketOffset() = default;

  virtual void Run() = 0;
  // The wall of the previous border: reused (a cylinder widened) when it fits.
  virtual void SetPreviousSurface(KORSurface* iSurface) = 0;
  // 1 turns a plane case into a directional surface; anything else changes nothing.
  virtual void SetSurfaceMode(long iMode) = 0;
  // The rule line at a curve parameter, on the wall; a new object of the factory, null when it cannot be made.
  virtual KORPCurve* CreateRuleLine(const KORCrvParam& iParam) = 0;
  // The reused previous surface, else the wall.
  virtual KORSurface* GetDirectionalSurface() = 0;
  // The mapping of a directional wall, handed over to the caller (null for the other walls).
  virtual KORMathSetOfPointsND* GetMappingForDirectionalSurface() = 0;
  virtual void GetSurParamFromCrvParam(const KORCrvParam& iParam, KORSurParam& oParam) = 0;
  // The sign of det(T, support normal, wall normal) at the start of the curve: 1, -1 or 0.
  virtual long GetOrientation() = 0;
  virtual void ChangeLength(double iStart, double iEnd) = 0;
};

// A border of iLength along the normal (negative: the other side) of the p-curve over iLimits (null:
// its limits); BASIC runs it at once. Only the angle 0 is served.
KORBorderForPocketOffset* CreateBorderForPocketOffset(KORGeoFactory* iFactory, KORPCurve* iPCurve,
                                                      KORCrvLimits* iLimits, double iAngle, double iLength,
                                                      KORSkillValue iSkill = BASIC);
// Deletes the operator and sets the pointer to null.
void Remove(KORBorderForPocketOffset*& ioOperator);

#endif
