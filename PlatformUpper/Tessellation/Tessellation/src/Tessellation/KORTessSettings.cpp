#include "KORTessSettings.h"

#include "KORTessLimits.h"

#include <cmath>

int KORTessSettings::IsValid() const
{
  const bool step = std::isfinite(_step) && _step >= 0.;
  const bool sag1D = _sag1D == 0. || KORTessIsPositiveFinite(_sag1D);
  return KORTessIsPositiveFinite(_sag) && KORTessIsPositiveFinite(_maxAngle) && step && sag1D ? 1 : 0;
}

double KORTessSettings::ProportionalSag(double iAccuracy, double iRadius, double iResolution)
{
  const double sag = iAccuracy * iRadius * 0.01;
  if (!std::isfinite(sag) || sag < iResolution)
    return iResolution;
  return sag;
}
