#ifndef KORFunctionLinks_h
#define KORFunctionLinks_h

// What the pieces and functions ask of their constraints, reps, graphic function and Y axis.
class KORListPtrKORConstraint;
class KORPrimaryFunction;
class KORPolynomialFunction;
class KOREndFunction;
class KORPrimaryFunctionRep;
class KORPrimaryFunctionStartRep;
class KORGraphicFunction;

// Constraints: each given its piece; deleted with their list, or the list alone.
void KORFEAttachConstraints(KORListPtrKORConstraint* iConstraints, KORPrimaryFunction* iPiece);
void KORFEDeleteConstraints(KORListPtrKORConstraint* iConstraints);
void KORFEDeleteConstraintList(KORListPtrKORConstraint* iConstraints);
// Moves the constraints locked on the interval that sit within 1e-10 of the old start, and announces each.
void KORFEMoveLockedConstraints(KORListPtrKORConstraint* iConstraints, double iOldStart, double iNewStart);
int KORFEConstraintCount(KORListPtrKORConstraint* iConstraints);
// The type, abscissa and value of constraint iRank (from 1); false when there is none.
bool KORFEConstraintRow(KORListPtrKORConstraint* iConstraints, int iRank, int& oType, double& oX, double& oValue);

// Reps: each registers itself with its piece when made.
void KORFEMakeStartRep(KORPrimaryFunction* iPiece);
void KORFEMakePolynomialRep(KORPolynomialFunction* iPiece);
void KORFEMakeEndRep(KOREndFunction* iPiece);
void KORFEDeleteRep(KORPrimaryFunctionRep* iRep);
void KORFEDeleteStartRep(KORPrimaryFunctionStartRep* iRep);
void KORFEUpdateReps(KORPrimaryFunctionRep* iRep, KORPrimaryFunctionStartRep* iStartRep);

// Graphic function: the piece's reps in or out of its bags (when they exist), its update, its Y axis' range.
void KORFEPutRepsInBags(KORGraphicFunction* iGraphic, KORPrimaryFunction* iPiece);
void KORFETakeRepsOutOfBags(KORGraphicFunction* iGraphic, KORPrimaryFunction* iPiece);
void KORFEUpdateGraphic(KORGraphicFunction* iGraphic);
void KORFEComputeYAxis(KORGraphicFunction* iGraphic);

#endif
