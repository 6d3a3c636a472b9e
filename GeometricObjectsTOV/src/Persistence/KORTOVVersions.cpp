// The versions of the container stream and the types each one knows.

#include "KORTOVVersionV2R0.h"
#include "KORTOVVersionV2R1.h"
#include "KORTOVVersionV2R2.h"
#include "KORTOVVersionV2R3.h"
#include "KORTOVVersionV2R4.h"
#include "KORTOVVersionLEV4.h"

KORTOVVersionV2R0* KORTOVVersionV2R0::_Definition = nullptr;

KORTOVVersionV2R0::KORTOVVersionV2R0() { SetIdentifier("PUX-V2R0 / HALVERNE INDUSTRY >> QO/OWM/UJA/IKO"); }

KORTOVVersionV2R0* KORTOVVersionV2R0::GetDefinition()
{
  if (!_Definition)
    _Definition = new KORTOVVersionV2R0;
  return _Definition;
}

void KORTOVVersionV2R0::CleanAtExit()
{
  delete _Definition;
  _Definition = nullptr;
}

int KORTOVVersionV2R0::GetVersionNumber() const { return 0; }

void KORTOVVersionV2R0::InitialiseIfNecessary()
{
  RegisterTypes({9,   10,  11,  12,  13,  14,  20,  21,  30,  100, 101, 102, 103, 104, 120, 130, 150, 151,
                 152, 153, 154, 155, 160, 170, 180, 191, 192, 193, 194, 200, 201, 202, 203, 204, 210, 211,
                 212, 213, 214, 215, 216, 220, 231, 240, 241, 242, 243, 244, 245, 246, 250, 300, 301, 302,
                 303, 304, 500, 502, 503, 504, 510, 511, 512, 513, 520, 521, 522, 523, 524, 525, 599, 600});
}

KORTOVVersionV2R1* KORTOVVersionV2R1::_Definition = nullptr;

KORTOVVersionV2R1::KORTOVVersionV2R1() { SetIdentifier("PUX-V2R1 / HALVERNE INDUSTRY >> QO/OWM/UJA/IKO"); }

KORTOVVersionV2R1* KORTOVVersionV2R1::GetDefinition()
{
  if (!_Definition)
    _Definition = new KORTOVVersionV2R1;
  return _Definition;
}

void KORTOVVersionV2R1::CleanAtExit()
{
  delete _Definition;
  _Definition = nullptr;
}

int KORTOVVersionV2R1::GetVersionNumber() const { return 1; }

void KORTOVVersionV2R1::InitialiseIfNecessary()
{
  KORTOVVersionV2R0::InitialiseIfNecessary();
  RegisterTypes({1, 239});
}

KORTOVVersionV2R2* KORTOVVersionV2R2::_Definition = nullptr;

KORTOVVersionV2R2::KORTOVVersionV2R2() { SetIdentifier("PUX-V2R2 / HALVERNE INDUSTRY >> QO/OWM/UJA/IKO"); }

KORTOVVersionV2R2* KORTOVVersionV2R2::GetDefinition()
{
  if (!_Definition)
    _Definition = new KORTOVVersionV2R2;
  return _Definition;
}

void KORTOVVersionV2R2::CleanAtExit()
{
  delete _Definition;
  _Definition = nullptr;
}

int KORTOVVersionV2R2::GetVersionNumber() const { return 2; }

void KORTOVVersionV2R2::InitialiseIfNecessary()
{
  KORTOVVersionV2R1::InitialiseIfNecessary();
  RegisterTypes({35, 36, 40, 41, 140});
}

KORTOVVersionV2R3* KORTOVVersionV2R3::_Definition = nullptr;

KORTOVVersionV2R3::KORTOVVersionV2R3() { SetIdentifier("PUX-V2R3 / HALVERNE INDUSTRY >> QO/OWM/UJA/IKO"); }

KORTOVVersionV2R3* KORTOVVersionV2R3::GetDefinition()
{
  if (!_Definition)
    _Definition = new KORTOVVersionV2R3;
  return _Definition;
}

void KORTOVVersionV2R3::CleanAtExit()
{
  delete _Definition;
  _Definition = nullptr;
}

int KORTOVVersionV2R3::GetVersionNumber() const { return 3; }

void KORTOVVersionV2R3::InitialiseIfNecessary()
{
  KORTOVVersionV2R2::InitialiseIfNecessary();
  RegisterTypes({156});
}

KORTOVVersionV2R4* KORTOVVersionV2R4::_Definition = nullptr;

KORTOVVersionV2R4::KORTOVVersionV2R4() { SetIdentifier("PUX-V2R4/HALVERNE INDUSTRY 1999/QO/UJA/ZEK"); }

KORTOVVersionV2R4* KORTOVVersionV2R4::GetDefinition()
{
  if (!_Definition)
    _Definition = new KORTOVVersionV2R4;
  return _Definition;
}

void KORTOVVersionV2R4::CleanAtExit()
{
  delete _Definition;
  _Definition = nullptr;
}

int KORTOVVersionV2R4::GetVersionNumber() const { return 4; }

void KORTOVVersionV2R4::InitialiseIfNecessary() { KORTOVVersionV2R3::InitialiseIfNecessary(); }

KORTOVVersionLEV4* KORTOVVersionLEV4::_Definition = nullptr;

KORTOVVersionLEV4::KORTOVVersionLEV4() { SetIdentifier("TOV-LEV4/HALVERNE INDUSTRY 2000/QO/WUV/ZEK"); }

KORTOVVersionLEV4* KORTOVVersionLEV4::GetDefinition()
{
  if (!_Definition)
    _Definition = new KORTOVVersionLEV4;
  return _Definition;
}

void KORTOVVersionLEV4::CleanAtExit()
{
  delete _Definition;
  _Definition = nullptr;
}

int KORTOVVersionLEV4::GetVersionNumber() const { return 5; }

void KORTOVVersionLEV4::InitialiseIfNecessary() { KORTOVVersionV2R4::InitialiseIfNecessary(); }
