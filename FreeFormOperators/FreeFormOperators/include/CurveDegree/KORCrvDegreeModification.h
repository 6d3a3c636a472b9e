#ifndef KORCrvDegreeModification_h
#define KORCrvDegreeModification_h

#include "KORSkillValue.h"

class KORCurve;
class KORGeoFactory;

// Changes the degree of a NURBS curve or p-NURBS in place: the curve keeps its identity, tag and
// limits; its poles, weights and knot vector change. Degree mode sets the requested degree; tolerance
// mode lowers the degree towards the requested one for as long as every step stays within the
// tolerance of the curve's shape at creation.
class KORCrvDegreeModification
{
public:
  virtual ~KORCrvDegreeModification() = default;
  virtual void Run() = 0;
  // Sets both the degree applied and the lowest degree wanted.
  virtual void SetDegree(const long& iDegree) = 0;
  // The largest distance between the curve and its shape at creation (tolerance mode), 0 otherwise.
  virtual double GetMaxDeviation() = 0;
  virtual long GetNewDegree() = 0;
  // Below 0: degree mode; 0 or more: tolerance mode.
  virtual void SetTolerance(double iTolerance) = 0;
  // End conditions (0, 1 or 2) kept by a lowering in tolerance mode; other values are ignored.
  virtual void SetContinuityAtEnds(long iStart, long iEnd) = 0;
};

// Degree mode. A null factory or curve raises 0x20003 ("KORCrvDegreeModification" and the missing
// type); a curve that is neither a KORNurbsCurve nor a KORPNurbs raises 0x2000c; a degree below 1 raises
// 0x20008. BASIC runs at once.
KORCrvDegreeModification* CreateCrvDegreeModification(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                      const long& iDegree, KORSkillValue iSkill);
// Tolerance mode: a negative tolerance counts as 0; a copy of the curve is kept as the reference.
KORCrvDegreeModification* CreateCrvDegreeModification(KORGeoFactory* iFactory, KORCurve* iCurve, long iDegree,
                                                      double iTolerance, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORCrvDegreeModification*& ioOperator);

#endif
