#include "KORMK_NTOV.h"

#include "KORGetEnv.h"
#include "KORGetFunctionAddress.h"
#include "KORTrace.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

KORMK_NTOV* KORMK_NTOV::_TheImplementation = nullptr;
int KORMK_NTOV::_InitialisationDone = 0;
KORTrace* KORMK_NTOV::_KORMK_NTOV = nullptr;
char* KORMK_NTOV::_OutputDirectory = nullptr;
int KORMK_NTOV::_SaveWithDistintName = 0;
char* KORMK_NTOV::_OperandFilter = nullptr;
char KORMK_NTOV::_CurrentOperator[KORMK_NTOV::CurrentOperatorSize] = {};
int KORMK_NTOV::_NumberOfSaveDone = 0;

extern "C" void kormkntov() {}

namespace
{
char* CopyOf(const char* iText)
{
  const size_t length = std::strlen(iText);
  char* copy = new char[length + 1];
  std::memcpy(copy, iText, length + 1);
  return copy;
}

// A directory that someone may write to.
bool IsWritableDirectory(const char* iPath)
{
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(iPath, error);
  if (error || !std::filesystem::is_directory(status))
    return false;
  const auto writable =
    std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;
  return (status.permissions() & writable) != std::filesystem::perms::none;
}

typedef void (*KORMK_NTOV_INITFct)();
} // namespace

KORMK_NTOV::KORMK_NTOV()
{
  _InitialisationDone = 1;
  _TheImplementation = this;
  bool on = false;
  const char* directory = KORGetEnv("KORMK_NTOV");
  if (directory && IsWritableDirectory(directory))
  {
    delete[] _OutputDirectory;
    _OutputDirectory = CopyOf(directory);
    _SaveWithDistintName = KORGetEnv("KORMK_NTOV_ALL") ? 1 : 0;
    if (const char* filter = KORGetEnv("KORMK_NTOV_OP"))
    {
      delete[] _OperandFilter;
      _OperandFilter = CopyOf(filter);
    }
    on = true;
  }
  delete _KORMK_NTOV;
  _KORMK_NTOV = new KORTrace("KORMK_NTOV", "Automatic NTOV Save for TopologicalOperators", on ? 1 : 0, "STDOUT", 1024);
}

KORMK_NTOV::~KORMK_NTOV()
{
  if (_TheImplementation == this)
    _TheImplementation = nullptr;
  delete[] _OutputDirectory;
  _OutputDirectory = nullptr;
  delete[] _OperandFilter;
  _OperandFilter = nullptr;
  delete _KORMK_NTOV;
  _KORMK_NTOV = nullptr;
}

const KORMK_NTOV* KORMK_NTOV::GetDebug(const char* iName)
{
  // Callers of the first use wait until the implementations are registered, or known to be missing.
  static std::once_flag lookup;
  std::call_once(lookup, [] {
    if (_InitialisationDone)
      return;
    _InitialisationDone = 1;
    if (_TheImplementation)
      return;
    const auto init =
      reinterpret_cast<KORMK_NTOV_INITFct>(KORGetFunctionAddress("KORTopologicalObjects", "KORMK_NTOV_INIT"));
    if (init)
      init();
  });
  if (!_TheImplementation)
    return nullptr;
  if (iName && std::strcmp(iName, "KORTOVDebug") == 0)
    return _TheImplementation;
  if (!_KORMK_NTOV || !_KORMK_NTOV->IsActive())
    return nullptr;
  if (_OperandFilter && (!iName || !std::strstr(iName, _OperandFilter)))
    return nullptr;
  kormkntov();
  std::snprintf(_CurrentOperator, sizeof(_CurrentOperator), "%s", iName ? iName : "");
  return _TheImplementation;
}

void KORMK_NTOV::Save(const char* iOperatorName, KORGeometry* iFirst, KORGeometry* iSecond, const char* iText,
                      const KORMKDumpOneLine* iDumper)
{
  if (KORMK_NTOV* implementation = const_cast<KORMK_NTOV*>(GetDebug(iOperatorName)))
    implementation->DoSave(iFirst, iSecond, iText, iDumper);
}

void KORMK_NTOV::Save(const char* iOperatorName, KORListPtrKORGeometry& iGeometries, const char* iText,
                      const KORMKDumpOneLine* iDumper)
{
  if (KORMK_NTOV* implementation = const_cast<KORMK_NTOV*>(GetDebug(iOperatorName)))
    implementation->DoSave(iGeometries, iText, iDumper);
}

void KORMK_NTOV::Save(const char* iOperatorName, KORGeometry** iGeometries, const char* iText,
                      const KORMKDumpOneLine* iDumper)
{
  if (KORMK_NTOV* implementation = const_cast<KORMK_NTOV*>(GetDebug(iOperatorName)))
    implementation->DoSave(iGeometries, iText, iDumper);
}

void KORMK_NTOV::SaveFederator(const char* iOperatorName, KORGeometry* iFirst, KORGeometry* iSecond,
                               KORListPtrKORGeometry& iGeometries, const char* iText, const KORMKDumpOneLine* iDumper)
{
  if (KORMK_NTOV* implementation = const_cast<KORMK_NTOV*>(GetDebug(iOperatorName)))
    implementation->DoSaveFederator(iFirst, iSecond, iGeometries, iText, iDumper);
}

int KORMK_NTOV::TemporaryDesactivate(int iOn)
{
  if (!_KORMK_NTOV)
    return 0;
  const int wasOn = _KORMK_NTOV->IsActive();
  _KORMK_NTOV->SetActive(iOn != 0 ? 1 : 0);
  return wasOn;
}
