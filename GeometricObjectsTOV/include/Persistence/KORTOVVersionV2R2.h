#ifndef KORTOVVersionV2R2_h
#define KORTOVVersionV2R2_h

#include "KORTOVVersionV2R1.h"

// Version V2R2 of the container stream: the third format: clouds, scans and foreign curves join.
// A singleton made on the first GetDefinition.
class KORTOVVersionV2R2 : public KORTOVVersionV2R1
{
public:
  static KORTOVVersionV2R2* GetDefinition();
  // Destroys the singleton.
  static void CleanAtExit();

  int GetVersionNumber() const override;

protected:
  KORTOVVersionV2R2();
  void InitialiseIfNecessary() override;

private:
  static KORTOVVersionV2R2* _Definition;
};

#endif
