#ifndef KORSurDegreeModification_h
#define KORSurDegreeModification_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORNurbsSurface;

// Changes the U and V degrees of a NURBS surface in place (the surface keeps its tag and limits).
// Without a tolerance the requested degrees are set (raising is exact, lowering approximates); with a
// tolerance the degrees go down one step at a time towards the requested ones and the surface keeps the
// lowest degrees whose reduction of the initial shape stays within the tolerance.
class KORSurDegreeModification
{
public:
  virtual ~KORSurDegreeModification() = default;
  virtual void Run() = 0;
  // Set both the requested degree and the working degree of that direction.
  virtual void SetDegreeU(const long& iDegree) = 0;
  virtual void SetDegreeV(const long& iDegree) = 0;
  // The largest distance between the surface and its shape at the last tolerance-mode Run; 0 before.
  virtual double GetMaxDeviation() = 0;
  virtual long GetNewDegreeU() = 0;
  virtual long GetNewDegreeV() = 0;
  // Below 0: direct mode; 0 or more: tolerance mode.
  virtual void SetTolerance(double iTolerance) = 0;
  // Continuity (0, 1 or 2) kept at U start, U end, V start, V end by a tolerance-mode lowering; other
  // values leave the previous one.
  virtual void SetContinuityAtEnds(long iUStart, long iUEnd, long iVStart, long iVEnd) = 0;
};

// Direct mode. A null factory or surface raises 0x20003 ("KORSurDegreeModification"); a degree below
// 1 raises 0x20008. BASIC runs at once.
KORSurDegreeModification* CreateSurDegreeModification(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                      const long& iDegreeU, const long& iDegreeV,
                                                      KORSkillValue iSkill);
// Tolerance mode; a negative tolerance counts as 0.
KORSurDegreeModification* CreateSurDegreeModification(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                      const long& iDegreeU, const long& iDegreeV,
                                                      double iTolerance, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORSurDegreeModification*& ioOperator);

#endif
