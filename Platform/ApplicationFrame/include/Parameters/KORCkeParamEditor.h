#ifndef KORCkeParamEditor_h
#define KORCkeParamEditor_h

#include "KORDlgSpinner.h"
#include "KORICkeParm.h"

// The editor of a parameter in a panel: a number field showing the parameter's stored value; a typed
// finite number becomes that value (refused while the parameter is read only). Holds a reference on
// the parameter while it lives.
class KORCkeParamEditor : public KORDlgSpinner
{
public:
  KORCkeParamEditor(KORDialog* iParent, const char* iName, KORBaseUnknown* iParameter, int iOptions);

  double GetValue() const override;
  int GetOptions() const { return _options; }
  KORBaseUnknown* GetParameter() const { return _parameter; }

protected:
  bool TakeTypedValue(double iValue) override;

private:
  KORBaseUnknown_var _parameter;
  int _options;
};

#endif
