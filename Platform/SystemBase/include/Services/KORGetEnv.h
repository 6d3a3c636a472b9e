#ifndef KORGetEnv_h
#define KORGetEnv_h

// The value of an environment variable, or null when it is not set.
const char* KORGetEnv(const char* iName);
// The value of an environment variable read as an integer (a switch, a trace level), 0 when it is
// not set.
int KORGetEnvInteger(const char* iName);
// The same read as a real (a tolerance), 0 when it is not set.
double KORGetEnvReal(const char* iName);

#endif
