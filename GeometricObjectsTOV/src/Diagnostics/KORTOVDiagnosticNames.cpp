#include "KORTOVDiagnosticNames.h"

#include "KORTOVObject.h"

#include <cstdio>
#include <cstring>

const char* KORTOVBoundClassName(const KORTOVObject* iObject)
{
  if (!iObject || !iObject->GetInterface())
    return nullptr;
  return iObject->IsA();
}

const char* KORTOVWithoutKOR(const char* iText)
{
  if (!iText)
    return "";
  return std::strncmp(iText, "KOR", 3) == 0 ? iText + 3 : iText;
}

std::string KORTOVObjectLabel(const KORTOVObject* iObject)
{
  const char* className = KORTOVBoundClassName(iObject);
  if (!className)
    return std::string();
  char label[256];
  std::snprintf(label, sizeof(label), "%s %d ", className, static_cast<int>(iObject->GetPersistentTag()));
  return KORTOVWithoutKOR(label);
}
