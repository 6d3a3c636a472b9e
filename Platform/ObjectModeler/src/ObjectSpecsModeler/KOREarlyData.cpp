#include "KOREarlyDataFactory.h"
#include "KOREarlySpecDescription.h"
#include "KOREasyEarlyData.h"

#include <cstring>

KORImplementClass(KOREarlyDataFactory, Implementation, KORBaseUnknown, ObjectModeler)

void KOREarlySpecDescription::AddAttributeName(const char* iAttribute)
{
  if (iAttribute)
    _attributes.emplace_back(iAttribute);
}

void KOREarlySpecDescription::AddValueDescription(const char* iAttribute, int iType, int iFlag, const char* iName,
                                                  int iIsList)
{
  _values.push_back({iAttribute ? iAttribute : "", iType, iFlag, iName ? iName : "", iIsList});
}

const KOREarlySpecDescription::Value* KOREarlySpecDescription::FindValue(const char* iName) const
{
  for (const Value& value : _values)
  {
    if (iName && value.name == iName)
      return &value;
  }
  return nullptr;
}

KOREasyEarlyData::KOREasyEarlyData() = default;

KOREasyEarlyData::KOREasyEarlyData(const KOREasyEarlyData& iOther)
  : _integers(iOther._integers), _externals(iOther._externals), _reals(iOther._reals), _strings(iOther._strings),
    _booleans(iOther._booleans)
{
}

KOREasyEarlyData::~KOREasyEarlyData() = default;

int KOREasyEarlyData::GetSizeInBytes() const { return RealMemCost(sizeof(KOREasyEarlyData)); }

unsigned char* KOREasyEarlyData::GetOctets(int& oCount) const
{
  oCount = 0;
  return nullptr;
}
void KOREasyEarlyData::SetOctets(unsigned char* iOctets, int) { delete[] iOctets; }
void KOREasyEarlyData::AllocateOctets(int) {}
KORListValKORISpecObject_var* KOREasyEarlyData::GetSpecObjects() const { return nullptr; }
void KOREasyEarlyData::SetSpecObjects(KORListValKORISpecObject_var* iList) { delete iList; }
void KOREasyEarlyData::AllocateSpecObjects(int) {}
KORListValKORISpecObject_var* KOREasyEarlyData::GetComponents() const { return nullptr; }
void KOREasyEarlyData::SetComponents(KORListValKORISpecObject_var* iList) { delete iList; }
void KOREasyEarlyData::AllocateComponents(int) {}

int KOREasyEarlyData::RealMemCost(size_t iSize) { return static_cast<int>((iSize + 3) / 4 * 4); }

KORListValKORBaseUnknown_var* KOREasyEarlyData::CopyExternals(KOREarlySpecAttr*) const
{
  return new KORListValKORBaseUnknown_var(_externals);
}

KORListValKORISpecObject_var* KOREasyEarlyData::CopySpecObjects(const KORListValKORISpecObject_var* iList, const char*)
{
  return iList ? new KORListValKORISpecObject_var(*iList) : nullptr;
}

KORListValKORISpecObject_var* KOREasyEarlyData::CopyComponents(const KORListValKORISpecObject_var* iList)
{
  return iList ? new KORListValKORISpecObject_var(*iList) : nullptr;
}
