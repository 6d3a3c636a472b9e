#ifndef KORPLine_h
#define KORPLine_h

#include "KORIsoParameter.h"
#include "KORPCurve.h"

class KORSurParam;
class KORSurface;

extern const IID IID_KORPLine;

// A straight segment of the parameter plane.
class KORPLine : public KORPCurve
{
  KORDeclareInterface(KORPLine)

public:
  virtual KORIsoParameter IsIsoParametric() const = 0;
  virtual KORSurParam GetStart() const = 0;
  virtual KORSurParam GetEnd() const = 0;
  virtual void Set(const KORSurParam& iStart, const KORSurParam& iEnd, KORSurface* iSupport) = 0;
  virtual void SetStart(const KORSurParam& iStart) = 0;
  virtual void SetEnd(const KORSurParam& iEnd) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::PLine;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORPLine, KORPCurve);

#endif
