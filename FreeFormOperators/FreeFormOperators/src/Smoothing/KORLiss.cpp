#include "KORLiss.h"

#include "KORFrFOpeInputError.h"

KORLiss* CreateLiss(KORGeoFactory* /*iFactory*/, KORMathSetOfPointsND* /*iPoints*/, double& /*iTolerance*/,
                    KORSkillValue /*iSkill*/)
{
  KORFrFRaise(0x20002, __FILE__, __LINE__, "KORLiss");
}

void Remove(KORLiss*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
