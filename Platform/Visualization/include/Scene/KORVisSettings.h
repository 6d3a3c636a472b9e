#ifndef KORVisSettings_h
#define KORVisSettings_h

#include <numbers>

// The visualisation settings of the process and the host's release switch. They start at the values
// below; a test changes them only through a KORVisSettingsScope, which puts the former ones back.
struct KORVisSettings
{
  // Accuracy of 3D display: mode 0 proportional (a percentage of an object's bounding radius), else
  // fixed; the curve accuracy is a percentage of the sag.
  int accuracyMode = 0;
  double fixedAccuracy = 0.01;
  double proportionalAccuracy = 0.2;
  double curveAccuracy = 100.0;
  // Display bits (0x01 levels of detail, 0x08 texture coordinates, 0x10 boundary and internal edges,
  // 0x20 free edges and end and sharp points, 0x40 surfacic points, 0x80 free points).
  int displayBits = 0x30;
  // Tessellation defaults: step and largest angle.
  double step = 0.0;
  double maxAngle = std::numbers::pi / 4.0;
  // The release switch: non-zero selects the newer behaviour.
  int vadr4 = 0;
  // Standard graphic properties, the same for every geometry type.
  unsigned int red = 255;
  unsigned int green = 255;
  unsigned int blue = 255;
  unsigned int opacity = 255;
  unsigned int symbol = 1;
  unsigned int lineType = 1;
  unsigned int weight = 1;
  unsigned int layer = 0;
};

// The settings in force.
const KORVisSettings& KORGetVisSettings();

int KORGet3DAccuracyMode();
double KORGet3DFixedAccuracy();
double KORGet3DProportionnalAccuracy();
double KORGet3DCurveAccuracy();
int KORVisGetSettings();
int KORVADR4();

// Standard graphic properties of a geometry type (0 to 5): 1 with the value written, 0 (nothing
// written) for another type.
int KORGetColor(int iGeometryType, unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue);
int KORGetOpacity(int iGeometryType, unsigned int& oOpacity);
int KORGetSymbol(int iGeometryType, unsigned int& oSymbol);
int KORGetDashed(int iGeometryType, unsigned int& oLineType);
int KORGetWeight(int iGeometryType, unsigned int& oWeight);
// The current layer.
unsigned int KORGetLayer();

#endif
