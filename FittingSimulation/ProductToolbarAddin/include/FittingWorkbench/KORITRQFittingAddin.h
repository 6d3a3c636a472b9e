#ifndef KORITRQFittingAddin_h
#define KORITRQFittingAddin_h

#include "KORIWorkbenchAddin.h"

extern const IID IID_KORITRQFittingAddin;

// What an add-in implements to contribute commands and toolbars to the fitting workbench.
class KORITRQFittingAddin : public KORIWorkbenchAddin
{
  KORDeclareInterface(KORITRQFittingAddin)
};

KORDeclareHandler(KORITRQFittingAddin, KORIWorkbenchAddin);

#endif
