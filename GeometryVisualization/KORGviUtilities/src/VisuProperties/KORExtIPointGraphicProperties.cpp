#include "KORExtIPointGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORIPointGraphicProperties.h"
#include "TIE_KORIPointGraphicProperties.h"

KORImplementClass(KORExtIPointGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIPointGraphicProperties, KORExtIPointGraphicProperties)

KORExtIPointGraphicProperties::KORExtIPointGraphicProperties() = default;

KORExtIPointGraphicProperties::KORExtIPointGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending =
    KORGraphicPropertiesStore::Carries(iExtended, KORGraphicAttributeKind<KORPointGraphicAttribut>::Record) ? 0 : 1;
}

KORExtIPointGraphicProperties::~KORExtIPointGraphicProperties() = default;

auto KORExtIPointGraphicProperties::Core()
{
  using Access = KORGraphicPropertiesStore::FreshAttribute<KORPointGraphicAttribut>;
  return KORGraphicPropertiesStore::MemberCore<KORExtIPointGraphicProperties, Access>(*this, _migrationPending, _geometryType,
                                                              Access{GetExtendedObject()});
}

void KORExtIPointGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  Core().SetColor(iRed, iGreen, iBlue);
}

int KORExtIPointGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  return Core().GetColor(oRed, oGreen, oBlue);
}

void KORExtIPointGraphicProperties::SetPointType(int iPointType)
{
  KORVisPropertiesValues values;
  values.SetSymbol(static_cast<unsigned int>(iPointType));
  Core().Set(values, KORVPSymbol, [iPointType](KORPointGraphicAttribut& ioAttribute) { ioAttribute.SetPointType(iPointType); });
}

int KORExtIPointGraphicProperties::GetPointType()
{
  return Core().Get(
    KORVPSymbol, [](const KORVisPropertiesValues& iValues, unsigned int& oValue) { return iValues.GetSymbol(oValue); },
    [](const KORPointGraphicAttribut& iAttribute) { return iAttribute.GetPointType(); });
}

void KORExtIPointGraphicProperties::SetShowMode(KORShowMode iMode)
{
  Core().SetShowMode(iMode);
}

KORShowMode KORExtIPointGraphicProperties::GetShowMode()
{
  return Core().GetShowMode();
}

void KORExtIPointGraphicProperties::SetPickMode(KORPickMode iMode)
{
  Core().SetPickMode(iMode);
}

KORPickMode KORExtIPointGraphicProperties::GetPickMode()
{
  return Core().GetPickMode();
}

void KORExtIPointGraphicProperties::SetValue(KORIPointGraphicProperties* iOther)
{
  Core().SetValue(iOther, [this](KORIPointGraphicProperties& iFrom) {
    SetPointType(iFrom.GetPointType());
  });
}

long KORExtIPointGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  return Core().Migrate(iGeometryType, {KORVPColor, KORVPSymbol}, [](const KORPointGraphicAttribut& iAttribute, KORVisPropertiesValues& oValues) {
    KORGraphicPropertiesStore::FillCommon(iAttribute, oValues);
    oValues.SetSymbol(static_cast<unsigned int>(iAttribute.GetPointType()));
  });
}
