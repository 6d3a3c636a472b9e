#ifndef PrintCallStack_h
#define PrintCallStack_h

class KORTOVOutput;

// Writes the caller's call stack, one frame a line, without the two innermost frames.
void PrintCallStack(KORTOVOutput& ioOutput);

#endif
