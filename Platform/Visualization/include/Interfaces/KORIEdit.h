#ifndef KORIEdit_h
#define KORIEdit_h

#include "KORInterfaceMacros.h"

class KORCommand;
class KORPathElement;

extern const IID IID_KORIEdit;

// The user's edit request on an object (a double click on it): the command to run, or null.
class KORIEdit : public KORBaseUnknown
{
  KORDeclareInterface(KORIEdit)

public:
  virtual KORCommand* Activate(KORPathElement* iPath) = 0;
};

KORDeclareHandler(KORIEdit, KORBaseUnknown);

#endif
