#include "KORStylingFilletSection.h"

#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORStylingFilletSectionEval.h"
#include "KORStylingFilletShape.h"

#include <cmath>

namespace
{
const char* const StylingSectionName = "KORStylingFilletSection";

[[noreturn]] void RaiseStylingInput(int iLine)
{
  KORFrFRaise(0x20008, __FILE__, iLine, StylingSectionName);
}

bool AllFinite(const double* iValues, long iCount)
{
  for (long i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}

// An orthonormal frame: X along the chord, Z the plane normal made square to it, Y = Z x X.
struct StylingLocalFrame
{
  KORMathVector x;
  KORMathVector y;
  KORMathVector z;
};

StylingLocalFrame MakeLocalFrame(const double* iPoints7, const double* iPlaneNormal)
{
  if (!iPlaneNormal || !AllFinite(iPlaneNormal, 3) || !AllFinite(iPoints7, 21))
    RaiseStylingInput(__LINE__);
  StylingLocalFrame frame;
  frame.x = KORMathVector(iPoints7 + 18) - KORMathVector(iPoints7);
  frame.z = KORMathVector(iPlaneNormal);
  // Negated tests so that not-a-number sizes are refused too.
  if (!(frame.x.Normalize() > KOREpsg) || !(frame.z.Normalize() > KOREpsg))
    RaiseStylingInput(__LINE__);
  frame.y = frame.z ^ frame.x;
  if (!(frame.y.Normalize() > KOREpsg))
    RaiseStylingInput(__LINE__);
  frame.z = frame.x ^ frame.y;
  return frame;
}
} // namespace

KORStylingFilletSection::KORStylingFilletSection(double, const KORMathNxNFullSymMatrix* iM1,
                                                 const KORMathNxNFullSymMatrix* iM2,
                                                 const KORMathNxNFullSymMatrix* iM3)
  : _m1(iM1), _m2(iM2), _m3(iM3)
{
}

void KORStylingFilletSection::EvalSFSection(double* ioPoints7, const double*, const double*, const double*,
                                            const double*, double, double, const double* iPlaneNormal, double iRmin,
                                            double, double, double iSecondTension0, double iWeight)
{
  const StylingLocalFrame frame = MakeLocalFrame(ioPoints7, iPlaneNormal);
  if (!std::isfinite(iRmin) || !(std::fabs(iRmin) > KOREpsg) || !std::isfinite(iWeight))
    RaiseStylingInput(__LINE__);
  const KORMathVector origin(ioPoints7);
  std::array<double, 21> local{};
  for (long i = 0; i < 7; ++i)
  {
    const KORMathVector d = KORMathVector(ioPoints7 + 3 * i) - origin;
    local[static_cast<std::size_t>(3 * i)] = d * frame.x;
    local[static_cast<std::size_t>(3 * i + 1)] = d * frame.y;
    local[static_cast<std::size_t>(3 * i + 2)] = d * frame.z;
  }

  KORStylingFilletShape shape(local.data(), iRmin);
  double rmin = 0.0;
  double e0 = 0.0;
  double e1 = 0.0;
  shape.GetConstant(_t0, _t1, _n0, _n1, _k0, _k1, rmin);
  shape.GetTension(_legData[0], _legData[1], e0, e1);
  if (!(_legData[0] > KOREpsg) || !(_legData[1] > KOREpsg))
    RaiseStylingInput(__LINE__);
  _legData[2] = iSecondTension0;
  _legData[3] = iWeight;
  _rmin = iRmin;
  shape.SetCbTension(0.0, 0.0);
  shape.GetShape(local.data());
  _start = KORMathVector(local.data());
  _end = KORMathVector(local.data() + 18);

  OptimizeSection(local.data(), iWeight);

  for (long i = 1; i < 6; ++i)
  {
    const double* q = local.data() + 3 * i;
    const KORMathVector p = origin + q[0] * frame.x + q[1] * frame.y + q[2] * frame.z;
    p.GetCoord(ioPoints7 + 3 * i);
  }
}

void KORStylingFilletSection::OptimizeSection(double* ioLocal21, double iWeight)
{
  const KORMathVector tn[4] = {_t0, _t1, _n0, _n1};
  KORStylingFilletSectionEval evaluator(tn, _start, _end, _k0, _k1, _legData.data(), _m1, _m2, _m3);
  evaluator.SetRefShape(ioLocal21);
  const double weights[4] = {1.0, 1.0, 100.0, iWeight};
  evaluator.ConstrucAllMatrice(weights);
  evaluator.SetRmin(_rmin);
  evaluator.EvalShape(0.0, ioLocal21);
}
