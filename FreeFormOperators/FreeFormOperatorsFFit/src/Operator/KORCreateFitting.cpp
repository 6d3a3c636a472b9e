#include "KORCreateFitting.h"

#include "Operator/KORFittingMk2.h"

#include "KORMathInputError.h"
#include "KORMathSetOfPointsNDTwoTangents.h"

#include <cmath>
#include <memory>

namespace
{
constexpr long KORFittingDefaultDegree = 5;

[[noreturn]] void KORCreateFittingRaise(unsigned int iId, const char* iSecond, int iLine)
{
  KORMathInputError error(iId);
  error.SetParameters(2, "KORFitting", iSecond);
  error.Throw(__FILE__, iLine);
}

KORFitting* KORCreateAndRun(KORMathSetOfPointsNDTwoTangents* iPoints, double iTolerance, long iDegree,
                            KORFrFNurbsMultiForm* ioResult, KORSkillValue iMode)
{
  // A value that is not finite is no tolerance: refused before anything is made or filled.
  if (!std::isfinite(iTolerance))
    KORCreateFittingRaise(0x2000c, "Tolerance invalide", __LINE__);
  auto fitting = std::make_unique<KORFittingMk2>(iTolerance, iDegree, ioResult);
  if (iMode == BASIC)
  {
    fitting->SetNumberOfFormsAndPoints(1, iPoints->GetNumberOfPoints(), 0);
    fitting->SetFormPoints(1, iPoints, 0);
    fitting->Run();
  }
  return fitting.release();
}
} // namespace

KORFitting* CreateFitting(KORMathSetOfPointsNDTwoTangents* iPoints, double iTolerance, KORSkillValue iMode)
{
  if (iMode == BASIC && !iPoints)
    KORCreateFittingRaise(0x2000c, "KORPoints", __LINE__);
  return KORCreateAndRun(iPoints, iTolerance, KORFittingDefaultDegree, nullptr, iMode);
}

KORFitting* CreateFitting(KORMathSetOfPointsNDTwoTangents* iPoints, double iTolerance, long iDegree,
                          KORFrFNurbsMultiForm* ioResult, KORSkillValue iMode)
{
  if (iMode == BASIC && !iPoints)
    KORCreateFittingRaise(0x2000c, "KORPoints", __LINE__);
  if (iMode == BASIC && iPoints->GetDimension() != 3)
    KORCreateFittingRaise(0x20006, "Mauvaise dimension", __LINE__);
  return KORCreateAndRun(iPoints, iTolerance, iDegree, ioResult, iMode);
}

void Remove(KORFitting*& ioFitting)
{
  delete ioFitting;
  ioFitting = nullptr;
}
