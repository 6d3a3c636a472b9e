#ifndef KORTOVVersionV2R1_h
#define KORTOVVersionV2R1_h

#include "KORTOVVersionV2R0.h"

// Version V2R1 of the container stream: the second format: the root container and the directional surface join.
// A singleton made on the first GetDefinition.
class KORTOVVersionV2R1 : public KORTOVVersionV2R0
{
public:
  static KORTOVVersionV2R1* GetDefinition();
  // Destroys the singleton.
  static void CleanAtExit();

  int GetVersionNumber() const override;

protected:
  KORTOVVersionV2R1();
  void InitialiseIfNecessary() override;

private:
  static KORTOVVersionV2R1* _Definition;
};

#endif
