#ifndef OpenEnv_h
#define OpenEnv_h

#include "KORUnicodeString.h"

// The folder in which the File menu's dialogs start, one for the process. The folder (Dir) outlives
// the environment object.
class OpenEnv
{
public:
  // The environment, made once: its folder is the remembered one, else the first ";"-separated
  // entry of the setting "FileLinkPath" of the repository "SymbolicLinks", else the environment
  // variable "OpenDirectory" (or empty). A later call answers the same object, the folder chosen again.
  static OpenEnv* CreateEnv();
  // The environment, or null before CreateEnv; never makes one.
  static OpenEnv* GetEnv();
  // Deletes the environment (GetEnv answers null); the folder stays.
  static void DeleteEnv();

  virtual ~OpenEnv() = default;
  virtual KORUnicodeString* GetDir();
  virtual void ModifDir(KORUnicodeString& iDirectory);

  OpenEnv(const OpenEnv&) = delete;
  OpenEnv& operator=(const OpenEnv&) = delete;

protected:
  OpenEnv() = default;

private:
  static KORUnicodeString Dir;
  static OpenEnv* Env;
};

#endif
