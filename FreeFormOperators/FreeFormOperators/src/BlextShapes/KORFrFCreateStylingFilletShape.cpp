#include "KORFrFCreateBlextShape.h"
#include "KORFrFStylingFilletShapeMk2.h"
#include "KORFrFTwoBorderInput.h"

#include <new>

// The inner blend evaluates the two borders, so the styling fillet takes the blend's input.
KORFrFGeneralBlextShape* CreateStylingFilletShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                                  long iCount)
{
  FrFCheckTwoBorderInput("CreateStylingFilletShape", iCoupling, iConstraints, iCount);
  return new (std::nothrow) KORFrFStylingFilletShapeMk2(iCoupling, iConstraints, iCount);
}
