#ifndef KORFindPath_h
#define KORFindPath_h

#include <string>

// The full name of the first existing file of that name in the folders of the list (separated by ":"
// or ";", searched in order); empty when none has it, for an empty list or an empty name.
std::string KORFindPath(const char* iFileName, const char* iPathList);

#endif
