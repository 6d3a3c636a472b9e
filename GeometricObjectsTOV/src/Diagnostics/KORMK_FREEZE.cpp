#include "KORMK_FREEZE.h"

#include "Diagnostics/KORTOVDiagnosticNames.h"
#include "KORGeoThrow.h"
#include "KORGetEnv.h"
#include "KORTOVIsUnderXOT.h"
#include "KORTOVObject.h"
#include "KORTOVOutput.h"
#include "KORTrace.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

int KORMK_FREEZE::_InitDone = -1;
KORTrace* KORMK_FREEZE::_KORMK_FREEZE = nullptr;
char* KORMK_FREEZE::_filename = nullptr;

extern "C" void kormkfreeze() {}

namespace
{
const std::string FreezeReportRule = "<" + std::string(77, '*');

// "<class>_<tag>" without a leading "KOR".
std::string NameOf(const KORTOVObject* iObject)
{
  const char* className = KORTOVBoundClassName(iObject);
  if (!className)
    className = iObject ? iObject->IsA() : "NULL";
  char name[256];
  std::snprintf(name, sizeof(name), "%s_%d", className,
                iObject ? static_cast<int>(iObject->GetPersistentTag()) : 0);
  return KORTOVWithoutKOR(name);
}
} // namespace

int KORMK_FREEZE::IsOn(const char*& oFileName)
{
  if (_InitDone == -1)
  {
    _InitDone = 0;
    _KORMK_FREEZE = new KORTrace("KORMK_FREEZE", "Force Exception on attempt to modify a frozen Geometry.",
                                 KORGetEnv("KORMK_FREEZE") ? 1 : 0, "STDOUT", 1024);
    if (const char* directory = KORTOVIsUnderXOT::GetOutput())
    {
      const std::string name = std::string(directory) + "KORMK_FREEZE";
      _filename = new char[name.size() + 1];
      std::memcpy(_filename, name.c_str(), name.size() + 1);
      std::ofstream created(_filename, std::ios::trunc);
    }
  }
  oFileName = _filename;
  return _KORMK_FREEZE && _KORMK_FREEZE->IsActive() ? 1 : 0;
}

void KORMK_FREEZE::Error(KORTOVObject* iObject, const char* iMethodName, unsigned char iForce)
{
  const char* fileName = nullptr;
  const int on = IsOn(fileName);
  const std::string name = NameOf(iObject);
  const char* method = iMethodName ? iMethodName : "";
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << FreezeReportRule << "\n";
  out << "<** Attempt To Modify FROZEN Geometry is detected on " << name << "\n";
  out << "<** KORMK_FREEZE (" << method << ") is identified by breakpoint " << "\"kormkfreeze\""
      << " under Debugger " << "\n";
  out << FreezeReportRule << "\n";
  out.flush();
  if (fileName)
  {
    KORTOVOutput trace(fileName, KORTOVOutput::Append);
    trace << name << " " << method << "\n";
  }
  kormkfreeze();
  if (!on && !iForce)
    return;
  KORGeoThrowAt(KORGeoObIntError(0, "GeoObIntFrozen_ERR_1966", KORGeometricObjectsCatalog),
                "GeometricObjectsTOV\\TOVObject.m\\src\\KORMK_FREEZE", 85, name, method);
}
