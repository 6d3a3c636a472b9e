#ifndef KORCrvVertexG2Modification_h
#define KORCrvVertexG2Modification_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORMathSetOfVectors;
class KORNurbsCurve;
class KORPNurbs;

// Moves the poles of a NURBS curve or p-NURBS in place by one displacement per pole, keeping its end
// poles and, per end, the tangent direction (continuity 1) and the curvature (continuity 2).
class KORCrvVertexG2Modification
{
public:
  virtual ~KORCrvVertexG2Modification() = default;
  virtual void Run() = 0;
  // Continuity kept at the start and at the end: 0, 1 or 2.
  virtual void SetContinuityOnBorder(long iStart, long iEnd) = 0;
  // One displacement per pole (not owned); a p-NURBS reads the first two components.
  virtual void SetMovingField(const KORMathSetOfVectors* iField) = 0;
};

// A null curve raises 0x20003, a continuity outside 0..2 or a field whose size is not the pole
// count 0x20008; BASIC runs at once.
KORCrvVertexG2Modification* CreateCrvVertexG2Modification(KORGeoFactory* iFactory, KORNurbsCurve* iCurve,
                                                          long iStartContinuity, long iEndContinuity,
                                                          const KORMathSetOfVectors* iField, KORSkillValue iSkill);
KORCrvVertexG2Modification* CreateCrvVertexG2Modification(KORGeoFactory* iFactory, KORPNurbs* iCurve,
                                                          long iStartContinuity, long iEndContinuity,
                                                          const KORMathSetOfVectors* iField, KORSkillValue iSkill);
void Remove(KORCrvVertexG2Modification*& ioOperator);

#endif
