#include "KORMathAttrList.h"

#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrPointerValue.h"

#include <cmath>
#include <cstring>

namespace
{
bool SameName(const KORMathAttribute* iAttribute, const char* iName)
{
  return iName && std::strcmp(iAttribute->GetName(), iName) == 0;
}
} // namespace

KORMathAttrList::KORMathAttrList(const KORMathAttribute* iFirst)
{
  AddAttribute(iFirst);
}

void KORMathAttrList::AddAttribute(const KORMathAttribute* iAttribute)
{
  if (!iAttribute)
    return;
  for (const KORMathAttribute*& existing : _attributes)
    if (SameName(existing, iAttribute->GetName()))
    {
      existing = iAttribute;
      return;
    }
  _attributes.push_back(iAttribute);
}

void KORMathAttrList::RemoveAttribute(const char* iName)
{
  std::erase_if(_attributes, [iName](const KORMathAttribute* iAttribute) { return SameName(iAttribute, iName); });
}

const KORMathAttribute* KORMathAttrList::GetAttribute(long iIndex) const
{
  if (iIndex < 0 || iIndex >= GetNumberOfAttributes())
    return nullptr;
  return _attributes[static_cast<std::size_t>(iIndex)];
}

const KORMathAttribute* KORMathAttrList::GetAttribute(const char* iName) const
{
  for (const KORMathAttribute* attribute : _attributes)
    if (SameName(attribute, iName))
      return attribute->IsActive() ? attribute : nullptr;
  return nullptr;
}

bool KORMathAttrList::GetIntegerValue(const char* iName, long& oValue) const
{
  const KORMathAttribute* attribute = GetAttribute(iName);
  if (const auto* integer = dynamic_cast<const KORMathAttrIntegerValue*>(attribute))
  {
    oValue = integer->GetValue();
    return true;
  }
  if (const auto* real = dynamic_cast<const KORMathAttrDoubleValue*>(attribute))
  {
    oValue = std::lround(real->GetValue());
    return true;
  }
  return false;
}

bool KORMathAttrList::GetDoubleValue(const char* iName, double& oValue) const
{
  const KORMathAttribute* attribute = GetAttribute(iName);
  if (const auto* real = dynamic_cast<const KORMathAttrDoubleValue*>(attribute))
  {
    oValue = real->GetValue();
    return true;
  }
  if (const auto* integer = dynamic_cast<const KORMathAttrIntegerValue*>(attribute))
  {
    oValue = static_cast<double>(integer->GetValue());
    return true;
  }
  return false;
}

void* KORMathAttrList::GetPointerValue(const char* iName) const
{
  const auto* pointer = dynamic_cast<const KORMathAttrPointerValue*>(GetAttribute(iName));
  return pointer ? pointer->GetValue() : nullptr;
}
