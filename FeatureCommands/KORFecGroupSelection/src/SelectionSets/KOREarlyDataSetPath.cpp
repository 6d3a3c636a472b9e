#include "KOREarlyDataSetPath.h"

#include "KOREarlySpecDescription.h"
#include "KORSpecAttrKind.h"

#include <new>
#include <string>

KOREarlyDataSetPath* KOREarlyDataSetPath::Create() { return new (std::nothrow) KOREarlyDataSetPath(); }

KOREarlyDataSetPath::KOREarlyDataSetPath()
{
  _integers.push_back(0);
  for (int i = 0; i < 5; ++i)
    _externals.Append(KORBaseUnknown_var());
}

KOREarlyDataSetPath::KOREarlyDataSetPath(const KOREarlyDataSetPath& iOther) : KOREasyEarlyData(iOther) {}

KOREarlyDataSetPath::~KOREarlyDataSetPath() = default;

KOREasyEarlyData* KOREarlyDataSetPath::Copy(KOREarlySpecAttr* iSpec, const char*, int) const
{
  auto* copy = new (std::nothrow) KOREarlyDataSetPath(*this);
  if (!copy)
    return nullptr;
  KORListValKORBaseUnknown_var* links = CopyExternals(iSpec);
  copy->_externals.RemoveAll();
  for (const KORBaseUnknown_var& link : *links)
    copy->_externals.Append(link);
  delete links;
  return copy;
}

int KOREarlyDataSetPath::GetSizeInBytes() const
{
  return RealMemCost(sizeof(KOREarlyDataSetPath)) + KOREasyEarlyData::GetSizeInBytes() -
         RealMemCost(sizeof(KOREasyEarlyData));
}

void KOREarlyDataSetPath::StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription)
{
  const std::string attribute = iAttribute ? iAttribute : "";
  ioDescription.AddAttributeName(attribute.c_str());
  ioDescription.AddValueDescription(attribute.c_str(), tk_integer, 1, (attribute + ".Integers").c_str(), 1);
  ioDescription.AddValueDescription(attribute.c_str(), tk_external, 1, (attribute + ".Externals").c_str(), 1);
}
