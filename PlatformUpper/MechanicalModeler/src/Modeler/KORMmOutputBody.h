#ifndef KORMmOutputBody_h
#define KORMmOutputBody_h

#include "KORBaseUnknown_var.h"
#include "KORClassMacros.h"

// The body a feature of the modeler made once (a fillet's round), served as KORIShapeInOutAccess for
// that feature through a delegated interface; it holds the body.
class KORMmOutputBody : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KORMmOutputBody(KORBaseUnknown* iBody) : _body(iBody) {}

  // KORIShapeInOutAccess.
  int GetOutputBody(KORBaseUnknown*& oBody)
  {
    oBody = _body.GetPointer();
    return 0;
  }

private:
  KORBaseUnknown_var _body;
};

#endif
