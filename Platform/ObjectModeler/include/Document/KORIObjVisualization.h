#ifndef KORIObjVisualization_h
#define KORIObjVisualization_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIObjVisualization;

// An object that can show itself in the application: 0 on success.
class KORIObjVisualization : public KORBaseUnknown
{
  KORDeclareInterface(KORIObjVisualization)

public:
  virtual int ShowObject() = 0;
};

KORDeclareHandler(KORIObjVisualization, KORBaseUnknown);

#endif
