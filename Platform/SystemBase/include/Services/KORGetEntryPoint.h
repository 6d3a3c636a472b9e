#ifndef KORGetEntryPoint_h
#define KORGetEntryPoint_h

// The address of the entry iEntryName exported by the library iLibraryName ("KORGeometricOperators.dll"
// or "KORGeometricOperators"), or null when the library or the entry cannot be found. Only the
// project's library directory is searched (KORGetFunctionAddress). The last three arguments are those
// of the host's loader and change nothing here.
void* KORGetEntryPoint(const char* iLibraryName, const char* iEntryName, void* iReserved, int iLoadMode,
                       int iSearchMode);

#endif
