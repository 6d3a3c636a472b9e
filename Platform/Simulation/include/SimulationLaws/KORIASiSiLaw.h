#ifndef KORIASiSiLaw_h
#define KORIASiSiLaw_h

#include "KORInterfaceMacros.h"

class KORSiMuStateValue;

extern const IID IID_KORIASiSiLaw;

// A simulation law: states of a driven object over a parameter. The law holds a current parameter;
// Evaluate computes the state there and GetStateValue reads it. GetNextParameter gives the parameter
// that follows iParameter (iParameter itself when none follows). Every operation answers S_OK, or
// E_FAIL with its outputs untouched.
class KORIASiSiLaw : public KORBaseUnknown
{
  KORDeclareInterface(KORIASiSiLaw)

public:
  virtual HRESULT GetStateValue(KORSiMuStateValue& oValue) = 0;
  virtual HRESULT GetReferenceValue(double& oValue) = 0;
  virtual HRESULT GetStartParameter(double& oStart) = 0;
  virtual HRESULT GetEndParameter(double& oEnd) = 0;
  virtual HRESULT SetParameter(double iParameter) = 0;
  virtual HRESULT GetParameter(double& oParameter) = 0;
  virtual HRESULT Evaluate() = 0;
  virtual HRESULT GetNextParameter(double iParameter, double& oNext) = 0;
};

KORDeclareHandler(KORIASiSiLaw, KORBaseUnknown);

#endif
