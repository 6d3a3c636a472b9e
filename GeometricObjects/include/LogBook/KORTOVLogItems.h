#ifndef KORTOVLogItems_h
#define KORTOVLogItems_h

#include "E_Operators.h"
#include "KORSkillValue.h"
#include "KORString.h"

class KORBaseUnknown;
class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORGeometry;
class KORKnotVector;
class KORListPtrKORCrvLimits;
class KORListPtrKORCurve;
class KORMathAxis;
class KORMathBox;
class KORMathDirection;
class KORMathLine;
class KORMathPlane;
class KORMathPoint;
class KORMathSetOfPointsNDWithVectors;
class KORMathTransformation;
class KORMathVector;
class KORRawCollint;
class KORSurParam;
class KORSurface;

// Writers of the log book: each declares a value or an object in the replay program (on
// KORTOVLogBook::GetStream) and returns the variable name to use in later text, "NULL" for a missing
// value.

// A variable of a type: "long", "short", "int", "float", "double", "char", "ulong", "ushort", "uint",
// "string", or a pointer to any other type.
KORString KORTOVDeclarItem(const char* iType);
// Gives the object the caller's expression iName.
KORString KORTOVStoreItem(KORBaseUnknown* iObject, const KORString& iName);
// Declares an object so that the program can reach it: a geometry through its container or its label,
// another object as a variable. iWhere is tried first when a label is searched.
KORString KORTOVInitItem(const KORBaseUnknown* iObject, const KORBaseUnknown* iWhere);
// Labels an unlabelled geometry first.
KORString KORTOVInitJournalItem(const KORBaseUnknown* iObject);
KORString KORTOVInitItem(const KORGeometry** iArray, long iCount, const char* iType = "KORGeometry");
KORString KORTOVInitItem(const double* iValues, long iCount);
KORString KORTOVInitItem(const KORMathTransformation& iTransformation);
KORString KORTOVInitItem(const KORMathPoint& iPoint);
KORString KORTOVInitItem(const KORMathLine& iLine);
KORString KORTOVInitItem(const KORMathPlane& iPlane);
KORString KORTOVInitItem(const KORMathDirection& iDirection);
KORString KORTOVInitItem(const KORMathVector& iVector);
KORString KORTOVInitItem(const KORCrvParam* iParams, long iCount, const KORCurve* iCurve);
KORString KORTOVInitItem(const KORMathSetOfPointsNDWithVectors& iPoints);
KORString KORTOVInitItem(KORSkillValue iSkill);
KORString KORTOVInitItem(const KORMathBox* iBox);
KORString KORTOVInitItem(const KORListPtrKORCurve& iCurves);
KORString KORTOVInitJournalItem(const KORListPtrKORCurve& iCurves);
KORString KORTOVInitItem(const KORListPtrKORCrvLimits& iLimits, const KORListPtrKORCurve& iCurves);
KORString KORTOVInitItem(const KORRawCollint& iIntegers);
KORString KORTOVInitItem(E_Operators iKind);
KORString KORTOVInitItem(E_Operators iKind, int iNature);

// Named values; nothing is written for a null name.
void KORMathLogItem(const char* iName, double iValue);
void KORMathLogItem(const char* iName, const double* iValues, long iCount);
void KORMathLogItem(const char* iName, const KORMathPoint& iPoint);
void KORMathLogItem(const char* iName, const KORMathDirection& iDirection);
void KORMathLogItem(const char* iName, const KORMathLine& iLine);
void KORMathLogItem(const char* iName, const KORMathPlane& iPlane);
void KORMathLogItem(const char* iName, const KORMathAxis& iAxis);
void KORMathLogItem(const char* iName, const KORSurParam& iParam, const KORSurface* iSurface);
void KORMathLogItem(const char* iName, const KORCrvParam& iParam, const KORCurve* iCurve);
void KORMathLogItem(const char* iName, const KORCrvLimits& iLimits, const KORCurve* iCurve);
void KORMathLogItem(const char* iName, const KORKnotVector& iKnots);

#endif
