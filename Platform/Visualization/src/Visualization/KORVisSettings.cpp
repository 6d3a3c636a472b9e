#include "KORVisSettings.h"

#include "KORVisSettingsScope.h"

namespace
{
KORVisSettings& KORCurrentVisSettings()
{
  static KORVisSettings settings;
  return settings;
}

bool KORVisGeometryTypeKnown(int iGeometryType)
{
  return iGeometryType >= 0 && iGeometryType <= 5;
}
} // namespace

const KORVisSettings& KORGetVisSettings()
{
  return KORCurrentVisSettings();
}

int KORGet3DAccuracyMode()
{
  return KORGetVisSettings().accuracyMode;
}

double KORGet3DFixedAccuracy()
{
  return KORGetVisSettings().fixedAccuracy;
}

double KORGet3DProportionnalAccuracy()
{
  return KORGetVisSettings().proportionalAccuracy;
}

double KORGet3DCurveAccuracy()
{
  return KORGetVisSettings().curveAccuracy;
}

int KORGet2DAccuracyMode()
{
  return KORGetVisSettings().accuracyMode2D;
}

double KORGet2DFixedAccuracy()
{
  return KORGetVisSettings().fixedAccuracy2D;
}

double KORGet2DProportionnalAccuracy()
{
  return KORGetVisSettings().proportionalAccuracy2D;
}

int KORVisGetSettings()
{
  return KORGetVisSettings().displayBits;
}

int KORVADR4()
{
  return KORGetVisSettings().vadr4;
}

int KORGetColor(int iGeometryType, unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue)
{
  if (!KORVisGeometryTypeKnown(iGeometryType))
    return 0;
  oRed = KORGetVisSettings().red;
  oGreen = KORGetVisSettings().green;
  oBlue = KORGetVisSettings().blue;
  return 1;
}

int KORGetOpacity(int iGeometryType, unsigned int& oOpacity)
{
  if (!KORVisGeometryTypeKnown(iGeometryType))
    return 0;
  oOpacity = KORGetVisSettings().opacity;
  return 1;
}

int KORGetSymbol(int iGeometryType, unsigned int& oSymbol)
{
  if (!KORVisGeometryTypeKnown(iGeometryType))
    return 0;
  oSymbol = KORGetVisSettings().symbol;
  return 1;
}

int KORGetDashed(int iGeometryType, unsigned int& oLineType)
{
  if (!KORVisGeometryTypeKnown(iGeometryType))
    return 0;
  oLineType = KORGetVisSettings().lineType;
  return 1;
}

int KORGetWeight(int iGeometryType, unsigned int& oWeight)
{
  if (!KORVisGeometryTypeKnown(iGeometryType))
    return 0;
  oWeight = KORGetVisSettings().weight;
  return 1;
}

unsigned int KORGetLayer()
{
  return KORGetVisSettings().layer;
}

KORVisSettingsScope::KORVisSettingsScope(const KORVisSettings& iSettings) : _former(KORCurrentVisSettings())
{
  KORCurrentVisSettings() = iSettings;
}

KORVisSettings KORVisSettingsScope::WithVADR4(int iVADR4)
{
  KORVisSettings settings = KORGetVisSettings();
  settings.vadr4 = iVADR4;
  return settings;
}

KORVisSettingsScope::~KORVisSettingsScope()
{
  KORCurrentVisSettings() = _former;
}
