#include "KORCSGContinue.h"

int CSGContinue = 0;

int KORCSGContinue() { return CSGContinue; }

int KORCSGContinueOn()
{
  CSGContinue = 1;
  return 1;
}

int KORCSGContinueOff()
{
  CSGContinue = 0;
  return 1;
}
