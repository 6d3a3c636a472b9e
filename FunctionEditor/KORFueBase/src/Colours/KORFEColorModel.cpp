#include "KORFEColorModel.h"

#include <algorithm>
#include <cmath>

namespace
{
int ColorModelScale(double iValue, int iTop)
{
  const double v = std::clamp(iValue, 0.0, 1.0);
  return static_cast<int>(v * iTop + 0.5);
}

double ColorModelUnit(int iValue, int iTop) { return std::clamp(iValue, 0, iTop) / static_cast<double>(iTop); }
}

void KORFEColorModel::RGBToHLS(double iRed, double iGreen, double iBlue, double& oHue, double& oLightness,
                               double& oSaturation)
{
  oHue = 0.0;
  oSaturation = 0.0;
  const double v = std::max({iRed, iGreen, iBlue});
  const double m = std::min({iRed, iGreen, iBlue});
  oLightness = (v + m) / 2.0;
  const double vm = v - m;
  if (oLightness <= 0.0 || vm <= 0.0)
    return;
  oSaturation = vm / (oLightness <= 0.5 ? v + m : 2.0 - v - m);
  const double r2 = (v - iRed) / vm;
  const double g2 = (v - iGreen) / vm;
  const double b2 = (v - iBlue) / vm;
  double h = 0.0;
  if (iRed == v)
    h = iGreen == m ? 5.0 + b2 : 1.0 - g2;
  else if (iGreen == v)
    h = iBlue == m ? 1.0 + r2 : 3.0 - b2;
  else
    h = iRed == m ? 3.0 + g2 : 5.0 - r2;
  oHue = h / 6.0;
}

void KORFEColorModel::HLSToRGB(double iHue, double iLightness, double iSaturation, double& oRed, double& oGreen,
                               double& oBlue)
{
  oRed = oGreen = oBlue = 0.0;
  const double v = iLightness <= 0.5 ? iLightness * (1.0 + iSaturation)
                                     : iLightness + iSaturation - iLightness * iSaturation;
  if (!(v > 0.0))
    return;
  const double m = 2.0 * iLightness - v;
  const double h6 = 6.0 * iHue;
  int k = static_cast<int>(h6);
  const double f = h6 - k;
  // A full turn is the start of the red sector again.
  k = ((k % 6) + 6) % 6;
  const double t = v * ((v - m) / v) * f;
  const double mid1 = m + t;
  const double mid2 = v - t;
  switch (k)
  {
  case 0: oRed = v; oGreen = mid1; oBlue = m; break;
  case 1: oRed = mid2; oGreen = v; oBlue = m; break;
  case 2: oRed = m; oGreen = v; oBlue = mid1; break;
  case 3: oRed = m; oGreen = mid2; oBlue = v; break;
  case 4: oRed = mid1; oGreen = m; oBlue = v; break;
  default: oRed = v; oGreen = m; oBlue = mid2; break;
  }
}

void KORFEColorModel::RGBToHLS(int iRed, int iGreen, int iBlue, int& oHue, int& oLightness, int& oSaturation)
{
  double h = 0.0, l = 0.0, s = 0.0;
  RGBToHLS(ColorModelUnit(iRed, 255), ColorModelUnit(iGreen, 255), ColorModelUnit(iBlue, 255), h, l, s);
  oHue = std::min(ColorModelScale(h, 240), 239);
  oLightness = ColorModelScale(l, 240);
  oSaturation = ColorModelScale(s, 240);
}

void KORFEColorModel::HLSToRGB(int iHue, int iLightness, int iSaturation, int& oRed, int& oGreen, int& oBlue)
{
  double r = 0.0, g = 0.0, b = 0.0;
  HLSToRGB(ColorModelUnit(iHue, 240), ColorModelUnit(iLightness, 240), ColorModelUnit(iSaturation, 240), r, g, b);
  oRed = ColorModelScale(r, 255);
  oGreen = ColorModelScale(g, 255);
  oBlue = ColorModelScale(b, 255);
}
