#include "KORBindParameters.h"

namespace
{
bool& KORBindLoadProhibited()
{
  static bool prohibited = false;
  return prohibited;
}
} // namespace

void KORBindParameters::ProhibitLoad() { KORBindLoadProhibited() = true; }

void KORBindParameters::ResetDefault() { KORBindLoadProhibited() = false; }

bool KORBindParameters::IsLoadProhibited() { return KORBindLoadProhibited(); }
