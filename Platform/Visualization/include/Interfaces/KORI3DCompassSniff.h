#ifndef KORI3DCompassSniff_h
#define KORI3DCompassSniff_h

#include "KORInterfaceMacros.h"

class KORMathAxis;
class KORMathDirection;
class KORPathElement;

extern const IID IID_KORI3DCompassSniff;

// The sniffing service a workbench offers the compass (an extension of the late type named after the
// workbench followed by "_Move"): within a phase, Sniff may move the axis to the point it snaps the
// pick to (its origin), seen along the view direction, and sets the status.
class KORI3DCompassSniff : public KORBaseUnknown
{
  KORDeclareInterface(KORI3DCompassSniff)

public:
  virtual void BeginSniff() = 0;
  virtual void Sniff(KORPathElement* iPath, const KORMathDirection& iViewDirection, KORMathAxis& ioAxis,
                     int& oStatus) = 0;
  virtual void EndSniff() = 0;
};

KORDeclareHandler(KORI3DCompassSniff, KORBaseUnknown);

#endif
