#include "Creation/KORDynamicBinding.h"

#include "KORBaseUnknown.h"
#include "KORGeoFactory.h"
#include "KORGetEntryPoint.h"
#include "KORTOVOutput.h"

#include <cstring>

KORImplementationMode KORModeOfImplementationName(const char* iClassName)
{
  if (!iClassName)
    return KORImplementationUnknown;
  if (std::strcmp(iClassName, "KORRootContainerTOV") == 0)
    return KORImplementationModeler;
  if (std::strcmp(iClassName, "KORSOLCR") == 0 || std::strcmp(iClassName, "KORGEO3D") == 0)
    return KORImplementationLegacy;
  return KORImplementationUnknown;
}

KORImplementationMode KOROperFindMode(KORGeoFactory* iFactory)
{
  if (!iFactory)
    return KORImplementationUnknown;
  const KORBaseUnknown* implementation = iFactory->GetImpl(0);
  return KORModeOfImplementationName(implementation ? implementation->IsA() : nullptr);
}

bool KORIsLegacyGeometry(const KORBaseUnknown* iGeometry, const char* iLegacyClassName)
{
  const KORBaseUnknown* implementation = iGeometry ? iGeometry->GetImpl(0) : nullptr;
  if (!implementation)
    return false;
  if (iLegacyClassName)
    return std::strcmp(implementation->IsA(), iLegacyClassName) == 0;
  return implementation->IsAKindOf("KORElement") != 0;
}

void* KORBindEntry(KORImplementationMode iMode, KOREntryCaches& ioCaches, const KOREntryNames& iNames)
{
  const bool legacy = iMode == KORImplementationLegacy;
  if (!legacy && iMode != KORImplementationModeler)
  {
    KORTOVOutput::_std_err << "** GeoOperator Dynamic Binding ERROR : unknown binding " << "\n";
    return nullptr;
  }
  std::atomic<void*>& cache = legacy ? ioCaches.legacy : ioCaches.modeler;
  if (void* entry = cache.load(std::memory_order_acquire))
    return entry;
  const char* library = legacy ? KORLegacyOperatorLibrary : KORModelerOperatorLibrary;
  const char* name = legacy ? iNames.legacy : iNames.modeler;
  void* entry = KORGetEntryPoint(library, name, nullptr, 1, 1);
  if (!entry)
  {
    KORTOVOutput::_std_err << "** GeoOperator Dynamic Binding ERROR : " << "\n"
                           << "** cannot find symbol " << name << " of library " << library << "\n";
    return nullptr;
  }
  cache.store(entry, std::memory_order_release);
  return entry;
}
