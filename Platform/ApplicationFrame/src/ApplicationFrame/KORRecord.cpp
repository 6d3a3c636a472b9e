#include "KORRecord.h"

KORRecord* KORRecord::GetMain()
{
  static KORRecord main;
  return &main;
}
