#ifndef KORWriteUneSeuleFois_h
#define KORWriteUneSeuleFois_h

#include <atomic>

// Deprecated operations call this hook first, so that one breakpoint catches every deprecated call.
void KORWriteUneSeuleFoisCatchAllCalls();

// Non-zero while deprecation warnings are allowed; they always are.
int KORWriteUneSeuleFoisShouldWrite();

// The protocol of a deprecated operation: calls the hook, then, the first time ioHandled is seen
// clear, writes iWarning in red on the modeler's standard output (when allowed) and sets ioHandled.
// Each deprecated operation owns one process-wide flag, so it warns at most once per process:
//
//   static std::atomic<bool> warned;
//   KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser ...");
void KORWriteUneSeuleFois(std::atomic<bool>& ioHandled, const char* iWarning);

#endif
