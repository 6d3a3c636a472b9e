#ifndef KORNamingReference_h
#define KORNamingReference_h

#include "KORClassMacros.h"

// A readable name of a cell exchanged between libraries: an atom or an etiquette. Reference counted:
// made with one reference; the holder that releases the last one deletes it. Kind tests go through
// IsAKindOf with the class names.
class KORNamingReference : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORNamingReference() = default;
  KORNamingReference(const KORNamingReference&) = delete;
  KORNamingReference& operator=(const KORNamingReference&) = delete;
};

#endif
