#include "KORExtILineicGraphicProperties.h"

#include "KORILineicGraphicProperties.h"
#include "KORIProperty.h"
#include "KORIVisProperties.h"
#include "KORLineicGraphicAttribut.h"
#include "KORVisSettings.h"
#include "TIE_KORILineicGraphicProperties.h"

KORImplementClass(KORExtILineicGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORILineicGraphicProperties, KORExtILineicGraphicProperties)

namespace
{
constexpr const char* KORVisLineicAttribute = "LineicVisuAttr";
constexpr const char* KORVisLineicRecord = "VPLine";
constexpr const char* KORVisGlobalRecord = "VPGlobal";

bool KORVisIsGlobal(KORVisPropertyType iType)
{
  return iType == KORVPShow || iType == KORVPPick;
}
} // namespace

KORExtILineicGraphicProperties::KORExtILineicGraphicProperties() = default;

KORExtILineicGraphicProperties::KORExtILineicGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending = Carries(KORVisLineicRecord) ? 0 : 1;
}

KORExtILineicGraphicProperties::~KORExtILineicGraphicProperties() = default;

int KORExtILineicGraphicProperties::Carries(const char* iName) const
{
  KORIProperty_var property(GetExtendedObject());
  return property.GetPointer() && property->ExistProperty(iName) ? 1 : 0;
}

KORLineicGraphicAttribut KORExtILineicGraphicProperties::ReadAttribute() const
{
  KORIProperty_var property(GetExtendedObject());
  CORBAAny value;
  long stored = 0;
  if (!property.GetPointer() || FAILED(property->GetProperty(KORVisLineicAttribute, value)) || !value.Get(stored))
    return KORLineicGraphicAttribut();
  return KORLineicGraphicAttribut(static_cast<uint32_t>(stored));
}

template <class Change>
void KORExtILineicGraphicProperties::ChangeAttribute(Change iChange)
{
  KORIProperty_var property(GetExtendedObject());
  if (!property.GetPointer())
    return;
  KORLineicGraphicAttribut attribute = ReadAttribute();
  iChange(attribute);
  property->SetProperty(KORVisLineicAttribute, CORBAAny(static_cast<long>(attribute.GetValue())));
}

void KORExtILineicGraphicProperties::SetVisProperty(const KORVisPropertiesValues& iValues, KORVisPropertyType iType)
{
  if (_migrationPending)
    MigrateToVisProperties(_geometryType);
  KORIVisProperties_var properties(GetExtendedObject());
  if (!properties.GetPointer())
    return;
  KORVisPropertiesValues values = iValues;
  properties->SetPropertiesAtt(values, iType, KORVisIsGlobal(iType) ? 0 : _geometryType, 0, 0);
}

long KORExtILineicGraphicProperties::GetVisProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType)
{
  _migrationPending = Carries(KORVisIsGlobal(iType) ? KORVisGlobalRecord : KORVisLineicRecord) ? 0 : 1;
  if (!KORVADR4() || _migrationPending)
    return S_FALSE;
  KORIVisProperties_var properties(GetExtendedObject());
  if (!properties.GetPointer())
    return E_FAIL;
  return properties->GetPropertiesAtt(oValues, iType, KORVisIsGlobal(iType) ? 0 : _geometryType, 0, 0);
}

void KORExtILineicGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  if (!KORVADR4())
  {
    ChangeAttribute([&](KORLineicGraphicAttribut& ioAttribute) {
      ioAttribute.SetColor(static_cast<unsigned int>(iRed), static_cast<unsigned int>(iGreen),
                           static_cast<unsigned int>(iBlue));
    });
    return;
  }
  KORVisPropertiesValues values;
  values.SetColor(static_cast<unsigned int>(iRed), static_cast<unsigned int>(iGreen),
                  static_cast<unsigned int>(iBlue), 0);
  SetVisProperty(values, KORVPColor);
}

int KORExtILineicGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPColor);
  unsigned int red = 0, green = 0, blue = 0;
  int answer = 0;
  if (read == S_FALSE)
    answer = ReadAttribute().GetColor(red, green, blue);
  else if (!values.GetColor(red, green, blue))
    return 0;
  else
    answer = read == S_OK ? 1 : 0;
  oRed = static_cast<int>(red);
  oGreen = static_cast<int>(green);
  oBlue = static_cast<int>(blue);
  return answer;
}

