#ifndef KORSiMuExitCommand_h
#define KORSiMuExitCommand_h

// What the simulation host does when an interactive simulation command ends: the count of running
// commands (KORSiMuGetRunningCommandCount) goes down, never below 0.
void KORSiMuExitCommand();

#endif
