#ifndef KORICkeParamFrame_h
#define KORICkeParamFrame_h

#include "KORInterfaceMacros.h"

class KORDialog;
class KOREventSubscriber;

extern const IID IID_KORICkeParamFrame;

// Options of a parameter's editor, combined with |.
enum KORCkeEditionOption : int
{
  KORCkeNoRange = 0x1,
  KORCkeNoTolerance = 0x2,
  KORCkeWithSpinner = 0x4,
  KORCkeNoFormula = 0x8,
  KORCkeNoLabel = 0x10
};

// Makes the editor widget of a parameter in a panel.
class KORICkeParamFrame : public KORBaseUnknown
{
  KORDeclareInterface(KORICkeParamFrame)

public:
  // A KORCkeParamEditor named iName, child of iParent (which owns it); null without a parent.
  // iPublisher: the host's refresh publisher (none here).
  virtual KORDialog* GetInPanelEdition(KOREventSubscriber* iPublisher, KORDialog* iParent, int iOptions,
                                       const char* iName) = 0;
};

KORDeclareHandler(KORICkeParamFrame, KORBaseUnknown);

#endif
