#include "KORTOVIsUnderXOT.h"

#include "KORGetEnv.h"

const char* KORTOVIsUnderXOT::GetOutput()
{
  const char* const directory = KORGetEnv("QYD_XOT_OUT");
  return directory && *directory ? directory : nullptr;
}
