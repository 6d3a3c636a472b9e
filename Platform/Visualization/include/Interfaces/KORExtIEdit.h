#ifndef KORExtIEdit_h
#define KORExtIEdit_h

#include "KORExtensionAdapter.h"

class KORCommand;
class KORPathElement;

// Base of the extensions that serve KORIEdit on a type of object: by default an edit request starts
// nothing (null).
class KORExtIEdit : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtIEdit() = default;
  explicit KORExtIEdit(KORBaseUnknown* iExtended) : KORExtensionAdapter(iExtended) {}
  virtual KORCommand* Activate(KORPathElement* iPath);
};

#endif
