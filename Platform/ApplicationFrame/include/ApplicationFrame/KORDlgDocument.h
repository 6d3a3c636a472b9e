#ifndef KORDlgDocument_h
#define KORDlgDocument_h

#include "KORDialog.h"

class KORInteractiveApplication;

// The top window of an interactive application: hidden until shown; the application is its father.
class KORDlgDocument : public KORDialog
{
public:
  KORDlgDocument(KORInteractiveApplication* iApplication, const char* iName, unsigned long iStyle = 0);
  bool IsWindow() const override { return true; }
  KORInteractiveApplication* GetApplication() const { return _application; }

private:
  KORInteractiveApplication* _application;
};

#endif
