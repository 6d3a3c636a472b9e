#include "KOREarlyDataValidity.h"

#include "KOREarlySpecDescription.h"
#include "KORSpecAttrKind.h"

#include <new>
#include <string>

KOREarlyDataValidity* KOREarlyDataValidity::Create() { return new (std::nothrow) KOREarlyDataValidity(); }

KOREarlyDataValidity::KOREarlyDataValidity() { _integers.push_back(0); }

KOREarlyDataValidity::KOREarlyDataValidity(const KOREarlyDataValidity& iOther) : KOREasyEarlyData(iOther) {}

KOREarlyDataValidity::~KOREarlyDataValidity() = default;

KOREasyEarlyData* KOREarlyDataValidity::Copy(KOREarlySpecAttr*, const char*, int) const
{
  return new (std::nothrow) KOREarlyDataValidity(*this);
}

int KOREarlyDataValidity::GetSizeInBytes() const
{
  return RealMemCost(sizeof(KOREarlyDataValidity)) + KOREasyEarlyData::GetSizeInBytes() -
         RealMemCost(sizeof(KOREasyEarlyData));
}

void KOREarlyDataValidity::StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription)
{
  const std::string attribute = iAttribute ? iAttribute : "";
  ioDescription.AddAttributeName(attribute.c_str());
  ioDescription.AddValueDescription(attribute.c_str(), tk_integer, 1, (attribute + ".Integers").c_str(), 1);
}
