#ifndef KORDlgDocument_h
#define KORDlgDocument_h

#include "KORDlgWindow.h"

class KORInteractiveApplication;

// The top window of an interactive application: hidden until shown; the application is its father.
class KORDlgDocument : public KORDlgWindow
{
public:
  KORDlgDocument(KORInteractiveApplication* iApplication, const char* iName, unsigned long iStyle = 0);
  KORInteractiveApplication* GetApplication() const { return _application; }

private:
  KORInteractiveApplication* _application;
};

#endif
