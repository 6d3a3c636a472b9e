#include "KORExtIPointGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORIPointGraphicProperties.h"
#include "TIE_KORIPointGraphicProperties.h"

KORImplementClass(KORExtIPointGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIPointGraphicProperties, KORExtIPointGraphicProperties)

namespace
{
using KORPointKind = KORGraphicAttributeKind<KORPointGraphicAttribut>;
namespace KORPointStore = KORGraphicPropertiesStore;
} // namespace

KORExtIPointGraphicProperties::KORExtIPointGraphicProperties() = default;

KORExtIPointGraphicProperties::KORExtIPointGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending = KORPointStore::Carries(iExtended, KORPointKind::Record) ? 0 : 1;
}

KORExtIPointGraphicProperties::~KORExtIPointGraphicProperties() = default;

KORPointGraphicAttribut KORExtIPointGraphicProperties::Stored() const
{
  return KORPointStore::ReadAttribute<KORPointGraphicAttribut>(GetExtendedObject());
}

long KORExtIPointGraphicProperties::GetVisProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType)
{
  return KORPointStore::ReadMarked(GetExtendedObject(), KORPointKind::Record, _migrationPending, _geometryType,
                                   oValues, iType);
}

void KORExtIPointGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  KORVisPropertiesValues values;
  const auto red = static_cast<unsigned int>(iRed), green = static_cast<unsigned int>(iGreen),
             blue = static_cast<unsigned int>(iBlue);
  values.SetColor(red, green, blue, 0);
  KORPointStore::SetMemberProperty(*this, values, KORVPColor, _migrationPending, _geometryType, [&] {
    KORPointStore::ChangeAttribute<KORPointGraphicAttribut>(
      GetExtendedObject(), [&](KORPointGraphicAttribut& ioAttribute) { ioAttribute.SetColor(red, green, blue); });
  });
}

int KORExtIPointGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPColor);
  return KORPointStore::AnswerColor(read, values, [this] { return Stored(); }, oRed, oGreen, oBlue);
}

void KORExtIPointGraphicProperties::SetPointType(int iPointType)
{
  KORVisPropertiesValues values;
  values.SetSymbol(static_cast<unsigned int>(iPointType));
  KORPointStore::SetMemberProperty(*this, values, KORVPSymbol, _migrationPending, _geometryType, [&] {
    KORPointStore::ChangeAttribute<KORPointGraphicAttribut>(
      GetExtendedObject(),
      [iPointType](KORPointGraphicAttribut& ioAttribute) { ioAttribute.SetPointType(iPointType); });
  });
}

int KORExtIPointGraphicProperties::GetPointType()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPSymbol);
  return KORPointStore::AnswerValue(
    read, [&](unsigned int& oValue) { return values.GetSymbol(oValue); }, [this] { return Stored().GetPointType(); });
}

void KORExtIPointGraphicProperties::SetShowMode(KORShowMode iMode)
{
  KORVisPropertiesValues values;
  values.SetShow(ConvertFromShowMode(iMode));
  KORPointStore::SetMemberProperty(*this, values, KORVPShow, _migrationPending, _geometryType, [&] {
    KORPointStore::ChangeAttribute<KORPointGraphicAttribut>(
      GetExtendedObject(), [iMode](KORPointGraphicAttribut& ioAttribute) { ioAttribute.SetShowMode(iMode); });
  });
}

KORShowMode KORExtIPointGraphicProperties::GetShowMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPShow);
  return KORPointStore::AnswerShow(read, values, [this] { return Stored(); });
}

void KORExtIPointGraphicProperties::SetPickMode(KORPickMode iMode)
{
  KORVisPropertiesValues values;
  values.SetPick(static_cast<unsigned int>(iMode));
  KORPointStore::SetMemberProperty(*this, values, KORVPPick, _migrationPending, _geometryType, [&] {
    KORPointStore::ChangeAttribute<KORPointGraphicAttribut>(
      GetExtendedObject(), [iMode](KORPointGraphicAttribut& ioAttribute) { ioAttribute.SetPickMode(iMode); });
  });
}

KORPickMode KORExtIPointGraphicProperties::GetPickMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPPick);
  return KORPointStore::AnswerPick(read, values, [this] { return Stored(); });
}

void KORExtIPointGraphicProperties::SetValue(KORIPointGraphicProperties* iOther)
{
  if (KORVADR4() && _migrationPending)
    MigrateToVisProperties(_geometryType);
  if (!iOther)
    return;
  int red = 0, green = 0, blue = 0;
  iOther->GetColor(red, green, blue);
  SetColor(red, green, blue);
  SetPointType(iOther->GetPointType());
  SetPickMode(iOther->GetPickMode());
  SetShowMode(iOther->GetShowMode());
}

long KORExtIPointGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  _migrationPending = 0;
  _geometryType = iGeometryType;
  const long result = KORPointStore::MigrateAttribute<KORPointGraphicAttribut>(
    GetExtendedObject(), iGeometryType, {KORVPColor, KORVPSymbol},
    [](const KORPointGraphicAttribut& iAttribute, KORVisPropertiesValues& oValues) {
      KORPointStore::FillCommon(iAttribute, oValues);
      oValues.SetSymbol(static_cast<unsigned int>(iAttribute.GetPointType()));
    });
  if (result == E_FAIL)
    _migrationPending = 1;
  return result;
}
