#ifndef KORMatchCrvCrv_h
#define KORMatchCrvCrv_h

#include "KORSkillValue.h"

class KORCurve;
class KORGeoFactory;
class KORPoint;

// Modifies the end of one NURBS curve, or the facing ends of two, so that they meet with position (0),
// tangent (1) or curvature (2) continuity. Side 0 is the first curve; side 1 may be another curve, a
// point, or a fixed (non-NURBS) reference. Only the poles near the matched end move, the last
// (opposite continuity + 1) poles of the far end stay. Every Run starts again from the curves as they
// were at construction and changes them in place.
class KORMatchCrvCrv
{
public:
  virtual ~KORMatchCrvCrv() = default;

  virtual void Run() = 0;
  virtual void SetConnectionContinuity(long iContinuity) = 0;
  virtual long GetConnectionContinuity() const = 0;
  virtual void SetOppositeSideContinuity(long iSide, long iContinuity) = 0;
  virtual long GetOppositeSideContinuity(long iSide) const = 0;
  // 0 modifies side 0, 1 side 1, 2 both; a value whose side cannot be modified changes nothing.
  virtual void SetMatchModification(long iModification) = 0;
  virtual long GetMatchModification(long iSide) const = 0;
  // The side that gives the target at order 0, 1 or 2: 0 side 0, 1 side 1, 2 their mean.
  virtual void SetMatchReference(long iOrder, long iReference) = 0;
  virtual long GetMatchReference(long iOrder) const = 0;
  virtual void UseTheModifiedCurve(long iSide, long iFlag) = 0;
  virtual void SetTangentTension(long iSide, double iTension) = 0;
  virtual double GetTangentTension(long iSide) const = 0;
  virtual void SetCurvatureTension(long iSide, double iTension) = 0;
  virtual double GetCurvatureTension(long iSide) const = 0;
  // 1 spreads the displacement of the moved pole over the following poles.
  virtual void SetDiffusion(long iSide, long iDiffusion) = 0;
  virtual long GetDiffusion(long iSide) const = 0;
  virtual void SetDefaultOrientation(long iSide) = 0;
  virtual void ReverseOrientation(long iSide) = 0;
  // The degree of the result (0 keeps it).
  virtual void SetDegree(long iSide, long iDegree) = 0;
  virtual long GetDegree(long iSide) const = 0;
};

// A missing curve is taken from its point when that is a point on a curve. Raises 0x20003
// ("KORMatchCrvCrv" and the missing type) for a null factory or a first side without curve, and 0x20008
// ("Modification") when neither side has a NURBS end that can be modified. BASIC runs at once.
KORMatchCrvCrv* CreateMatchCrvCrv(KORGeoFactory* iFactory, KORCurve* iCurve0, KORPoint* iPoint0, KORCurve* iCurve1,
                                  KORPoint* iPoint1, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORMatchCrvCrv*& ioOperator);

#endif
