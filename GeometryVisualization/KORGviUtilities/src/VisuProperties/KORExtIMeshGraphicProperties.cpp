#include "KORExtIMeshGraphicProperties.h"

#include "KORGraphicPropertiesStore.h"
#include "KORIMeshGraphicProperties.h"
#include "TIE_KORIMeshGraphicProperties.h"

KORImplementClass(KORExtIMeshGraphicProperties, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIMeshGraphicProperties, KORExtIMeshGraphicProperties)

namespace
{
using KORMeshKind = KORGraphicAttributeKind<KORMeshGraphicAttribut>;
namespace KORMeshStore = KORGraphicPropertiesStore;
} // namespace

KORExtIMeshGraphicProperties::KORExtIMeshGraphicProperties() = default;

KORExtIMeshGraphicProperties::KORExtIMeshGraphicProperties(KORBaseUnknown* iExtended)
  : KORExtensionAdapter(iExtended)
{
  _migrationPending = KORMeshStore::Carries(iExtended, KORMeshKind::Record) ? 0 : 1;
}

KORExtIMeshGraphicProperties::~KORExtIMeshGraphicProperties() = default;

void KORExtIMeshGraphicProperties::Init()
{
  KORMeshStore::InitCached(GetExtendedObject(), _attribute, _loadPending);
}

const KORMeshGraphicAttribut& KORExtIMeshGraphicProperties::Stored()
{
  if (_loadPending)
    Init();
  return _attribute;
}

template <class Change>
void KORExtIMeshGraphicProperties::ChangeAttribute(Change iChange)
{
  KORMeshStore::ChangeCached(GetExtendedObject(), _attribute, _loadPending, iChange);
}

long KORExtIMeshGraphicProperties::GetVisProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType)
{
  return KORMeshStore::ReadMarked(GetExtendedObject(), KORMeshKind::Record, _migrationPending, _geometryType,
                                  oValues, iType);
}

void KORExtIMeshGraphicProperties::SetColor(int iRed, int iGreen, int iBlue)
{
  KORVisPropertiesValues values;
  const auto red = static_cast<unsigned int>(iRed), green = static_cast<unsigned int>(iGreen),
             blue = static_cast<unsigned int>(iBlue);
  values.SetColor(red, green, blue, 0);
  KORMeshStore::SetMemberProperty(*this, values, KORVPColor, _migrationPending, _geometryType, [&] {
    ChangeAttribute([&](KORMeshGraphicAttribut& ioAttribute) { ioAttribute.SetColor(red, green, blue); });
  });
}

int KORExtIMeshGraphicProperties::GetColor(int& oRed, int& oGreen, int& oBlue)
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPColor);
  return KORMeshStore::AnswerColor(read, values, [this] { return Stored(); }, oRed, oGreen, oBlue);
}




void KORExtIMeshGraphicProperties::SetOpacity(int iOpacity)
{
  KORVisPropertiesValues values;
  values.SetOpacity(static_cast<unsigned int>(iOpacity), 0);
  KORMeshStore::SetMemberProperty(*this, values, KORVPOpacity, _migrationPending, _geometryType, [&] {
    ChangeAttribute([iOpacity](KORMeshGraphicAttribut& ioAttribute) { ioAttribute.SetOpacity(iOpacity); });
  });
}

int KORExtIMeshGraphicProperties::GetOpacity()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPOpacity);
  return KORMeshStore::AnswerValue(
    read, [&](unsigned int& oValue) { return values.GetOpacity(oValue); }, [this] { return Stored().GetOpacity(); });
}

void KORExtIMeshGraphicProperties::SetShowMode(KORShowMode iMode)
{
  KORVisPropertiesValues values;
  values.SetShow(ConvertFromShowMode(iMode));
  KORMeshStore::SetMemberProperty(*this, values, KORVPShow, _migrationPending, _geometryType, [&] {
    ChangeAttribute([iMode](KORMeshGraphicAttribut& ioAttribute) { ioAttribute.SetShowMode(iMode); });
  });
}

KORShowMode KORExtIMeshGraphicProperties::GetShowMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPShow);
  return KORMeshStore::AnswerShow(read, values, [this] { return Stored(); });
}

void KORExtIMeshGraphicProperties::SetPickMode(KORPickMode iMode)
{
  KORVisPropertiesValues values;
  values.SetPick(static_cast<unsigned int>(iMode));
  KORMeshStore::SetMemberProperty(*this, values, KORVPPick, _migrationPending, _geometryType, [&] {
    ChangeAttribute([iMode](KORMeshGraphicAttribut& ioAttribute) { ioAttribute.SetPickMode(iMode); });
  });
}

KORPickMode KORExtIMeshGraphicProperties::GetPickMode()
{
  KORVisPropertiesValues values;
  const long read = GetVisProperty(values, KORVPPick);
  return KORMeshStore::AnswerPick(read, values, [this] { return Stored(); });
}

void KORExtIMeshGraphicProperties::SetValue(KORIMeshGraphicProperties* iOther)
{
  if (KORVADR4() && _migrationPending)
    MigrateToVisProperties(_geometryType);
  if (!iOther)
    return;
  int red = 0, green = 0, blue = 0;
  iOther->GetColor(red, green, blue);
  SetColor(red, green, blue);
  SetOpacity(iOther->GetOpacity());
  SetPickMode(iOther->GetPickMode());
  SetShowMode(iOther->GetShowMode());
}

long KORExtIMeshGraphicProperties::MigrateToVisProperties(int iGeometryType)
{
  _migrationPending = 0;
  _geometryType = iGeometryType;
  const long result = KORMeshStore::MigrateAttribute<KORMeshGraphicAttribut>(
    GetExtendedObject(), iGeometryType, {KORVPColor, KORVPOpacity},
    [](const KORMeshGraphicAttribut& iAttribute, KORVisPropertiesValues& oValues) {
      KORMeshStore::FillCommon(iAttribute, oValues);
      oValues.SetOpacity(static_cast<unsigned int>(iAttribute.GetOpacity()), 0);
    });
  if (result == E_FAIL)
    _migrationPending = 1;
  // The older attribute is gone from the object: the one in memory must not outlive it.
  if (result == S_OK)
    _loadPending = 1;
  return result;
}
