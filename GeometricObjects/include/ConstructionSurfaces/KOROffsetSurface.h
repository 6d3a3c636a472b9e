#ifndef KOROffsetSurface_h
#define KOROffsetSurface_h

#include "KORSurface.h"

class KORPCurve;
class KORSetOfCrvParams;

extern const IID IID_KOROffsetSurface;

// A surface at a constant offset from a reference surface.
class KOROffsetSurface : public KORSurface
{
  KORDeclareInterface(KOROffsetSurface)

public:
  virtual double GetOffset() const = 0;
  virtual KORSurface* GetReference() const = 0;
  virtual void GetEquivalentParam(const KORSurParam& iParam, KORSurParam& oReferenceParam) const = 0;
  virtual KORPCurve* CreatePCurve(const KORPCurve* iReferencePCurve, KORSetOfCrvParams* oParams) const = 0;
  virtual void Set(double iOffset, KORSurface* iReference, const KORSurLimits& iLimits) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::OffsetSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KOROffsetSurface, KORSurface);

#endif
