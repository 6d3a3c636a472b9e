#include "KORTorusTrigFunctions.h"

#include "KORClassNameMacros.h"


#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

void KORTorusTrigFunctions::Init(double iMajorRadius, double iMinorRadius, double iUScale, double iVScale)
{
  _majorRadius = iMajorRadius;
  _minorRadius = iMinorRadius;
  _uScale = iUScale;
  _vScale = iVScale;
  _inverseUScale = 1.0 / iUScale;
  _inverseVScale = 1.0 / iVScale;
}

KORTorusTrigFunctions::Values KORTorusTrigFunctions::At(double iU, double iV) const
{
  // The three coordinates of a torus, read one by one at a parameter, ask for the same values in turn:
  // the last ones each thread computed are kept, keyed by the bits of everything they depend on.
  struct Kept
  {
    std::uint64_t key[6] = {0, 0, 0, 0, 0, 0};
    bool known = false;
    Values values;
  };
  thread_local Kept last;
  const std::uint64_t key[6] = {
    std::bit_cast<std::uint64_t>(iU),          std::bit_cast<std::uint64_t>(iV),
    std::bit_cast<std::uint64_t>(_inverseUScale), std::bit_cast<std::uint64_t>(_inverseVScale),
    std::bit_cast<std::uint64_t>(_minorRadius), std::bit_cast<std::uint64_t>(_majorRadius)};
  if (last.known && std::equal(key, key + 6, last.key))
    return last.values;
  last.values = Compute(iU, iV);
  std::copy(key, key + 6, last.key);
  last.known = true;
  return last.values;
}

KORTorusTrigFunctions::Values KORTorusTrigFunctions::Compute(double iU, double iV) const
{
  const double theta = iU * _inverseUScale;
  const double phi = iV * _inverseVScale;
  Values values;
  values.cosTheta = std::cos(theta);
  values.sinTheta = std::sin(theta);
  values.rCosPhi = _minorRadius * std::cos(phi);
  values.rSinPhi = _minorRadius * std::sin(phi);
  values.rho = _majorRadius + values.rCosPhi;
  return values;
}

int KORTorusTrigFunctions::IsOption(long iMask) const { return (iMask & ~0x17L) == 0 ? 1 : 0; }

KORImplementIsA(KORTorusTrigFunctions, KORMathFunctionXY)

KORMathFunctionXY* KORTorusTrigFunctions::Duplicate() const { return new KORTorusTrigFunctions(*this); }

double KORTorusTrigFunctions::Eval(const double&, const double&) const { return 0.0; }

void KORTorusTrigFunctions::Eval(const double&, const double&, long, double*, double*, double*, double*, double*,
                                 double*) const
{
}
