#ifndef KORFileAccess_h
#define KORFileAccess_h

// Whether the caller may use a file or folder: 0 when allowed, -1 when not (or when it does not
// exist). iMode adds 4 (read), 2 (write) and 1 (execute or search); 0 asks only whether it exists.
// A denial set by KORFileAccessDenial answers -1 before the system is asked.
int KORFileAccess(const char* iPath, int iMode);

#endif
