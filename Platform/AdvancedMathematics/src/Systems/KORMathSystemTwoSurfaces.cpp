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
  _coordinates[0] = KORMathCoordinateTriple(_functions);
  _coordinates[1] = KORMathCoordinateTriple(_functions + 3);
}

void KORMathSystemTwoSurfaces::EvalJets(const double* iX, KORSurfaceJet<double>& oFirst,
                                        KORSurfaceJet<double>& oSecond) const
{
  const long all = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv |
                   KORMathFunctionXY::OptionSecondDeriv;
  KORSurfaceJet<double>* jets[2] = {&oFirst, &oSecond};
  for (int s = 0; s < 2; ++s)
  {
    KORSurfaceJet<double>& jet = *jets[s];
    _coordinates[s].Eval(iX[2 * s], iX[2 * s + 1], all, jet.p, jet.u, jet.v, jet.uu, jet.uv, jet.vv);
  }
}

void KORMathSystemTwoSurfaces::Eval(const double* iX, double* oF) const
{
  Eval(iX, oF, nullptr);
}

void KORMathSystemTwoSurfaces::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  KORSurfaceJet<double> first;
  KORSurfaceJet<double> second;
  EvalJets(iX, first, second);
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
