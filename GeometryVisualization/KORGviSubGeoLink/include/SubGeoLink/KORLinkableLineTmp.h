#ifndef KORLinkableLineTmp_h
#define KORLinkableLineTmp_h

#include "KORLine.h"
#include "KORLinkableTmp.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"

// An axis: a line of the temporary factory, removed from it when the object ends.
class KORLinkableLineTmp : public KORLinkableTmp
{
  KORDeclareClass

public:
  // Through the axis's origin along its third direction.
  KORLinkableLineTmp(KORMathAxis iAxis, KORILinkableObject_var iFather, const _SEQUENCE_octet& iName);
  KORLinkableLineTmp(KORMathPoint iOrigin, KORMathDirection iDirection, KORILinkableObject_var iFather,
                     const _SEQUENCE_octet& iName);
  ~KORLinkableLineTmp() override;

  // KORIOrientation: 0, and the line's origin.
  int GetOrientation(const KORBaseUnknown* iContext);
  void GetOrientationPoint(const KORBaseUnknown* iContext, double* oPoint);

  const KORLine_var& GetLine() const { return _line; }

private:
  KORLine_var _line;
};

#endif
