#ifndef KORIPrtContCCPManagement_h
#define KORIPrtContCCPManagement_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIPrtContCCPManagement;

// The cut-copy-paste management of a part container: a feature made in the container outside its
// factories (an instance of a start-up) joins the part there.
class KORIPrtContCCPManagement : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtContCCPManagement)

public:
  // A member of the container that no tool holds yet joins the current tool; a feature a tool already
  // holds stays where it is (1). 0 for an object that is no member of the container.
  virtual int AddNewFeature(KORISpecObject* iFeature) = 0;
};

KORDeclareHandler(KORIPrtContCCPManagement, KORBaseUnknown);

#endif
