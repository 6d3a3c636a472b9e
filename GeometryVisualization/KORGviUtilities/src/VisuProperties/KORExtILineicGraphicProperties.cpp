#include "KORExtILineicGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORILineicGraphicProperties.h"
#include "TIE_KORILineicGraphicProperties.h"

KORImplementClass(KORExtILineicGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORILineicGraphicProperties, KORExtILineicGraphicProperties)

namespace
{
using KORLineicKind = KORGraphicAttributeKind<KORLineicGraphicAttribut>;
namespace KORLineicStore = KORGraphicPropertiesStore;
} // namespace

KORExtILineicGraphicProperties::KORExtILineicGraphicProperties() = default;

KORExtILineicGraphicProperties::KORExtILineicGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending = KORLineicStore::Carries(iExtended, KORLineicKind::Record) ? 0 : 1;
}

KORExtILineicGraphicProperties::~KORExtILineicGraphicProperties() = default;

KORLineicGraphicAttribut KORExtILineicGraphicProperties::Stored() const
{
  return KORLineicStore::ReadAttribute<KORLineicGraphicAttribut>(GetExtendedObject());
}

long KORExtILineicGraphicProperties::GetVisProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType)
{
  return KORLineicStore::ReadMarked(GetExtendedObject(), KORLineicKind::Record, _migrationPending, _geometryType,
                                    oValues, iType);
}

void KORExtILineicGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  KORVisPropertiesValues values;
  const auto red = static_cast<unsigned int>(iRed), green = static_cast<unsigned int>(iGreen),
             blue = static_cast<unsigned int>(iBlue);
  values.SetColor(red, green, blue, 0);
  KORLineicStore::SetMemberProperty(*this, values, KORVPColor, _migrationPending, _geometryType, [&] {
    KORLineicStore::ChangeAttribute<KORLineicGraphicAttribut>(
      GetExtendedObject(), [&](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetColor(red, green, blue); });
  });
}

int KORExtILineicGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPColor);
  return KORLineicStore::AnswerColor(read, values, [this] { return Stored(); }, oRed, oGreen, oBlue);
}

void KORExtILineicGraphicProperties::SetThickness(int iThickness)
{
  KORVisPropertiesValues values;
  values.SetWidth(static_cast<unsigned int>(iThickness), 0);
  KORLineicStore::SetMemberProperty(*this, values, KORVPWidth, _migrationPending, _geometryType, [&] {
    KORLineicStore::ChangeAttribute<KORLineicGraphicAttribut>(
      GetExtendedObject(),
      [iThickness](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetThickness(iThickness); });
  });
}

int KORExtILineicGraphicProperties::GetThickness()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPWidth);
  return KORLineicStore::AnswerValue(
    read, [&](unsigned int& oValue) { return values.GetWidth(oValue); }, [this] { return Stored().GetThickness(); });
}

void KORExtILineicGraphicProperties::SetLineType(int iLineType)
{
  KORVisPropertiesValues values;
  values.SetLineType(static_cast<unsigned int>(iLineType), 0);
  KORLineicStore::SetMemberProperty(*this, values, KORVPLineType, _migrationPending, _geometryType, [&] {
    KORLineicStore::ChangeAttribute<KORLineicGraphicAttribut>(
      GetExtendedObject(), [iLineType](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetLineType(iLineType); });
  });
}

int KORExtILineicGraphicProperties::GetLineType()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPLineType);
  return KORLineicStore::AnswerValue(
    read, [&](unsigned int& oValue) { return values.GetLineType(oValue); }, [this] { return Stored().GetLineType(); });
}

void KORExtILineicGraphicProperties::SetShowMode(KORShowMode iMode)
{
  KORVisPropertiesValues values;
  values.SetShow(ConvertFromShowMode(iMode));
  KORLineicStore::SetMemberProperty(*this, values, KORVPShow, _migrationPending, _geometryType, [&] {
    KORLineicStore::ChangeAttribute<KORLineicGraphicAttribut>(
      GetExtendedObject(), [iMode](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetShowMode(iMode); });
  });
}

KORShowMode KORExtILineicGraphicProperties::GetShowMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPShow);
  return KORLineicStore::AnswerShow(read, values, [this] { return Stored(); });
}

void KORExtILineicGraphicProperties::SetPickMode(KORPickMode iMode)
{
  KORVisPropertiesValues values;
  values.SetPick(static_cast<unsigned int>(iMode));
  KORLineicStore::SetMemberProperty(*this, values, KORVPPick, _migrationPending, _geometryType, [&] {
    KORLineicStore::ChangeAttribute<KORLineicGraphicAttribut>(
      GetExtendedObject(), [iMode](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetPickMode(iMode); });
  });
}

KORPickMode KORExtILineicGraphicProperties::GetPickMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPPick);
  return KORLineicStore::AnswerPick(read, values, [this] { return Stored(); });
}

void KORExtILineicGraphicProperties::SetValue(KORILineicGraphicProperties* iOther)
{
  if (KORVADR4() && _migrationPending)
    MigrateToVisProperties(_geometryType);
  if (!iOther)
    return;
  int red = 0, green = 0, blue = 0;
  iOther->GetColor(red, green, blue);
  SetColor(red, green, blue);
  SetLineType(iOther->GetLineType());
  SetThickness(iOther->GetThickness());
  SetPickMode(iOther->GetPickMode());
  SetShowMode(iOther->GetShowMode());
}

long KORExtILineicGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  _migrationPending = 0;
  _geometryType = iGeometryType;
  const long result = KORLineicStore::MigrateAttribute<KORLineicGraphicAttribut>(
    GetExtendedObject(), iGeometryType, {KORVPColor, KORVPLineType, KORVPWidth},
    &KORLineicStore::FillLine);
  if (result == E_FAIL)
    _migrationPending = 1;
  return result;
}
