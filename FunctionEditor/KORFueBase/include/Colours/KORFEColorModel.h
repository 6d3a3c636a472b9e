#ifndef KORFEColorModel_h
#define KORFEColorModel_h

// Conversions between red-green-blue on 0-255 and hue-lightness-saturation on 0-240 (hue 0-239).
class KORFEColorModel
{
public:
  // Hexcone conversion; the hue comes in sixths of a turn from the sector of the largest component.
  static void RGBToHLS(int iRed, int iGreen, int iBlue, int& oHue, int& oLightness, int& oSaturation);
  // Sextant conversion back; a lightness of 0 gives black.
  static void HLSToRGB(int iHue, int iLightness, int iSaturation, int& oRed, int& oGreen, int& oBlue);
  // The same on fractions of 1.
  static void RGBToHLS(double iRed, double iGreen, double iBlue, double& oHue, double& oLightness, double& oSaturation);
  static void HLSToRGB(double iHue, double iLightness, double iSaturation, double& oRed, double& oGreen, double& oBlue);
};

#endif
