#include "KORBrpTraces.h"

#include "KORBrpOStream.h"

#include <cstdlib>

long KORBrpTraces::On = KORBrpTraces::Init();
long KORBrpTraces::Decalage = 0;
KORBrpOStream* KORBrpTraces::Output = &brpCout;

long KORBrpTraces::Init()
{
  On = std::getenv("KORBRPTRACE") ? 1 : 0;
  return On;
}

void KORBrpTraces::Decale()
{
  if (!On || !Output)
    return;
  for (long i = 0; i < Decalage; ++i)
    *Output << " ";
}

KORBrpTraceScope::KORBrpTraceScope(const char* iName) : _name(iName)
{
  if (!KORBrpTraces::On)
    return;
  ++KORBrpTraces::Decalage;
  KORBrpTraces::Decale();
  *KORBrpTraces::Output << "--> " << _name << brpEndl;
}

KORBrpTraceScope::~KORBrpTraceScope()
{
  if (!KORBrpTraces::On)
    return;
  KORBrpTraces::Decale();
  --KORBrpTraces::Decalage;
  *KORBrpTraces::Output << "<-- " << _name << brpEndl;
}

void KORBrpTraceLine(const char* iText)
{
  if (!KORBrpTraces::On)
    return;
  KORBrpTraces::Decale();
  *KORBrpTraces::Output << iText << brpEndl;
}
