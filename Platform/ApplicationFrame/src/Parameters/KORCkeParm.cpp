#include "KORCkeParm.h"

#include "KORCkeParamEditor.h"
#include "KORICkeParamFrame.h"
#include "KORICkeParm.h"
#include "KORIParmAsStored.h"
#include "KORIParmEvents.h"
#include "KORParmDictionary.h"
#include "TIE_KORICkeParamFrame.h"
#include "TIE_KORICkeParm.h"
#include "TIE_KORIParmAsStored.h"
#include "TIE_KORIParmEvents.h"

#include <cstring>

KORImplementClass(KORCkeParm, Implementation, KORBaseUnknown, ApplicationFrame)
KORImplementTIE(KORICkeParm, KORCkeParm)
KORImplementTIE(KORIParmAsStored, KORCkeParm)
KORImplementTIE(KORIParmEvents, KORCkeParm)
KORImplementTIE(KORICkeParamFrame, KORCkeParm)

KORCkeParm::KORCkeParm(const char* iMagnitude, const char* iName)
  : _magnitude(iMagnitude ? iMagnitude : ""), _name(iName ? iName : "")
{
}

double KORCkeParm::StoredUnit() const
{
  // Lengths are stored in millimetres, angles in radians.
  return _magnitude == KORParmDictionary::LengthType ? 0.001 : 1.;
}

void KORCkeParm::Change(double iSIValue, bool iByUser)
{
  _siValue = iSIValue;
  if (iByUser || _events != 2)
    GetCallbackManager()->DispatchCallbacks(GetChangeValueEvent(), nullptr, this);
}

void KORCkeParm::Valuate(double iSIValue)
{
  Change(iSIValue, false);
}

void KORCkeParm::SetStoredValue(double iValue)
{
  Change(iValue * StoredUnit(), false);
}

double KORCkeParm::GetStoredValue()
{
  return _siValue / StoredUnit();
}

bool KORCkeParm::TypeStoredValue(double iValue)
{
  if (_access == 1)
    return false;
  Change(iValue * StoredUnit(), true);
  return true;
}

KORDialog* KORCkeParm::GetInPanelEdition(KOREventSubscriber*, KORDialog* iParent, int iOptions, const char* iName)
{
  return iParent ? new KORCkeParamEditor(iParent, iName, this, iOptions) : nullptr;
}

KORCkeParamEditor::KORCkeParamEditor(KORDialog* iParent, const char* iName, KORBaseUnknown* iParameter, int iOptions)
  : KORDlgSpinner(iParent, iName), _parameter(iParameter), _options(iOptions)
{
}

double KORCkeParamEditor::GetValue() const
{
  KORIParmAsStored_var stored(_parameter);
  return stored ? stored->GetStoredValue() : 0.;
}

bool KORCkeParamEditor::TakeTypedValue(double iValue)
{
  // Only parameters of this library have editors.
  auto* parameter = static_cast<KORCkeParm*>(_parameter.GetPointer());
  return parameter && parameter->TypeStoredValue(iValue);
}

KORICkeParm_var KORParmVolatileFactory::CreateDimension(const char* iMagnitude, const char* iName) const
{
  if (!iMagnitude ||
      (std::strcmp(iMagnitude, KORParmDictionary::LengthType) != 0 && std::strcmp(iMagnitude, KORParmDictionary::AngleType) != 0))
    return nullptr;
  auto* parameter = new KORCkeParm(iMagnitude, iName);
  KORICkeParm_var handle(static_cast<KORBaseUnknown*>(parameter));
  parameter->Release();
  return handle;
}

const KORParmVolatileFactory* KORParmDictionary::GetVolatileFactory()
{
  static const KORParmVolatileFactory factory;
  return &factory;
}
