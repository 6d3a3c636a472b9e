#ifndef KORSiFiShuttle_NavigateObject_h
#define KORSiFiShuttle_NavigateObject_h

#include "KORExtensionAdapter.h"

class KORListValKORBaseUnknown_var;
class KORListValKORUnicodeString;

// A shuttle in the document's tree (KORINavigateObject on "SHUTTLE"): named by its name, with its
// nested shuttles and its searchable product lists (of types other than 3 and 4) under it.
class KORSiFiShuttle_NavigateObject : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSiFiShuttle_NavigateObject(KORBaseUnknown* iShuttle);
  ~KORSiFiShuttle_NavigateObject() override;

  // New lists owned by the caller; GetChildren answers null when there is no child.
  KORListValKORUnicodeString* GetIdentificators();
  KORListValKORBaseUnknown_var* GetChildren();
};

#endif
