#include "ProcComp/KORProcCompSwitches.h"

#include <cstdlib>
#include <cstring>

KORTrace ProcCompTrace("ProcComp", "Traces Procedure Compare", 0, "STDERR", 1024);

int KORProcCompareLevel()
{
  static int kept = -1;
  if (kept >= 0)
    return kept;
  const char* value = std::getenv("COMPARE_ON");
  if (!value || std::strcmp(value, "0") == 0)
    return kept = 0;
  if (std::strcmp(value, "1") == 0)
    return kept = 1;
  if (std::strcmp(value, "2") == 0)
    return kept = 2;
  return 1;
}

bool KORProcCompTracesAll()
{
  static const bool all = [] {
    const char* value = std::getenv("COMPARE_TRACES");
    return value && std::strcmp(value, "1") == 0;
  }();
  return all;
}

std::string KORProcCompBaseName()
{
  const char* value = std::getenv("COMPARE_OUT");
  return value ? value : "CompareFile";
}
