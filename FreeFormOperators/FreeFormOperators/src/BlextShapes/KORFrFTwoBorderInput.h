#ifndef KORFrFTwoBorderInput_h
#define KORFrFTwoBorderInput_h

#include "KORFrFCompositeCurveMk2.h"
#include "KORFrFCoupling.h"
#include "KORFrFOpeInputError.h"

class KORFrFShapeConstraint;

// The shapes between two borders evaluate them through the coupling's first two composite curves and read
// exactly two constraints; iCreator names the refusing creation function.
inline void FrFCheckTwoBorderInput(const char* iCreator, KORFrFCoupling* iCoupling,
                                   KORFrFShapeConstraint** iConstraints, long iCount)
{
  if (!iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFCoupling");
  if (!iConstraints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFShapeConstraint");
  if (iCount != 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iCount");
  for (long i = 0; i < iCount; ++i)
    if (!iConstraints[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFShapeConstraint");
  if (iCoupling->GetNumberOfCurve() < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCurves");
  for (long j = 0; j < 2; ++j)
    if (!dynamic_cast<const KORFrFCompositeCurveMk2*>(iCoupling->GetOneCompositeCurve(j)))
      KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFCompositeCurve");
}

#endif
