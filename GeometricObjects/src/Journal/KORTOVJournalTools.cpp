#include "KORTOVJournalTools.h"

#include "KORBaseUnknown.h"
#include "KORGeometry.h"
#include "KORITOVObject.h"
#include "KORListPtrKORGeometry.h"
#include "KORStackTrace.h"
#include "KORTOVOutput.h"

#include <cstdio>
#include <cstring>

namespace
{
// Length of the copy of each frame's text.
constexpr int FrameCapacity = 1024;
} // namespace

namespace KORTOVJournalTools
{
const KORBaseUnknown* IdentityOf(const KORBaseUnknown* iObject)
{
  if (!iObject)
    return nullptr;
  const KORBaseUnknown* impl = iObject->GetImpl();
  return impl ? impl : iObject;
}

const char* ClassNameOf(const KORBaseUnknown* iObject)
{
  const KORBaseUnknown* identity = IdentityOf(iObject);
  const char* name = identity ? identity->IsA() : nullptr;
  return name ? name : "";
}

std::string ShortClassNameOf(const KORBaseUnknown* iObject)
{
  const std::string name = ClassNameOf(iObject);
  if (name.size() > 3 && name.compare(0, 3, "KOR") == 0)
    return name.substr(3);
  return name;
}

bool IsBody(const KORBaseUnknown* iObject)
{
  const KORBaseUnknown* identity = IdentityOf(iObject);
  return identity && (iObject->IsAKindOf("KORBody") || identity->IsAKindOf("KORBody"));
}

const KORGeometry* AsGeometry(const KORBaseUnknown* iObject)
{
  return IsBody(iObject) ? nullptr : dynamic_cast<const KORGeometry*>(iObject);
}

KORITOVObject* AsModelerObject(const KORBaseUnknown* iObject)
{
  return IsBody(iObject) ? nullptr : dynamic_cast<KORITOVObject*>(const_cast<KORBaseUnknown*>(iObject));
}

void AddRefAll(const KORListPtrKORGeometry& iObjects)
{
  for (KORGeometry* object : iObjects)
  {
    if (object)
      object->AddRef();
  }
}

void ReleaseAll(const KORListPtrKORGeometry& iObjects)
{
  for (KORGeometry* object : iObjects)
  {
    if (object)
      object->Release();
  }
}

std::string TagForm(const KORListPtrKORGeometry& iObjects)
{
  std::string text = "[";
  bool first = true;
  for (KORGeometry* object : iObjects)
  {
    if (!first)
      text += ", ";
    first = false;
    if (!object)
    {
      text += "?";
      continue;
    }
    text += ShortClassNameOf(object) + " " + std::to_string(object->GetPersistentTag());
  }
  return text + "]";
}

} // namespace KORTOVJournalTools

void KORTOVJournalPrintCallStack(KORTOVOutput& oOutput)
{
  for (const std::string& frame : KORStackTrace(FrameCapacity))
  {
    char text[FrameCapacity];
    std::snprintf(text, sizeof(text), "%s", frame.c_str());
    if (std::strstr(text, "KORTOVJournalPrintCallStack"))
      continue;
    oOutput << "\n  " << text;
  }
  oOutput << "\n";
}
