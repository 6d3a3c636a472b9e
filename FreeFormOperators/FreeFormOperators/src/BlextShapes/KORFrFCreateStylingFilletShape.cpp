#include "KORFrFCompositeCurveMk2.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFStylingFilletShapeMk2.h"

#include <new>

namespace
{
constexpr const char* FrFStylingCreator = "CreateStylingFilletShape";

// The inner blend evaluates two borders through the composite curves of the coupling.
void FrFCheckStylingInput(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount)
{
  if (!iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFStylingCreator, "KORFrFCoupling");
  if (!iConstraints || (iCount == 2 && (!iConstraints[0] || !iConstraints[1])))
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFStylingCreator, "KORFrFShapeConstraint");
  if (iCount != 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iCount");
  if (iCoupling->GetNumberOfCurve() < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCurves");
  for (long j = 0; j < 2; ++j)
    if (!dynamic_cast<const KORFrFCompositeCurveMk2*>(iCoupling->GetOneCompositeCurve(j)))
      KORFrFRaise(0x20003, __FILE__, __LINE__, FrFStylingCreator, "KORFrFCompositeCurve");
}
} // namespace

KORFrFGeneralBlextShape* CreateStylingFilletShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                                  long iCount)
{
  FrFCheckStylingInput(iCoupling, iConstraints, iCount);
  return new (std::nothrow) KORFrFStylingFilletShapeMk2(iCoupling, iConstraints, iCount);
}
