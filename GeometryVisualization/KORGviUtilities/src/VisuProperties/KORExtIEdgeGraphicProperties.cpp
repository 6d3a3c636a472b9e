#include "KORExtIEdgeGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORIEdgeGraphicProperties.h"
#include "TIE_KORIEdgeGraphicProperties.h"

KORImplementClass(KORExtIEdgeGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIEdgeGraphicProperties, KORExtIEdgeGraphicProperties)

KORExtIEdgeGraphicProperties::KORExtIEdgeGraphicProperties() = default;

KORExtIEdgeGraphicProperties::KORExtIEdgeGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending =
    KORGraphicPropertiesStore::Carries(iExtended, KORGraphicAttributeKind<KOREdgeGraphicAttribut>::Record) ? 0 : 1;
}

KORExtIEdgeGraphicProperties::~KORExtIEdgeGraphicProperties() = default;

auto KORExtIEdgeGraphicProperties::Core()
{
  using Access = KORGraphicPropertiesStore::CachedAttribute<KOREdgeGraphicAttribut>;
  return KORGraphicPropertiesStore::MemberCore<KORExtIEdgeGraphicProperties, Access>(*this, _migrationPending, _geometryType,
                                                              Access{GetExtendedObject(), _attribute, _loadPending});
}

void KORExtIEdgeGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  Core().SetColor(iRed, iGreen, iBlue);
}

int KORExtIEdgeGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  return Core().GetColor(oRed, oGreen, oBlue);
}

void KORExtIEdgeGraphicProperties::SetThickness(int iThickness)
{
  KORVisPropertiesValues values;
  values.SetWidth(static_cast<unsigned int>(iThickness), 0);
  Core().Set(values, KORVPWidth, [iThickness](KOREdgeGraphicAttribut& ioAttribute) { ioAttribute.SetThickness(iThickness); });
}

int KORExtIEdgeGraphicProperties::GetThickness()
{
  return Core().Get(
    KORVPWidth, [](const KORVisPropertiesValues& iValues, unsigned int& oValue) { return iValues.GetWidth(oValue); },
    [](const KOREdgeGraphicAttribut& iAttribute) { return iAttribute.GetThickness(); });
}

void KORExtIEdgeGraphicProperties::SetLineType(int iLineType)
{
  KORVisPropertiesValues values;
  values.SetLineType(static_cast<unsigned int>(iLineType), 0);
  Core().Set(values, KORVPLineType, [iLineType](KOREdgeGraphicAttribut& ioAttribute) { ioAttribute.SetLineType(iLineType); });
}

int KORExtIEdgeGraphicProperties::GetLineType()
{
  return Core().Get(
    KORVPLineType, [](const KORVisPropertiesValues& iValues, unsigned int& oValue) { return iValues.GetLineType(oValue); },
    [](const KOREdgeGraphicAttribut& iAttribute) { return iAttribute.GetLineType(); });
}

void KORExtIEdgeGraphicProperties::SetShowMode(KORShowMode iMode)
{
  Core().SetShowMode(iMode);
}

KORShowMode KORExtIEdgeGraphicProperties::GetShowMode()
{
  return Core().GetShowMode();
}

void KORExtIEdgeGraphicProperties::SetPickMode(KORPickMode iMode)
{
  Core().SetPickMode(iMode);
}

KORPickMode KORExtIEdgeGraphicProperties::GetPickMode()
{
  return Core().GetPickMode();
}

void KORExtIEdgeGraphicProperties::SetValue(KORIEdgeGraphicProperties* iOther)
{
  Core().SetValue(iOther, [this](KORIEdgeGraphicProperties& iFrom) {
    SetLineType(iFrom.GetLineType());
    SetThickness(iFrom.GetThickness());
  });
}

long KORExtIEdgeGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  return Core().Migrate(iGeometryType, {KORVPColor, KORVPLineType, KORVPWidth}, &KORGraphicPropertiesStore::FillLine);
}
