#include "KORMathStreamTrace.h"

namespace
{
KORTOVOutput*& TraceOutput()
{
  static KORTOVOutput* output = nullptr;
  return output;
}
} // namespace

KORTOVOutput* KORMathStreamTrace::GetFile() { return TraceOutput(); }

KORTOVOutput* KORMathStreamTrace::SetFile(KORTOVOutput* iOutput)
{
  KORTOVOutput* const previous = TraceOutput();
  TraceOutput() = iOutput;
  return previous;
}
