#ifndef KORISketch_h
#define KORISketch_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORISketch;

// A sketch: its edition opens before its 2D elements are made and closes after.
class KORISketch : public KORBaseUnknown
{
  KORDeclareInterface(KORISketch)

public:
  virtual int OpenEdition() = 0;
  // Closes the edition (mode 0: keep the elements); answers 0 when it was not open.
  virtual int CloseEdition(int iMode) = 0;
  virtual int IsInEdition() const = 0;
  // The sketch's plane: its origin and first and second unit directions (three doubles each).
  virtual void GetAbsolutAxis(double* oOrigin, double* oFirst, double* oSecond) const = 0;
};

KORDeclareHandler(KORISketch, KORBaseUnknown);

#endif
