#ifndef KORSiFiShuttle_Edit_h
#define KORSiFiShuttle_Edit_h

#include "KORExtIEdit.h"

// Editing a shuttle (KORIEdit on "SHUTTLE"): starts the command of header "SimulationMove" on it.
class KORSiFiShuttle_Edit : public KORExtIEdit
{
  KORDeclareClass

public:
  explicit KORSiFiShuttle_Edit(KORBaseUnknown* iShuttle);
  ~KORSiFiShuttle_Edit() override;

  // The command started, null when the path holds no shuttle, the header is not loaded or its command
  // could not be made (the shuttle is then not left waiting for a later command).
  KORCommand* Activate(KORPathElement* iPath) override;
};

#endif
