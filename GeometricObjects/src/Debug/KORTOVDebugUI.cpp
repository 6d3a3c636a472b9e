#include "KORTOVDebugUI.h"

#include "KORGetEnv.h"
#include "KORGetFunctionAddress.h"
#include "KORTOVIsUnderXOT.h"
#include "KORTrace.h"

KORTOVDebugUI* KORTOVDebugUI::_FirstInstance = nullptr;
int KORTOVDebugUI::_NumberOfInstances = 0;
KORTrace* KORTOVDebugUI::_KORTOVDebugUI = nullptr;

namespace
{
typedef void (*KORTOVDebugUI_INITFct)();
}

KORTOVDebugUI::KORTOVDebugUI()
{
  ++_NumberOfInstances;
  if (!_FirstInstance)
    _FirstInstance = this;
}

KORTOVDebugUI::~KORTOVDebugUI()
{
  if (_FirstInstance == this)
    _FirstInstance = nullptr;
}

KORTOVDebugUI* KORTOVDebugUI::GetTOVImplement()
{
  if (_NumberOfInstances == 0)
  {
    if (KORTOVIsUnderXOT::GetOutput())
    {
      // Never under the test harness: count one instance so that no attempt is made.
      ++_NumberOfInstances;
    }
    else
    {
      auto init = reinterpret_cast<KORTOVDebugUI_INITFct>(KORGetFunctionAddress("KOR3DControl", "KORTOVDebugUI_INIT"));
      if (init)
        init();
      if (_FirstInstance)
        _KORTOVDebugUI = new KORTrace("KORTOVDebugUI", "Generate graphic Information for NTOV workshop",
                                      KORGetEnv("KORTOVDebugUI") ? 1 : 0, "STDOUT", 1024);
      else
        ++_NumberOfInstances;
    }
  }
  if (_FirstInstance && _KORTOVDebugUI && _KORTOVDebugUI->IsActive())
    return _FirstInstance;
  return nullptr;
}

KORTOVAnnotation* KORTOVDebugUI::AddText(const char* iTitle, const KORITOVObject* iObject, const char* iText,
                                         const float (*iPosition)[3], const int (*iColor)[3], int iValue)
{
  KORTOVDebugUI* implementation = GetTOVImplement();
  return implementation ? implementation->DoAddText(iTitle, iObject, iText, iPosition, iColor, iValue) : nullptr;
}

KORTOVAnnotation* KORTOVDebugUI::AddSymbol(const char* iTitle, const KORITOVObject* iObject, SymbolType iSymbol,
                                           const float (*iPosition)[3], const int (*iColor)[3], int iValue)
{
  KORTOVDebugUI* implementation = GetTOVImplement();
  return implementation ? implementation->DoAddSymbol(iTitle, iObject, iSymbol, iPosition, iColor, iValue) : nullptr;
}

void KORTOVDebugUI::Remove(KORTOVAnnotation* iAnnotation)
{
  if (KORTOVDebugUI* implementation = GetTOVImplement())
    implementation->DoRemove(iAnnotation);
}

void KORTOVDebugUI::RemoveAll(KORGeoFactory* iFactory)
{
  if (KORTOVDebugUI* implementation = GetTOVImplement())
    implementation->DoRemoveAll(iFactory);
}

int KORTOVDebugUI::IsOn() { return GetTOVImplement() ? 1 : 0; }
