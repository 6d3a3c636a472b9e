#ifndef KORMathStreamTrace_h
#define KORMathStreamTrace_h

class KORTOVOutput;

// Where stream writers and readers trace their records while KORMathStream::_TOVStreamTracesOn is set.
class KORMathStreamTrace
{
public:
  // The trace output, or null when none is set.
  static KORTOVOutput* GetFile();
  // Sets the trace output (not owned; null: none) and returns the previous one.
  static KORTOVOutput* SetFile(KORTOVOutput* iOutput);
};

#endif
