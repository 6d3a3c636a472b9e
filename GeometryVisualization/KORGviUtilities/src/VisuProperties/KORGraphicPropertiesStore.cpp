#include "KORGraphicPropertiesStore.h"

#include "KORVisSettings.h"

namespace KORGraphicPropertiesStore
{
namespace
{
bool KORGPSReadWord(KORIProperty* iProperty, const char* iName, uint32_t& oWord)
{
  CORBAAny value;
  long stored = 0;
  if (!iName || FAILED(iProperty->GetProperty(iName, value)) || !value.Get(stored))
    return false;
  oWord = static_cast<uint32_t>(stored);
  return true;
}
} // namespace

int Carries(KORBaseUnknown* iObject, const char* iName)
{
  if (!iObject)
    return 0;
  KORIProperty_var property(iObject);
  return property.GetPointer() && property->ExistProperty(iName) ? 1 : 0;
}

bool ReadValue(KORBaseUnknown* iObject, const char* iFirst, const char* iSecond, uint64_t iDefault, uint64_t& oValue)
{
  if (!iObject)
    return false;
  KORIProperty_var property(iObject);
  uint32_t low = 0;
  if (!property.GetPointer() || !KORGPSReadWord(property, iFirst, low))
    return false;
  uint32_t high = static_cast<uint32_t>(iDefault >> 32);
  if (iSecond)
    KORGPSReadWord(property, iSecond, high);
  oValue = iSecond ? (uint64_t(high) << 32) | low : low;
  return true;
}

void WriteValue(KORBaseUnknown* iObject, const char* iFirst, const char* iSecond, uint64_t iValue)
{
  if (!iObject)
    return;
  KORIProperty_var property(iObject);
  if (!property.GetPointer())
    return;
  property->SetProperty(iFirst, CORBAAny(static_cast<long>(static_cast<uint32_t>(iValue))));
  if (iSecond)
    property->SetProperty(iSecond, CORBAAny(static_cast<long>(static_cast<uint32_t>(iValue >> 32))));
}

long StoreVisProperty(KORBaseUnknown* iObject, const KORVisPropertiesValues& iValues, KORVisPropertyType iType,
                      int iGeometryType)
{
  KORIVisProperties_var properties(iObject);
  if (!iObject || !properties.GetPointer())
    return E_FAIL;
  KORVisPropertiesValues values = iValues;
  return properties->SetPropertiesAtt(values, iType, iGeometryType, 0, 0);
}

long ReadVisProperty(KORBaseUnknown* iObject, KORVisPropertiesValues& oValues, KORVisPropertyType iType,
                     int iGeometryType)
{
  KORIVisProperties_var properties(iObject);
  if (!iObject || !properties.GetPointer())
    return E_FAIL;
  return properties->GetPropertiesAtt(oValues, iType, iGeometryType, 0, 0);
}

int CarriesType(const KORVisPropertiesValues& iValues, KORVisPropertyType iType)
{
  if (iType >= KORVPColor && iType <= KORVPInheritance)
    return (iValues.GetOctet(0) >> iType) & 1;
  KORShowAttribut show = KORShowAttr;
  unsigned int value = 0;
  switch (iType)
  {
  case KORVPShow: return iValues.GetShow(show);
  case KORVPPick: return iValues.GetPick(value);
  case KORVPLayer: return iValues.GetLayer(value);
  default: return 0;
  }
}

long StoreMigration(KORBaseUnknown* iObject, KORIVisProperties* iProperties, const KORVisPropertiesValues& iValues,
                    std::initializer_list<KORVisPropertyType> iTypes, int iGeometryType, const char* iFirst,
                    const char* iSecond)
{
  KORVisPropertiesValues values = iValues;
  bool stored = true;
  for (const KORVisPropertyType type : iTypes)
    if (CarriesType(values, type))
      stored &= iProperties->SetPropertiesAtt(values, type, iGeometryType, 0, 0) == S_OK;
  for (const KORVisPropertyType type : {KORVPShow, KORVPPick})
    if (CarriesType(values, type))
      stored &= iProperties->SetPropertiesAtt(values, type, 0, 0, 0) == S_OK;
  // The older attribute goes only once its values are stored: a refused record must not lose them.
  if (!stored)
    return E_FAIL;
  KORIProperty_var property(iObject);
  property->RemoveProperty(iFirst);
  if (iSecond)
    property->RemoveProperty(iSecond);
  return S_OK;
}

long ReadMarked(KORBaseUnknown* iObject, const char* iRecord, int& ioMigrationPending, int iGeometryType,
                KORVisPropertiesValues& oValues, KORVisPropertyType iType)
{
  ioMigrationPending = Carries(iObject, IsGlobal(iType) ? "VPGlobal" : iRecord) ? 0 : 1;
  if (!KORVADR4() || ioMigrationPending)
    return S_FALSE;
  return ReadVisProperty(iObject, oValues, iType, IsGlobal(iType) ? 0 : iGeometryType);
}
} // namespace KORGraphicPropertiesStore
