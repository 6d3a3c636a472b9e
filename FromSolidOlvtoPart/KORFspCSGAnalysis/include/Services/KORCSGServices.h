#ifndef KORCSGServices_h
#define KORCSGServices_h

#include <cstdint>

class KORCSGSolid;

// A face of a CSG node: the node's legacy address, the surface type code of the face in that node and
// the face number in that node.
struct InfoPath
{
  int32_t Jfc = 0;
  int32_t itysur = 0;
  int32_t numsur = 0;
  bool operator==(const InfoPath&) const = default;
};

// Services the node kinds share to read the legacy model. Those taking a solid make its model current
// first when it is not null. A refusal of the legacy model, or data that does not hold what it
// announces, raises KORCSGError "Impossible". Arrays answered are new, freed by the caller (delete[]).

// The composition of two positionings of 12 coefficients with their moving flags: the one that moves
// when only one does, first x second when both do (oMoving 0 when that is the identity), the identity
// with oMoving 0 when neither does.
double* KORCSGComposer2Tras(const double* iFirst, int iFirstMoving, const double* iSecond, int iSecondMoving,
                            int& oMoving);
// The profile of a primitive: its two counts, and a new block of 4 doubles (the sketch plane's
// equation).
double* KORCSGReadPrimitive(KORCSGSolid* iSolid, int iElement, int* oCount, int* oOther);
// The frame of a legacy plane (9 numbers by rows whose columns are origin, first and second
// direction): from the 4 numbers of an equation when iFromParameters, else the 9 numbers copied;
// mapped by the 12 coefficients when iTransform.
double* KORCSGComputePlane(const double* iData, int iFromParameters, const double* iTransformation, int iTransform);
// The first support face of a face path; (0, 0, 0) for a path of another type.
InfoPath KORCSGGetInfoFsur(KORCSGSolid* iSolid, int iPathElement);
// The item of a path stack whose legacy type is 255, else its last item; 0 for stack 0.
int KORCSGGetFcFromChemin(KORCSGSolid* iSolid, int iPathStack);
// The surface type code of a key stack of two items (the second into oNumsur); 0 for stack 0.
int KORCSGGetItysurFromCle(int iKeyStack, int* oNumsur);
// The face references of a path: its type, supports, start and end limits and adjacent faces (arrays
// of face references, null when empty). Answers 1.
int KORCSGGetPathInfo(KORCSGSolid* iSolid, int iOwner, int iPathElement, int* oType, int* oNbSupports,
                      InfoPath** oSupports, int* oNbStartLimits, InfoPath** oStartLimits, int* oNbEndLimits,
                      InfoPath** oEndLimits, int* oNbAdjacent1, InfoPath** oAdjacent1, int* oNbAdjacent2,
                      InfoPath** oAdjacent2);
// 1 when the element is a rolling-edge path (-249), resp. a rolling-surface path (-6).
int KORCSGIsRedge(KORCSGSolid* iSolid, int iElement);
int KORCSGIsRsur(KORCSGSolid* iSolid, int iElement);
// The relation key of a face of a node, plus 2.
int KORCSGGetJrel(KORCSGSolid* iSolid, int iNodeElement, int iItysur, int iNumsur);
// The value of the element's first face record of face number iFace; 0 when none.
int KORCSGGetNoFace(KORCSGSolid* iSolid, int iElement, int iFace);
// The value of the first support entry of kind 4 and key iKey of a limiting element (type 255,
// subtype 36); 0 when none.
int KORCSGGetSupport224(KORCSGSolid* iSolid, int iElement, int iKey);

#endif
