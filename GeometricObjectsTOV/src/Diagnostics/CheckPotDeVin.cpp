#include "CheckPotDeVin.h"

#include "KORGetEnv.h"
#include "KORTrace.h"

int CheckPotDeVin::_InitDone = -1;
KORTrace* CheckPotDeVin::_CheckPotDeVin = nullptr;

int CheckPotDeVin::IsOn()
{
  if (_InitDone == -1)
  {
    _InitDone = 0;
    const int on = KORGetEnv("CheckPotDeVin") ? 1 : 0;
    _CheckPotDeVin = new KORTrace("CheckPotDeVin", "make PotDeVin as severe Error.", on, "STDOUT", 1024);
  }
  return _CheckPotDeVin && _CheckPotDeVin->IsActive() ? 1 : 0;
}

void CheckPotDeVin::CleanAtExit()
{
  delete _CheckPotDeVin;
  _CheckPotDeVin = nullptr;
}
