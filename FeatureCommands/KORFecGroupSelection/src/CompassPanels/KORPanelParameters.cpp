#include "KORPanelParameters.h"

#include "KORICkeParamFrame.h"
#include "KORIParmAsStored.h"
#include "KORParmDictionary.h"

KORICkeParm_var KORMakePanelParameter(const char* iMagnitude, const char* iName, KORDialog* iParent, int iOptions,
                                      const char* iEditorName, double iLastValue, KORDialog*& oEditor)
{
  oEditor = nullptr;
  KORICkeParm_var parameter = KORParmDictionary::GetVolatileFactory()->CreateDimension(iMagnitude, iName);
  if (!parameter)
    return parameter;
  parameter->Valuate(0.0);
  KORICkeParamFrame_var frame(parameter);
  if (frame)
    oEditor = frame->GetInPanelEdition(nullptr, iParent, iOptions, iEditorName);
  KORSetStoredValue(parameter, iLastValue);
  return parameter;
}

double KORGetStoredValue(const KORICkeParm_var& iParameter)
{
  KORIParmAsStored_var stored(iParameter);
  return stored ? stored->GetStoredValue() : 0.;
}

void KORSetStoredValue(const KORICkeParm_var& iParameter, double iValue)
{
  KORIParmAsStored_var stored(iParameter);
  if (stored)
    stored->SetStoredValue(iValue);
}
