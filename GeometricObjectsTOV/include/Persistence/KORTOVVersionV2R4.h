#ifndef KORTOVVersionV2R4_h
#define KORTOVVersionV2R4_h

#include "KORTOVVersionV2R3.h"

// Version V2R4 of the container stream, the current one: every record begins with its links, and
// readers read the linked objects first.
// A singleton made on the first GetDefinition.
class KORTOVVersionV2R4 : public KORTOVVersionV2R3
{
public:
  static KORTOVVersionV2R4* GetDefinition();
  // Destroys the singleton.
  static void CleanAtExit();

  int GetVersionNumber() const override;

protected:
  KORTOVVersionV2R4();
  void InitialiseIfNecessary() override;

private:
  static KORTOVVersionV2R4* _Definition;
};

#endif
