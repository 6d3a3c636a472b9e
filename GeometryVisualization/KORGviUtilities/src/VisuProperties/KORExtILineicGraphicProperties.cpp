#include "KORExtILineicGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORILineicGraphicProperties.h"
#include "TIE_KORILineicGraphicProperties.h"

KORImplementClass(KORExtILineicGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORILineicGraphicProperties, KORExtILineicGraphicProperties)

KORExtILineicGraphicProperties::KORExtILineicGraphicProperties() = default;

KORExtILineicGraphicProperties::KORExtILineicGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending =
    KORGraphicPropertiesStore::Carries(iExtended, KORGraphicAttributeKind<KORLineicGraphicAttribut>::Record) ? 0 : 1;
}

KORExtILineicGraphicProperties::~KORExtILineicGraphicProperties() = default;

auto KORExtILineicGraphicProperties::Core()
{
  using Access = KORGraphicPropertiesStore::FreshAttribute<KORLineicGraphicAttribut>;
  return KORGraphicPropertiesStore::MemberCore<KORExtILineicGraphicProperties, Access>(*this, _migrationPending, _geometryType,
                                                              Access{GetExtendedObject()});
}

void KORExtILineicGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  Core().SetColor(iRed, iGreen, iBlue);
}

int KORExtILineicGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  return Core().GetColor(oRed, oGreen, oBlue);
}

void KORExtILineicGraphicProperties::SetThickness(int iThickness)
{
  KORVisPropertiesValues values;
  values.SetWidth(static_cast<unsigned int>(iThickness), 0);
  Core().Set(values, KORVPWidth, [iThickness](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetThickness(iThickness); });
}

int KORExtILineicGraphicProperties::GetThickness()
{
  return Core().Get(
    KORVPWidth, [](const KORVisPropertiesValues& iValues, unsigned int& oValue) { return iValues.GetWidth(oValue); },
    [](const KORLineicGraphicAttribut& iAttribute) { return iAttribute.GetThickness(); });
}

void KORExtILineicGraphicProperties::SetLineType(int iLineType)
{
  KORVisPropertiesValues values;
  values.SetLineType(static_cast<unsigned int>(iLineType), 0);
  Core().Set(values, KORVPLineType, [iLineType](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetLineType(iLineType); });
}

int KORExtILineicGraphicProperties::GetLineType()
{
  return Core().Get(
    KORVPLineType, [](const KORVisPropertiesValues& iValues, unsigned int& oValue) { return iValues.GetLineType(oValue); },
    [](const KORLineicGraphicAttribut& iAttribute) { return iAttribute.GetLineType(); });
}

void KORExtILineicGraphicProperties::SetShowMode(KORShowMode iMode)
{
  Core().SetShowMode(iMode);
}

KORShowMode KORExtILineicGraphicProperties::GetShowMode()
{
  return Core().GetShowMode();
}

void KORExtILineicGraphicProperties::SetPickMode(KORPickMode iMode)
{
  Core().SetPickMode(iMode);
}

KORPickMode KORExtILineicGraphicProperties::GetPickMode()
{
  return Core().GetPickMode();
}

void KORExtILineicGraphicProperties::SetValue(KORILineicGraphicProperties* iOther)
{
  Core().SetValue(iOther, [this](KORILineicGraphicProperties& iFrom) {
    SetLineType(iFrom.GetLineType());
    SetThickness(iFrom.GetThickness());
  });
}

long KORExtILineicGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  return Core().Migrate(iGeometryType, {KORVPColor, KORVPLineType, KORVPWidth}, &KORGraphicPropertiesStore::FillLine);
}
