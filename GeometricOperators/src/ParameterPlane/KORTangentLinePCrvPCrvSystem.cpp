#include "KORTangentLinePCrvPCrvSystem.h"

#include "KORClassNameMacros.h"
#include "KORTangentJets.h"

#include <cstring>

namespace
{
constexpr long kTangentFirstOrder = KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv;
} // namespace

KORTangentLinePCrvPCrvSystem::KORTangentLinePCrvPCrvSystem(const KORMathFunctionX* iX1, const KORMathFunctionX* iY1,
                                                           const KORMathFunctionX* iX2, const KORMathFunctionX* iY2)
  : _x1(iX1), _y1(iY1), _x2(iX2), _y2(iY2)
{
}

KORTangentLinePCrvPCrvSystem::~KORTangentLinePCrvPCrvSystem()
{
  _x1 = _y1 = _x2 = _y2 = nullptr;
}

int KORTangentLinePCrvPCrvSystem::IsOption(long iMask) const
{
  if ((iMask & ~0xfL) == 0)
    return 1;
  // The interval forms of F and G and of their first partials need the functions' up to the second
  // derivative.
  if ((iMask & ~(0xfL | OptionIntervalValue | OptionIntervalFirstDeriv)) != 0)
    return 0;
  const long needed = KORIntervalJet::Mask;
  return _x1->IsOption(needed) && _y1->IsOption(needed) && _x2->IsOption(needed) && _y2->IsOption(needed);
}

KORImplementIsA(KORTangentLinePCrvPCrvSystem, KORMathSystemXY)

double KORTangentLinePCrvPCrvSystem::EvalF(const double& iX, const double& iY) const
{
  const long first = kTangentFirstOrder;
  const KORPointJet x1(*_x1, iX, first), y1(*_y1, iX, first), x2(*_x2, iY, first), y2(*_y2, iY, first);
  return KORCross2D(x1.d1, y1.d1, x2.d1, y2.d1);
}

double KORTangentLinePCrvPCrvSystem::EvalG(const double& iX, const double& iY) const
{
  const long first = kTangentFirstOrder;
  const KORPointJet x1(*_x1, iX, first), y1(*_y1, iX, first), x2(*_x2, iY, first), y2(*_y2, iY, first);
  return KORCross2D(x1.d1, y1.d1, x2.f - x1.f, y2.f - y1.f);
}

double KORTangentLinePCrvPCrvSystem::EvalFirstDerivFX(const double& iX, const double& iY) const
{
  const KORPointJet x1(*_x1, iX), y1(*_y1, iX), x2(*_x2, iY, kTangentFirstOrder), y2(*_y2, iY, kTangentFirstOrder);
  return KORCross2D(x1.d2, y1.d2, x2.d1, y2.d1);
}

double KORTangentLinePCrvPCrvSystem::EvalFirstDerivFY(const double& iX, const double& iY) const
{
  const KORPointJet x1(*_x1, iX, kTangentFirstOrder), y1(*_y1, iX, kTangentFirstOrder), x2(*_x2, iY), y2(*_y2, iY);
  return KORCross2D(x1.d1, y1.d1, x2.d2, y2.d2);
}

double KORTangentLinePCrvPCrvSystem::EvalFirstDerivGX(const double& iX, const double& iY) const
{
  const KORPointJet x1(*_x1, iX), y1(*_y1, iX), x2(*_x2, iY, OptionValue), y2(*_y2, iY, OptionValue);
  return KORCross2D(x1.d2, y1.d2, x2.f - x1.f, y2.f - y1.f);
}

// dG/dy is F itself.
double KORTangentLinePCrvPCrvSystem::EvalFirstDerivGY(const double& iX, const double& iY) const
{
  return EvalF(iX, iY);
}

void KORTangentLinePCrvPCrvSystem::EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                         KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy) const
{
  const KORIntervalJet x1(*_x1, iX), y1(*_y1, iX), x2(*_x2, iY), y2(*_y2, iY);
  if ((iMask & (OptionValue | OptionIntervalValue)) && oF)
    *oF = KORCross2D(x1.d1, y1.d1, x2.d1, y2.d1);
  if ((iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv)) && oFx && oFy)
  {
    *oFx = KORCross2D(x1.d2, y1.d2, x2.d1, y2.d1);
    *oFy = KORCross2D(x1.d1, y1.d1, x2.d2, y2.d2);
  }
}

void KORTangentLinePCrvPCrvSystem::EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                         KORMathInterval* oG, KORMathInterval* oGx, KORMathInterval* oGy) const
{
  const KORIntervalJet x1(*_x1, iX), y1(*_y1, iX), x2(*_x2, iY), y2(*_y2, iY);
  const KORMathInterval du = x2.f - x1.f;
  const KORMathInterval dv = y2.f - y1.f;
  if ((iMask & (OptionValue | OptionIntervalValue)) && oG)
    *oG = KORCross2D(x1.d1, y1.d1, du, dv);
  if ((iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv)) && oGx && oGy)
  {
    *oGx = KORCross2D(x1.d2, y1.d2, du, dv);
    *oGy = KORCross2D(x1.d1, y1.d1, x2.d1, y2.d1);
  }
}
