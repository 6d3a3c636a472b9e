#ifndef KORTOVVersionLEV4_h
#define KORTOVVersionLEV4_h

#include "KORTOVVersionV2R4.h"

// Version LEV4 of the container stream: defined for the types of V2R4 but not registered, so no
// stream of it is read.
// A singleton made on the first GetDefinition.
class KORTOVVersionLEV4 : public KORTOVVersionV2R4
{
public:
  static KORTOVVersionLEV4* GetDefinition();
  // Destroys the singleton.
  static void CleanAtExit();

  int GetVersionNumber() const override;

protected:
  KORTOVVersionLEV4();
  void InitialiseIfNecessary() override;

private:
  static KORTOVVersionLEV4* _Definition;
};

#endif
