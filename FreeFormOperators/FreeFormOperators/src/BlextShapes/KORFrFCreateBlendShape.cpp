#include "KORFrFBlendShapeMk2.h"
#include "KORFrFCompositeCurveMk2.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFOpeInputError.h"

#include <new>

namespace
{
constexpr const char* FrFBlendCreator = "CreateBlendShape";

// The blend evaluates its two borders through the composite curves of the coupling.
void FrFCheckBlendInput(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount)
{
  if (!iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFBlendCreator, "KORFrFCoupling");
  if (!iConstraints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFBlendCreator, "KORFrFShapeConstraint");
  if (iCount != 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iCount");
  for (long i = 0; i < iCount; ++i)
    if (!iConstraints[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, FrFBlendCreator, "KORFrFShapeConstraint");
  if (iCoupling->GetNumberOfCurve() < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCurves");
  for (long j = 0; j < 2; ++j)
    if (!dynamic_cast<const KORFrFCompositeCurveMk2*>(iCoupling->GetOneCompositeCurve(j)))
      KORFrFRaise(0x20003, __FILE__, __LINE__, FrFBlendCreator, "KORFrFCompositeCurve");
}
} // namespace

KORFrFGeneralBlextShape* CreateBlendShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                          long iCount)
{
  FrFCheckBlendInput(iCoupling, iConstraints, iCount);
  return new (std::nothrow) KORFrFBlendShapeMk2(iCoupling, iConstraints, iCount);
}
