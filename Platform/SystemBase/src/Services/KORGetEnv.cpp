#include "KORGetEnv.h"

#include <cstdlib>

const char* KORGetEnv(const char* iName)
{
  if (!iName)
    return nullptr;
  return std::getenv(iName);
}

int KORGetEnvInteger(const char* iName)
{
  const char* value = KORGetEnv(iName);
  return value ? std::atoi(value) : 0;
}

double KORGetEnvReal(const char* iName)
{
  const char* value = KORGetEnv(iName);
  return value ? std::atof(value) : 0.0;
}
