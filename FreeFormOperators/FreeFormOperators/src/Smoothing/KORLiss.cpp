#include "KORLiss.h"

#include "KORFrFOpeInputError.h"
#include "KORLissMethodsMk2.h"
#include "KORMathSetOfPointsND.h"

#include <memory>
#include <new>

KORLiss* CreateLiss(KORGeoFactory* iFactory, KORMathSetOfPointsND* iPoints, double& iTolerance, KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateLiss", "KORGeoFactory");
  if (!iPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateLiss", "KORMathSetOfPointsND");
  // A tolerance of 0 asks for the interpolation; below 0, or not a number, it asks for nothing.
  if (!(iTolerance >= 0.0))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORLiss");
  std::unique_ptr<KORLiss> smoothing;
  try
  {
    smoothing = std::make_unique<KORLissMethodsMk2>(iFactory, iPoints, iTolerance);
  }
  catch (const std::bad_alloc&)
  {
    return nullptr;
  }
  if (iSkill == BASIC)
    smoothing->Run();
  return smoothing.release();
}

void Remove(KORLiss*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
