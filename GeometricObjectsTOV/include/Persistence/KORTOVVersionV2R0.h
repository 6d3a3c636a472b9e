#ifndef KORTOVVersionV2R0_h
#define KORTOVVersionV2R0_h

#include "KORTOVVersionDefinition.h"

// Version V2R0 of the container stream: the first format.
// A singleton made on the first GetDefinition.
class KORTOVVersionV2R0 : public KORTOVVersionDefinition
{
public:
  static KORTOVVersionV2R0* GetDefinition();
  // Destroys the singleton.
  static void CleanAtExit();

  int GetVersionNumber() const override;

protected:
  KORTOVVersionV2R0();
  void InitialiseIfNecessary() override;

private:
  static KORTOVVersionV2R0* _Definition;
};

#endif
