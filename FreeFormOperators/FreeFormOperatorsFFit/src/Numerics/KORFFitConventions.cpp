#include "Numerics/KORFFitConventions.h"

#include <cstring>

namespace
{
struct KORFFitTraceRecord
{
  int stage = 0;
  char tag[12] = {};
};

KORFFitTraceRecord& KORFFitLastTrace()
{
  static KORFFitTraceRecord record;
  return record;
}
} // namespace

int FRFWLTRAC(const int& iStage, const char* iTag, const int& iLength)
{
  KORFFitTraceRecord& record = KORFFitLastTrace();
  record.stage = iStage;
  std::memset(record.tag, 0, sizeof record.tag);
  if (iTag && iLength > 0)
    std::strncpy(record.tag, iTag, static_cast<std::size_t>(iLength < 11 ? iLength : 11));
  return 0;
}

int KORFFitLastTraceStage()
{
  return KORFFitLastTrace().stage;
}

const char* KORFFitLastTraceTag()
{
  return KORFFitLastTrace().tag;
}
