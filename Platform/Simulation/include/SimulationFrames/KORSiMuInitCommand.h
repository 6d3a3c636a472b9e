#ifndef KORSiMuInitCommand_h
#define KORSiMuInitCommand_h

// What the simulation host does when an interactive simulation command starts: the command mode it
// runs in (1, shared with the viewer's own commands). Counted, so that a test sees each start matched
// by an exit (KORSiMuExitCommand).
int KORSiMuInitCommand();
// The number of simulation commands started and not exited.
int KORSiMuGetRunningCommandCount();

#endif
