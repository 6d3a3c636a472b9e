#include "KORExtIEdgeGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORIEdgeGraphicProperties.h"
#include "TIE_KORIEdgeGraphicProperties.h"

KORImplementClass(KORExtIEdgeGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIEdgeGraphicProperties, KORExtIEdgeGraphicProperties)

namespace
{
using KOREdgeKind = KORGraphicAttributeKind<KOREdgeGraphicAttribut>;
namespace KOREdgeStore = KORGraphicPropertiesStore;
} // namespace

KORExtIEdgeGraphicProperties::KORExtIEdgeGraphicProperties() = default;

KORExtIEdgeGraphicProperties::KORExtIEdgeGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending = KOREdgeStore::Carries(iExtended, KOREdgeKind::Record) ? 0 : 1;
}

KORExtIEdgeGraphicProperties::~KORExtIEdgeGraphicProperties() = default;

void KORExtIEdgeGraphicProperties::Init()
{
  KOREdgeStore::InitCached(GetExtendedObject(), _attribute, _loadPending);
}

const KOREdgeGraphicAttribut& KORExtIEdgeGraphicProperties::Stored()
{
  if (_loadPending)
    Init();
  return _attribute;
}

template <class Change>
void KORExtIEdgeGraphicProperties::ChangeAttribute(Change iChange)
{
  KOREdgeStore::ChangeCached(GetExtendedObject(), _attribute, _loadPending, iChange);
}

long KORExtIEdgeGraphicProperties::GetVisProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType)
{
  return KOREdgeStore::ReadMarked(GetExtendedObject(), KOREdgeKind::Record, _migrationPending, _geometryType,
                                  oValues, iType);
}

void KORExtIEdgeGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  KORVisPropertiesValues values;
  const auto red = static_cast<unsigned int>(iRed), green = static_cast<unsigned int>(iGreen),
             blue = static_cast<unsigned int>(iBlue);
  values.SetColor(red, green, blue, 0);
  KOREdgeStore::SetMemberProperty(*this, values, KORVPColor, _migrationPending, _geometryType, [&] {
    ChangeAttribute([&](KOREdgeGraphicAttribut& ioAttribute) { ioAttribute.SetColor(red, green, blue); });
  });
}

int KORExtIEdgeGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPColor);
  return KOREdgeStore::AnswerColor(read, values, [this] { return Stored(); }, oRed, oGreen, oBlue);
}

void KORExtIEdgeGraphicProperties::SetThickness(int iThickness)
{
  KORVisPropertiesValues values;
  values.SetWidth(static_cast<unsigned int>(iThickness), 0);
  KOREdgeStore::SetMemberProperty(*this, values, KORVPWidth, _migrationPending, _geometryType, [&] {
    ChangeAttribute([iThickness](KOREdgeGraphicAttribut& ioAttribute) { ioAttribute.SetThickness(iThickness); });
  });
}

int KORExtIEdgeGraphicProperties::GetThickness()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPWidth);
  return KOREdgeStore::AnswerValue(
    read, [&](unsigned int& oValue) { return values.GetWidth(oValue); }, [this] { return Stored().GetThickness(); });
}

void KORExtIEdgeGraphicProperties::SetLineType(int iLineType)
{
  KORVisPropertiesValues values;
  values.SetLineType(static_cast<unsigned int>(iLineType), 0);
  KOREdgeStore::SetMemberProperty(*this, values, KORVPLineType, _migrationPending, _geometryType, [&] {
    ChangeAttribute([iLineType](KOREdgeGraphicAttribut& ioAttribute) { ioAttribute.SetLineType(iLineType); });
  });
}

int KORExtIEdgeGraphicProperties::GetLineType()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPLineType);
  return KOREdgeStore::AnswerValue(
    read, [&](unsigned int& oValue) { return values.GetLineType(oValue); }, [this] { return Stored().GetLineType(); });
}

void KORExtIEdgeGraphicProperties::SetShowMode(KORShowMode iMode)
{
  KORVisPropertiesValues values;
  values.SetShow(ConvertFromShowMode(iMode));
  KOREdgeStore::SetMemberProperty(*this, values, KORVPShow, _migrationPending, _geometryType, [&] {
    ChangeAttribute([iMode](KOREdgeGraphicAttribut& ioAttribute) { ioAttribute.SetShowMode(iMode); });
  });
}

KORShowMode KORExtIEdgeGraphicProperties::GetShowMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPShow);
  return KOREdgeStore::AnswerShow(read, values, [this] { return Stored(); });
}

void KORExtIEdgeGraphicProperties::SetPickMode(KORPickMode iMode)
{
  KORVisPropertiesValues values;
  values.SetPick(static_cast<unsigned int>(iMode));
  KOREdgeStore::SetMemberProperty(*this, values, KORVPPick, _migrationPending, _geometryType, [&] {
    ChangeAttribute([iMode](KOREdgeGraphicAttribut& ioAttribute) { ioAttribute.SetPickMode(iMode); });
  });
}

KORPickMode KORExtIEdgeGraphicProperties::GetPickMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPPick);
  return KOREdgeStore::AnswerPick(read, values, [this] { return Stored(); });
}

void KORExtIEdgeGraphicProperties::SetValue(KORIEdgeGraphicProperties* iOther)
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

long KORExtIEdgeGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  _migrationPending = 0;
  _geometryType = iGeometryType;
  const long result = KOREdgeStore::MigrateAttribute<KOREdgeGraphicAttribut>(
    GetExtendedObject(), iGeometryType, {KORVPColor, KORVPLineType, KORVPWidth},
    &KOREdgeStore::FillLine);
  if (result == E_FAIL)
    _migrationPending = 1;
  // The older attribute is gone from the object: the one in memory must not outlive it.
  if (result == S_OK)
    _loadPending = 1;
  return result;
}
