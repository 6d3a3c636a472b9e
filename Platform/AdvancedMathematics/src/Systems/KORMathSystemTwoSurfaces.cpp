#include "KORMathSystemTwoSurfaces.h"

#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "Systems/KORSurfaceContact.h"
#include "Systems/KORSystemSupport.h"

KORMathSystemTwoSurfaces::KORMathSystemTwoSurfaces(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1,
                                                   const KORMathFunctionXY* iZ1, const KORMathFunctionXY* iX2,
                                                   const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2,
                                                   const char* iName)
  : KORMathSystem(4)
  , _functions{iX1, iY1, iZ1, iX2, iY2, iZ2}
{
  for (const KORMathFunctionXY* function : _functions)
    KORRequireSystemDimension(function != nullptr, iName);
}

void KORMathSystemTwoSurfaces::Eval(const double* iX, double* oF) const
{
  Eval(iX, oF, nullptr);
}

void KORMathSystemTwoSurfaces::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  KORSurfaceJet<double> first;
  KORSurfaceJet<double> second;
  KORPointJet(_functions, iX[0], iX[1], first);
  KORPointJet(_functions + 3, iX[2], iX[3], second);
  double jacobian[16];
  EvalOnJets(first, second, oF, oJacobian ? jacobian : nullptr);
  if (!oJacobian)
    return;
  if (oJacobian->GetDimension() != 4)
    oJacobian->Resize(4);
  oJacobian->SetCoefs(0, 15, jacobian);
}

void KORMathSystemTwoSurfaces::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double values[4];
  Eval(iX, values, oJacobian);
}

int KORMathSystemTwoSurfaces::IsOption(long iMask) const
{
  if (!KORHaveIntervalJets(_functions))
    return KORMathSystem::IsOption(iMask);
  return (iMask & ~(0xfL | OptionIntervalValue | OptionIntervalJacobian)) == 0;
}

void KORMathSystemTwoSurfaces::EvalOnBox(const KORMathIntervalND& iBox, KORMathInterval* oF,
                                         KORMathInterval* oJacobian) const
{
  KORSurfaceJet<KORMathInterval> first;
  KORSurfaceJet<KORMathInterval> second;
  KORBoxJet(_functions, iBox.GetInterval(0), iBox.GetInterval(1), first);
  KORBoxJet(_functions + 3, iBox.GetInterval(2), iBox.GetInterval(3), second);
  EvalOnJets(first, second, oF, oJacobian);
}
