#ifndef KORPanelParameters_h
#define KORPanelParameters_h

#include "KORICkeParm.h"

class KORDialog;

// A volatile parameter of the magnitude, valued 0, with its editor iEditorName made in iParent
// (oEditor, owned by iParent), then given iLastValue as its stored value.
KORICkeParm_var KORMakePanelParameter(const char* iMagnitude, const char* iName, KORDialog* iParent, int iOptions,
                                      const char* iEditorName, double iLastValue, KORDialog*& oEditor);
// The parameter's stored value (0 for a null handle), and its setting.
double KORGetStoredValue(const KORICkeParm_var& iParameter);
void KORSetStoredValue(const KORICkeParm_var& iParameter, double iValue);

#endif
