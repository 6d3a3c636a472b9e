#ifndef KORTOVLogFile_h
#define KORTOVLogFile_h

// Everything a replay program of the log book refers to.
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORGeometry.h"
#include "KORListPtrKORTOVJournalObj.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORRawCollint.h"
#include "KORSkillValue.h"
#include "KORString.h"
#include "KORSurParam.h"
#include "KORTOVAttribute.h"
#include "KORTOVJournalList.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVOperator.h"
#include "KORTOVOutput.h"

#define KORLISTP(Type) KORListPtr##Type
typedef KORRawCollint KORListOfInt;

#endif
