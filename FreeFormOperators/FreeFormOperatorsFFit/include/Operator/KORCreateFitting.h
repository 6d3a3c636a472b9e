#ifndef KORCreateFitting_h
#define KORCreateFitting_h

#include "KORSkillValue.h"

class KORFitting;
class KORFrFNurbsMultiForm;
class KORMathSetOfPointsNDTwoTangents;

// A fitting operator of tolerance iTolerance (1e-5 for 0 or below; input error 0x2000c "Tolerance
// invalide" for a value that is not finite, before anything is made), degree 5. With BASIC it fits iPoints
// (one form) at once; with ADVANCED the caller configures it (iPoints may be null: it is not read).
// The point set's tangents are not read: end tangents go through SetFormTangents.
KORFitting* CreateFitting(KORMathSetOfPointsNDTwoTangents* iPoints, double iTolerance, KORSkillValue iMode);
// The same of degree iDegree, filling ioResult (not owned) after each successful run; with BASIC the
// point set must be of dimension 3.
KORFitting* CreateFitting(KORMathSetOfPointsNDTwoTangents* iPoints, double iTolerance, long iDegree,
                          KORFrFNurbsMultiForm* ioResult, KORSkillValue iMode);
// Deletes the operator (nothing when null) and nulls the pointer.
void Remove(KORFitting*& ioFitting);

#endif
