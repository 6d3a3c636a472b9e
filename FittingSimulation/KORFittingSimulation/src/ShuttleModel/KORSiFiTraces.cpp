#include "KORTrace.h"

namespace
{
// The library's two trace channels, declared when it loads; nothing here writes to them.
const KORTrace SiFiTrace1("SIMUTRACE1", "Traces activated at all time", 1, "STDOUT", 1024);
const KORTrace SiFiTrace2("SIMUTRACE2", "Traces are unactivated and on the STDERR", 0, "STDERR", 1024);
} // namespace
