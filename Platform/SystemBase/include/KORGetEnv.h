#ifndef KORGetEnv_h
#define KORGetEnv_h

// The value of an environment variable, or null when it is not set.
const char* KORGetEnv(const char* iName);

#endif