void KORExtILineicGraphicProperties::SetThickness(int iThickness)
{
  if (!KORVADR4())
  {
    ChangeAttribute([iThickness](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetThickness(iThickness); });
    return;
  }
  KORVisPropertiesValues values;
  values.SetWidth(static_cast<unsigned int>(iThickness), 0);
  SetVisProperty(values, KORVPWidth);
}

int KORExtILineicGraphicProperties::GetThickness()
{
  KORVisPropertiesValues values;
  unsigned int width = 0;
  if (GetVisProperty(values, KORVPWidth) != S_FALSE)
    return values.GetWidth(width) ? static_cast<int>(width) : 0;
  return ReadAttribute().GetThickness();
}

void KORExtILineicGraphicProperties::SetLineType(int iLineType)
{
  if (!KORVADR4())
  {
    ChangeAttribute([iLineType](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetLineType(iLineType); });
    return;
  }
  KORVisPropertiesValues values;
  values.SetLineType(static_cast<unsigned int>(iLineType), 0);
  SetVisProperty(values, KORVPLineType);
}

int KORExtILineicGraphicProperties::GetLineType()
{
  KORVisPropertiesValues values;
  unsigned int lineType = 0;
  if (GetVisProperty(values, KORVPLineType) != S_FALSE)
    return values.GetLineType(lineType) ? static_cast<int>(lineType) : 0;
  return ReadAttribute().GetLineType();
}

void KORExtILineicGraphicProperties::SetShowMode(KORShowMode iMode)
{
  if (!KORVADR4())
  {
    ChangeAttribute([iMode](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetShowMode(iMode); });
    return;
  }
  KORVisPropertiesValues values;
  values.SetShow(ConvertFromShowMode(iMode));
  SetVisProperty(values, KORVPShow);
}

KORShowMode KORExtILineicGraphicProperties::GetShowMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPShow);
  if (read == S_FALSE)
    return ReadAttribute().GetShowMode();
  KORShowAttribut show = KORShowAttr;
  return values.GetShow(show) ? ConvertFromShowAttribut(show) : KORShow;
}

void KORExtILineicGraphicProperties::SetPickMode(KORPickMode iMode)
{
  if (!KORVADR4())
  {
    ChangeAttribute([iMode](KORLineicGraphicAttribut& ioAttribute) { ioAttribute.SetPickMode(iMode); });
    return;
  }
  KORVisPropertiesValues values;
  values.SetPick(static_cast<unsigned int>(iMode));
  SetVisProperty(values, KORVPPick);
}

KORPickMode KORExtILineicGraphicProperties::GetPickMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPPick);
  if (read == S_FALSE)
    return ReadAttribute().GetPickMode();
  unsigned int pick = 1;
  return values.GetPick(pick) && pick == 0 ? KORNoPick : KORPick;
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
  KORIProperty_var property(GetExtendedObject());
  if (!property.GetPointer() || !property->ExistProperty(KORVisLineicAttribute))
    return 1;
  const KORLineicGraphicAttribut attribute = ReadAttribute();
  KORIVisProperties_var properties(GetExtendedObject());
  if (!properties.GetPointer())
    return E_FAIL;
  KORVisPropertiesValues values;
  unsigned int red = 0, green = 0, blue = 0;
  if (attribute.GetColor(red, green, blue))
    values.SetColor(red, green, blue, 0);
  values.SetLineType(static_cast<unsigned int>(attribute.GetLineType()), 0);
  values.SetWidth(static_cast<unsigned int>(attribute.GetThickness()), 0);
  values.SetShow(ConvertFromShowMode(attribute.GetShowMode()));
  values.SetPick(static_cast<unsigned int>(attribute.GetPickMode()));
  // The older attribute goes only once its values are stored: a refused record must not lose them.
  bool stored = true;
  if (values.GetColor(red, green, blue))
    stored &= properties->SetPropertiesAtt(values, KORVPColor, iGeometryType, 0, 0) == S_OK;
  stored &= properties->SetPropertiesAtt(values, KORVPLineType, iGeometryType, 0, 0) == S_OK;
  stored &= properties->SetPropertiesAtt(values, KORVPWidth, iGeometryType, 0, 0) == S_OK;
  stored &= properties->SetPropertiesAtt(values, KORVPShow, 0, 0, 0) == S_OK;
  stored &= properties->SetPropertiesAtt(values, KORVPPick, 0, 0, 0) == S_OK;
  if (!stored)
  {
    _migrationPending = 1;
    return E_FAIL;
  }
  property->RemoveProperty(KORVisLineicAttribute);
  return S_OK;
}
