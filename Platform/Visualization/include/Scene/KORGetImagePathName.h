#ifndef KORGetImagePathName_h
#define KORGetImagePathName_h

#include "KORUnicodeString.h"

// The path of an image of the host by name. No image is installed here: every name answers 0 ("not
// found") and leaves the path empty.
int KORGetImagePathName(const char* iName, KORUnicodeString& oPath);

#endif
