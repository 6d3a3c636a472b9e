#include "KOREarlyDataSet.h"

#include "KOREarlySpecDescription.h"
#include "KORSpecAttrKind.h"

#include <new>
#include <string>

KOREarlyDataSet* KOREarlyDataSet::Create() { return new (std::nothrow) KOREarlyDataSet(); }

KOREarlyDataSet::KOREarlyDataSet() { _integers.push_back(0); }

KOREarlyDataSet::KOREarlyDataSet(const KOREarlyDataSet& iOther) : KOREasyEarlyData(iOther) {}

KOREarlyDataSet::~KOREarlyDataSet() { delete _specObjects; }

KOREasyEarlyData* KOREarlyDataSet::Copy(KOREarlySpecAttr*, const char* iAttribute, int iMode) const
{
  auto* copy = new (std::nothrow) KOREarlyDataSet(*this);
  if (!copy || !_specObjects)
    return copy;
  copy->_specObjects = iMode == 0 || iMode == 3 ? CopySpecObjects(_specObjects, iAttribute)
                                                : new KORListValKORISpecObject_var(*_specObjects);
  return copy;
}

int KOREarlyDataSet::GetSizeInBytes() const
{
  return RealMemCost(sizeof(KOREarlyDataSet)) + KOREasyEarlyData::GetSizeInBytes() - RealMemCost(sizeof(KOREasyEarlyData));
}

void KOREarlyDataSet::StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription)
{
  const std::string attribute = iAttribute ? iAttribute : "";
  ioDescription.AddAttributeName(attribute.c_str());
  ioDescription.AddValueDescription(attribute.c_str(), tk_integer, 1, (attribute + ".Integers").c_str(), 1);
  ioDescription.AddValueDescription(attribute.c_str(), tk_specobject, 1, (attribute + ".SpecObjects").c_str(), 1);
}

void KOREarlyDataSet::SetSpecObjects(KORListValKORISpecObject_var* iList)
{
  if (iList == _specObjects)
    return;
  delete _specObjects;
  _specObjects = iList;
}

void KOREarlyDataSet::AllocateSpecObjects(int iCount)
{
  auto* list = new KORListValKORISpecObject_var();
  for (int i = 0; i < iCount; ++i)
    list->Append(KORISpecObject_var());
  SetSpecObjects(list);
}
