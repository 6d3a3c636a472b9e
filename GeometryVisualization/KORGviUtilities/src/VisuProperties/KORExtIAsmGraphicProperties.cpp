#include "KORExtIAsmGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORIAsmGraphicProperties.h"
#include "TIE_KORIAsmGraphicProperties.h"

KORImplementClass(KORExtIAsmGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIAsmGraphicProperties, KORExtIAsmGraphicProperties)

namespace
{
using KORAsmKind = KORGraphicAttributeKind<KORAsmGraphicAttribut>;
namespace KORAsmStore = KORGraphicPropertiesStore;

// The inheritance flag an argument gives: -1 clears it.
int KORAsmFlag(int iInheritance)
{
  return iInheritance == -1 ? 0 : 1;
}

// The older attribute's inheritance bit of a property.
int KORAsmInherited(const KORAsmGraphicAttribut& iAttribute, int iBit)
{
  return (iAttribute.GetInheritance() & iBit) ? 1 : 0;
}
} // namespace

KORExtIAsmGraphicProperties::KORExtIAsmGraphicProperties() = default;

KORExtIAsmGraphicProperties::KORExtIAsmGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending = KORAsmStore::Carries(iExtended, KORAsmKind::Record) ? 0 : 1;
}

KORExtIAsmGraphicProperties::~KORExtIAsmGraphicProperties() = default;

KORAsmGraphicAttribut KORExtIAsmGraphicProperties::Stored() const
{
  return KORAsmStore::ReadAttribute<KORAsmGraphicAttribut>(GetExtendedObject());
}

long KORExtIAsmGraphicProperties::GetVisProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType)
{
  return KORAsmStore::ReadMarked(GetExtendedObject(), KORAsmKind::Record, _migrationPending, _geometryType, oValues,
                                 iType);
}

template <class Fill, class Change>
void KORExtIAsmGraphicProperties::SetInherited(KORVisPropertyType iType, int iInheritance, Fill iFill,
                                               Change iChange)
{
  const int flag = KORAsmFlag(iInheritance);
  if (!KORVADR4())
  {
    KORAsmStore::ChangeAttribute<KORAsmGraphicAttribut>(
      GetExtendedObject(), [&](KORAsmGraphicAttribut& ioAttribute) { iChange(ioAttribute, flag); });
    return;
  }
  if (_migrationPending)
    MigrateToVisProperties(_geometryType);
  // The flags of the other properties are kept: read them, change this one, store both.
  KORVisPropertiesValues values;
  if (KORAsmStore::ReadVisProperty(GetExtendedObject(), values, KORVPInheritance, _geometryType) == E_FAIL)
    return;
  iFill(values);
  values.SetInheritance(iType, flag);
  KORAsmStore::StoreVisProperty(GetExtendedObject(), values, iType, _geometryType);
  KORAsmStore::StoreVisProperty(GetExtendedObject(), values, KORVPInheritance, _geometryType);
}

template <class Get, class GetAttribute>
int KORExtIAsmGraphicProperties::GetInherited(KORVisPropertyType iType, Get iGet, GetAttribute iAttribute)
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, iType);
  if (read == S_FALSE)
    return iAttribute(Stored());
  if (read == E_FAIL || !iGet(values))
    return 0;
  if (KORAsmStore::ReadVisProperty(GetExtendedObject(), values, KORVPInheritance, _geometryType) == E_FAIL)
    return 0;
  return values.GetInheritance(iType) ? 1 : -1;
}

template <class Change>
void KORExtIAsmGraphicProperties::Reset(KORVisPropertyType iType, Change iChange)
{
  if (!KORVADR4())
  {
    KORAsmStore::ChangeAttribute<KORAsmGraphicAttribut>(GetExtendedObject(), iChange);
    return;
  }
  if (_migrationPending)
    MigrateToVisProperties(_geometryType);
  KORIVisProperties_var properties(GetExtendedObject());
  if (properties.GetPointer())
    properties->ResetPropertiesAtt(iType, _geometryType, 0, 0);
}

void KORExtIAsmGraphicProperties::SetColor(int iRed, int iGreen, int iBlue, int iInheritance)
{
  const auto red = static_cast<unsigned int>(iRed), green = static_cast<unsigned int>(iGreen),
             blue = static_cast<unsigned int>(iBlue);
  SetInherited(
    KORVPColor, iInheritance, [&](KORVisPropertiesValues& ioValues) { ioValues.SetColor(red, green, blue); },
    [&](KORAsmGraphicAttribut& ioAttribute, int iFlag) { ioAttribute.SetColor(red, green, blue, iFlag); });
}

int KORExtIAsmGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  const auto give = [&](unsigned int iRed, unsigned int iGreen, unsigned int iBlue) {
    oRed = static_cast<int>(iRed);
    oGreen = static_cast<int>(iGreen);
    oBlue = static_cast<int>(iBlue);
  };
  return GetInherited(
    KORVPColor,
    [&](const KORVisPropertiesValues& iValues) {
      unsigned int red = 0, green = 0, blue = 0;
      if (!iValues.GetColor(red, green, blue))
        return false;
      give(red, green, blue);
      return true;
    },
    [&](const KORAsmGraphicAttribut& iAttribute) {
      unsigned int red = 0, green = 0, blue = 0;
      const int set = iAttribute.GetColor(red, green, blue);
      give(red, green, blue);
      if (!set)
        return 0;
      return KORAsmInherited(iAttribute, KORAsmGraphicAttribut::ColorInherited) ? 1 : -1;
    });
}

void KORExtIAsmGraphicProperties::ResetColor()
{
  Reset(KORVPColor, [](KORAsmGraphicAttribut& ioAttribute) { ioAttribute.ResetColor(); });
}

void KORExtIAsmGraphicProperties::SetOpacity(int iOpacity)
{
  KORVisPropertiesValues values;
  values.SetOpacity(static_cast<unsigned int>(iOpacity), 0);
  KORAsmStore::SetMemberProperty(*this, values, KORVPOpacity, _migrationPending, _geometryType, [&] {
    KORAsmStore::ChangeAttribute<KORAsmGraphicAttribut>(
      GetExtendedObject(), [iOpacity](KORAsmGraphicAttribut& ioAttribute) { ioAttribute.SetOpacity(iOpacity, 0); });
  });
}

int KORExtIAsmGraphicProperties::GetOpacity()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPOpacity);
  return KORAsmStore::AnswerValue(
    read, [&](unsigned int& oValue) { return values.GetOpacity(oValue); }, [this] { return Stored().GetOpacity(); });
}

void KORExtIAsmGraphicProperties::SetLineType(int iLineType, int iInheritance)
{
  SetInherited(
    KORVPLineType, iInheritance,
    [iLineType](KORVisPropertiesValues& ioValues) { ioValues.SetLineType(static_cast<unsigned int>(iLineType)); },
    [iLineType](KORAsmGraphicAttribut& ioAttribute, int iFlag) { ioAttribute.SetLineType(iLineType, iFlag); });
}

void KORExtIAsmGraphicProperties::ResetLineType()
{
  Reset(KORVPLineType, [](KORAsmGraphicAttribut& ioAttribute) {
    ioAttribute.SetLineType(KORAsmGraphicAttribut().GetLineType(), 0);
  });
}

int KORExtIAsmGraphicProperties::GetLineType(int& oLineType)
{
  return GetInherited(
    KORVPLineType,
    [&](const KORVisPropertiesValues& iValues) {
      unsigned int lineType = 0;
      if (!iValues.GetLineType(lineType))
        return false;
      oLineType = static_cast<int>(lineType);
      return true;
    },
    [&](const KORAsmGraphicAttribut& iAttribute) {
      oLineType = iAttribute.GetLineType();
      return KORAsmInherited(iAttribute, KORAsmGraphicAttribut::LineTypeInherited) ? 1 : -1;
    });
}

void KORExtIAsmGraphicProperties::SetThickness(int iThickness, int iInheritance)
{
  SetInherited(
    KORVPWidth, iInheritance,
    [iThickness](KORVisPropertiesValues& ioValues) { ioValues.SetWidth(static_cast<unsigned int>(iThickness)); },
    [iThickness](KORAsmGraphicAttribut& ioAttribute, int iFlag) { ioAttribute.SetThickness(iThickness, iFlag); });
}

void KORExtIAsmGraphicProperties::ResetThickness()
{
  Reset(KORVPWidth, [](KORAsmGraphicAttribut& ioAttribute) {
    ioAttribute.SetThickness(KORAsmGraphicAttribut().GetThickness(), 0);
  });
}

