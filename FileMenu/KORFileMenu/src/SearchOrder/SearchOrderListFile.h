#ifndef SearchOrderListFile_h
#define SearchOrderListFile_h

#include "KORUnicodeString.h"

#include <vector>

// The text file of a search list: one folder a line, UTF-8, each line ended by a line feed; empty
// lines are not written.

// Writes the file durably (the former one stays whole on a failure): 0, or the system's error number.
int SearchOrderWriteListFile(const KORUnicodeString& iPath, const std::vector<KORUnicodeString>& iLines);
// The lines of the file, a last one without line feed included and a carriage return before a line
// feed dropped: 0, or -1 with the output untouched when the file cannot be read.
int SearchOrderReadListFile(const KORUnicodeString& iPath, std::vector<KORUnicodeString>& oLines);

#endif
