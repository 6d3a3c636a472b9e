#ifndef KORBreakCurve_h
#define KORBreakCurve_h

#include "KORSkillValue.h"

class KORCurve;
class KORGeoFactory;
class KORNurbsCurve;
class KORPointOnCurve;

// Cuts a NURBS curve or a p-NURBS at one point into two pieces, handed out as new curves of the
// factory or written into existing NURBS curves. The broken curve is not changed.
class KORBreakCurve
{
public:
  virtual ~KORBreakCurve() = default;
  // Makes the pieces once; a second call does nothing.
  virtual void Run() = 0;
  // 2 after Run, else 0.
  virtual long GetNumberOfBreakCurves() = 0;
  virtual void BeginningBreakCurve() = 0;
  // Advances to the next piece; whether there is one.
  virtual bool NextBreakCurve() = 0;
  // A new curve of the current piece (a p-NURBS on the broken curve's support for a p-NURBS); a
  // cursor off the pieces raises 0x20003.
  virtual KORCurve* GetBreakCurve() = 0;
  // Refills a KORNurbsCurve (or KORPNurbs for a p-NURBS) with the current piece; else 0x20003.
  virtual void SetGlobalBreakCurve(KORCurve* ioCurve) = 0;
};

// Null arguments raise 0x20003 ("KORBreakCurve" with "KORGeoFactory", "KORPointOnCurve" or
// "KORNurbsCurve"), as does a curve of another kind ("KORNurbsCurve"). A break parameter at or
// beyond a limit of the curve raises 0x20008. BASIC runs at once.
KORBreakCurve* CreateBreakCurve(KORGeoFactory* iFactory, KORPointOnCurve* iPoint, KORSkillValue iSkill);
// At the curve's knot iKnotIndex, counted from 1; an index outside 1..knots raises 0x20008.
KORBreakCurve* CreateBreakCurve(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, long iKnotIndex,
                                KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORBreakCurve*& ioOperator);

#endif
