#ifndef TraceFileCommand_h
#define TraceFileCommand_h

class KORTrace;

// The File menu's trace "FileCommand" ("To follow FileMenu Commands", on stderr), made when the
// library loads and off until switched on; every command of the menu writes its lines there.
extern KORTrace* TraceFileCommand;

// A line on the trace when it is on.
void KORTraceFileCommandLine(const char* iText);

#endif
