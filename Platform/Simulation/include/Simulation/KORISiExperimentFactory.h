#ifndef KORISiExperimentFactory_h
#define KORISiExperimentFactory_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KORISiExperiment;

extern const IID IID_KORISiExperimentFactory;

// Served by the document's experiment container ("KORSimExperimentCont"): makes experiments in it.
class KORISiExperimentFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORISiExperimentFactory)

public:
  // One reference, or null.
  virtual KORISiExperiment* NewExperiment(const KORUnicodeString& iName) = 0;
};

KORDeclareHandler(KORISiExperimentFactory, KORBaseUnknown);

#endif
