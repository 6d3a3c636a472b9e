#ifndef KORTOVVersionV2R3_h
#define KORTOVVersionV2R3_h

#include "KORTOVVersionV2R2.h"

// Version V2R3 of the container stream: the fourth format: the non-linear transformed parameter-plane curve joins.
// A singleton made on the first GetDefinition.
class KORTOVVersionV2R3 : public KORTOVVersionV2R2
{
public:
  static KORTOVVersionV2R3* GetDefinition();
  // Destroys the singleton.
  static void CleanAtExit();

  int GetVersionNumber() const override;

protected:
  KORTOVVersionV2R3();
  void InitialiseIfNecessary() override;

private:
  static KORTOVVersionV2R3* _Definition;
};

#endif
