#ifndef KORSiMuExperiment_h
#define KORSiMuExperiment_h

#include "KORFeatureExtension.h"
#include "KORUnicodeString.h"

class KORISiExperiment;

// A simulation experiment: a feature (late type "KORSiMuExperiment") whose attribute "Simulated"
// lists the objects it simulates; served as KORISiExperiment. Experiments live in the document's
// container "KORSimExperimentCont", which serves KORISiExperimentFactory.
class KORSiMuExperiment : public KORFeatureExtension
{
  KORDeclareClass

public:
  explicit KORSiMuExperiment(KORFeature* iFeature);
  ~KORSiMuExperiment() override;

  static constexpr const char* LateType = "KORSiMuExperiment";
  static constexpr const char* ContainerType = "KORSimExperimentCont";

  // KORISiExperiment.
  int GetNbSimulatedObjects();
  KORBaseUnknown* GetSimulatedObject(int iIndex);
  int AddSimulatedObject(KORBaseUnknown* iObject);

  // KORISiExperimentFactory of the container: a new experiment in it.
  static KORISiExperiment* NewExperimentIn(KORFeature* iContainer, const KORUnicodeString& iName);
};

#endif