int KORExtIAsmGraphicProperties::GetThickness(int& oThickness)
{
  return GetInherited(
    KORVPWidth,
    [&](const KORVisPropertiesValues& iValues) {
      unsigned int width = 0;
      if (!iValues.GetWidth(width))
        return false;
      oThickness = static_cast<int>(width);
      return true;
    },
    [&](const KORAsmGraphicAttribut& iAttribute) {
      oThickness = iAttribute.GetThickness();
      return KORAsmInherited(iAttribute, KORAsmGraphicAttribut::ThicknessInherited) ? 1 : -1;
    });
}

void KORExtIAsmGraphicProperties::SetShowMode(KORShowMode iMode)
{
  KORVisPropertiesValues values;
  values.SetShow(ConvertFromShowMode(iMode));
  KORAsmStore::SetMemberProperty(*this, values, KORVPShow, _migrationPending, _geometryType, [&] {
    KORAsmStore::ChangeAttribute<KORAsmGraphicAttribut>(
      GetExtendedObject(), [iMode](KORAsmGraphicAttribut& ioAttribute) { ioAttribute.SetShowMode(iMode); });
  });
}

KORShowMode KORExtIAsmGraphicProperties::GetShowMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPShow);
  return KORAsmStore::AnswerShow(read, values, [this] { return Stored(); });
}

void KORExtIAsmGraphicProperties::SetPickMode(KORPickMode iMode)
{
  KORVisPropertiesValues values;
  values.SetPick(static_cast<unsigned int>(iMode));
  KORAsmStore::SetMemberProperty(*this, values, KORVPPick, _migrationPending, _geometryType, [&] {
    KORAsmStore::ChangeAttribute<KORAsmGraphicAttribut>(
      GetExtendedObject(), [iMode](KORAsmGraphicAttribut& ioAttribute) { ioAttribute.SetPickMode(iMode); });
  });
}

KORPickMode KORExtIAsmGraphicProperties::GetPickMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPPick);
  return KORAsmStore::AnswerPick(read, values, [this] { return Stored(); });
}

void KORExtIAsmGraphicProperties::SetValue(KORIAsmGraphicProperties* iOther)
{
  if (KORVADR4() && _migrationPending)
    MigrateToVisProperties(_geometryType);
  if (!iOther)
    return;
  const auto inheritance = [](int iAnswer) { return iAnswer == -1 ? -1 : 0; };
  int red = 0, green = 0, blue = 0;
  const int colorAnswer = iOther->GetColor(red, green, blue);
  SetColor(red, green, blue, inheritance(colorAnswer));
  if (KORVADR4())
  {
    const int opacity = iOther->GetOpacity();
    if (opacity != 0)
      SetOpacity(opacity);
  }
  int lineType = 0, thickness = 0;
  const int lineTypeAnswer = iOther->GetLineType(lineType);
  SetLineType(lineType, inheritance(lineTypeAnswer));
  const int thicknessAnswer = iOther->GetThickness(thickness);
  SetThickness(thickness, inheritance(thicknessAnswer));
  SetShowMode(iOther->GetShowMode());
  SetPickMode(iOther->GetPickMode());
}

int KORExtIAsmGraphicProperties::IsAssociatedToShape()
{
  return 1;
}

long KORExtIAsmGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  _migrationPending = 0;
  _geometryType = iGeometryType;
  const long result = KORAsmStore::MigrateAttribute<KORAsmGraphicAttribut>(
    GetExtendedObject(), iGeometryType, {KORVPColor, KORVPInheritance, KORVPOpacity, KORVPLineType, KORVPWidth},
    [](const KORAsmGraphicAttribut& iAttribute, KORVisPropertiesValues& oValues) {
      KORAsmStore::FillCommon(iAttribute, oValues);
      oValues.SetOpacity(static_cast<unsigned int>(iAttribute.GetOpacity()));
      oValues.SetLineType(static_cast<unsigned int>(iAttribute.GetLineType()));
      oValues.SetWidth(static_cast<unsigned int>(iAttribute.GetThickness()));
      // Each flag as the older attribute kept it; the opacity's is not carried over.
      oValues.SetInheritance(KORVPColor, KORAsmInherited(iAttribute, KORAsmGraphicAttribut::ColorInherited));
      oValues.SetInheritance(KORVPOpacity, 0);
      oValues.SetInheritance(KORVPLineType, KORAsmInherited(iAttribute, KORAsmGraphicAttribut::LineTypeInherited));
      oValues.SetInheritance(KORVPWidth, KORAsmInherited(iAttribute, KORAsmGraphicAttribut::ThicknessInherited));
    });
  if (result == E_FAIL)
    _migrationPending = 1;
  return result;
}
