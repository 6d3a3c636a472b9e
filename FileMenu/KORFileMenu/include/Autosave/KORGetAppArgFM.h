#ifndef KORGetAppArgFM_h
#define KORGetAppArgFM_h

#include <string>
#include <vector>

// The arguments the application was started with, as its main hands them over (none until then).
void KORSetAppArgsFM(const std::vector<std::string>& iArguments);
// 1 when the argument was given, else 0.
int KORGetAppArgFM(const char* iArgument);

#endif
