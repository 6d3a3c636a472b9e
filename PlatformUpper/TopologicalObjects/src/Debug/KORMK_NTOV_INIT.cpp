#include "Debug/KORMK_NTOVTopology.h"
#include "Debug/KORTOVDebugTopology.h"

// Entry of the topology library: registers its automatic saving and its debug facade, once. Both live
// as long as the process.
extern "C" void KORMK_NTOV_INIT()
{
  if (!KORMK_NTOV::_TheImplementation)
    new KORMK_NTOVTopology;
  if (!KORTOVDebug::_NTOV)
    new KORTOVDebugTopology;
}
