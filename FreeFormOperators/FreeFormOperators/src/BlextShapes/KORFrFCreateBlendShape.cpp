#include "KORFrFBlendShapeMk2.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFTwoBorderInput.h"

#include <new>

KORFrFGeneralBlextShape* CreateBlendShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                          long iCount)
{
  FrFCheckTwoBorderInput("CreateBlendShape", iCoupling, iConstraints, iCount);
  return new (std::nothrow) KORFrFBlendShapeMk2(iCoupling, iConstraints, iCount);
}
