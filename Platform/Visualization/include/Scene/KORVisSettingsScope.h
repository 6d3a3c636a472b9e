#ifndef KORVisSettingsScope_h
#define KORVisSettingsScope_h

#include "KORVisSettings.h"

// Puts settings in force for its life and the former ones back when it ends; scopes nest.
class KORVisSettingsScope
{
public:
  explicit KORVisSettingsScope(const KORVisSettings& iSettings);
  // The settings in force with the release switch set to iVADR4.
  static KORVisSettings WithVADR4(int iVADR4);
  ~KORVisSettingsScope();
  KORVisSettingsScope(const KORVisSettingsScope&) = delete;
  KORVisSettingsScope& operator=(const KORVisSettingsScope&) = delete;

private:
  KORVisSettings _former;
};

#endif
