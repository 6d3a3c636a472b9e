#ifndef KORGetFunctionAddress_h
#define KORGetFunctionAddress_h

#include <string>

// The address of an exported entry of a library loaded by name ("KORTopologicalObjects" stands for
// "libKORTopologicalObjects.so"), or null when the library or the entry cannot be found. Libraries
// are looked up only in the project's own library directory, never in the current directory or the
// system's search path; a name with a directory separator is refused.
void* KORGetFunctionAddress(const char* iLibraryName, const char* iEntryName);

// The directory that holds the project's shared libraries.
std::string KORGetLibraryDirectory();

#endif
