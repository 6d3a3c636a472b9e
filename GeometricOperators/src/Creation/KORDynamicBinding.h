#ifndef KORDynamicBinding_h
#define KORDynamicBinding_h

#include "KORImplementationMode.h"

#include <atomic>

class KORBaseUnknown;

// The libraries that serve the dynamically bound operators.
inline constexpr const char* KORLegacyOperatorLibrary = "EXTCGEOPEKORVA.dll";
inline constexpr const char* KORModelerOperatorLibrary = "KORGeometricOperators.dll";

// The names of a dynamically bound function's two entries.
struct KOREntryNames
{
  const char* legacy;
  const char* modeler;
};

// A dynamically bound function's resolved entries, one per modeler: null until the first lookup that
// finds the entry, then kept for the process.
struct KOREntryCaches
{
  std::atomic<void*> legacy{nullptr};
  std::atomic<void*> modeler{nullptr};
};

// The modeler of an implementation class name: "KORRootContainerTOV" this modeler, "KORSOLCR" and
// "KORGEO3D" the legacy model, any other (or null) unknown.
KORImplementationMode KORModeOfImplementationName(const char* iClassName);

// Whether the implementation of a geometric argument belongs to the legacy model: its class name is
// iLegacyClassName, or (null name) it is a kind of "KORElement".
bool KORIsLegacyGeometry(const KORBaseUnknown* iGeometry, const char* iLegacyClassName);

// The entry of iMode, from its cache or looked up by name (a found entry fills that mode's cache only).
// Null, with the binding message on the modeler's error output, when the entry cannot be found or the
// mode is unknown.
void* KORBindEntry(KORImplementationMode iMode, KOREntryCaches& ioCaches, const KOREntryNames& iNames);

// Binds and calls an entry of type Result* (Args...) with the arguments unchanged; null when unbound.
template <class Result, class... Args>
Result* KORCallBoundEntry(KORImplementationMode iMode, KOREntryCaches& ioCaches, const KOREntryNames& iNames,
                          Args... iArgs)
{
  void* entry = KORBindEntry(iMode, ioCaches, iNames);
  if (!entry)
    return nullptr;
  using Entry = Result* (*)(Args...);
  return reinterpret_cast<Entry>(entry)(iArgs...);
}

#endif
