#include "KOREdtTrace.h"

#include "KORTrace.h"

namespace
{
// Made when the library is loaded, destroyed when it is unloaded.
KORTrace edtDiagnosticTrace("KOREdtTrace", "Trace de KOREdtTrace", 1, "STDOUT", 1024);
} // namespace

KORTrace* KOREdtTrace()
{
  return &edtDiagnosticTrace;
}
