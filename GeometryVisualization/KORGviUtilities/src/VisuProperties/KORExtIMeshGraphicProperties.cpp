#include "KORExtIMeshGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORIMeshGraphicProperties.h"
#include "TIE_KORIMeshGraphicProperties.h"

KORImplementClass(KORExtIMeshGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIMeshGraphicProperties, KORExtIMeshGraphicProperties)

KORExtIMeshGraphicProperties::KORExtIMeshGraphicProperties() = default;

KORExtIMeshGraphicProperties::KORExtIMeshGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending =
    KORGraphicPropertiesStore::Carries(iExtended, KORGraphicAttributeKind<KORMeshGraphicAttribut>::Record) ? 0 : 1;
}

KORExtIMeshGraphicProperties::~KORExtIMeshGraphicProperties() = default;

auto KORExtIMeshGraphicProperties::Core()
{
  using Access = KORGraphicPropertiesStore::CachedAttribute<KORMeshGraphicAttribut>;
  return KORGraphicPropertiesStore::MemberCore<KORExtIMeshGraphicProperties, Access>(*this, _migrationPending, _geometryType,
                                                              Access{GetExtendedObject(), _attribute, _loadPending});
}

void KORExtIMeshGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  Core().SetColor(iRed, iGreen, iBlue);
}

int KORExtIMeshGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  return Core().GetColor(oRed, oGreen, oBlue);
}

void KORExtIMeshGraphicProperties::SetOpacity(int iOpacity)
{
  KORVisPropertiesValues values;
  values.SetOpacity(static_cast<unsigned int>(iOpacity), 0);
  Core().Set(values, KORVPOpacity, [iOpacity](KORMeshGraphicAttribut& ioAttribute) { ioAttribute.SetOpacity(iOpacity); });
}

int KORExtIMeshGraphicProperties::GetOpacity()
{
  return Core().Get(
    KORVPOpacity, [](const KORVisPropertiesValues& iValues, unsigned int& oValue) { return iValues.GetOpacity(oValue); },
    [](const KORMeshGraphicAttribut& iAttribute) { return iAttribute.GetOpacity(); });
}

void KORExtIMeshGraphicProperties::SetShowMode(KORShowMode iMode)
{
  Core().SetShowMode(iMode);
}

KORShowMode KORExtIMeshGraphicProperties::GetShowMode()
{
  return Core().GetShowMode();
}

void KORExtIMeshGraphicProperties::SetPickMode(KORPickMode iMode)
{
  Core().SetPickMode(iMode);
}

KORPickMode KORExtIMeshGraphicProperties::GetPickMode()
{
  return Core().GetPickMode();
}

void KORExtIMeshGraphicProperties::SetValue(KORIMeshGraphicProperties* iOther)
{
  Core().SetValue(iOther, [this](KORIMeshGraphicProperties& iFrom) {
    SetOpacity(iFrom.GetOpacity());
  });
}

long KORExtIMeshGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  return Core().Migrate(iGeometryType, {KORVPColor, KORVPOpacity}, [](const KORMeshGraphicAttribut& iAttribute, KORVisPropertiesValues& oValues) {
    KORGraphicPropertiesStore::FillCommon(iAttribute, oValues);
    oValues.SetOpacity(static_cast<unsigned int>(iAttribute.GetOpacity()), 0);
  });
}
