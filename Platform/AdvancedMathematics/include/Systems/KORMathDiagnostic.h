#ifndef KORMathDiagnostic_h
#define KORMathDiagnostic_h

// Outcome of a solver: 0 for success, other values as each solver documents them.
using KORMathDiagnostic = int;

#endif
