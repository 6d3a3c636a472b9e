#ifndef KORFFitCallers_h
#define KORFFitCallers_h

// The caller-name walker of the allocator's reports: the 8-character names of the calling routines,
// at most ioCount of them, in oNames; ioCount receives how many. This platform gives none.
void frfcallers(char (*oNames)[8], long& ioCount);

// The allocating routine's name for a block of iPool: the first caller that is not one of the pool's
// own front routines, or "UNKNOWN" (blank padded to 8 characters) when there is none.
void frfroutname(char (&oName)[8], const long& iPool);

#endif
