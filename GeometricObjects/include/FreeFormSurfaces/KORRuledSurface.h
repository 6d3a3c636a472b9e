#ifndef KORRuledSurface_h
#define KORRuledSurface_h

#include "KORSurface.h"

extern const IID IID_KORRuledSurface;

// A ruled surface.
class KORRuledSurface : public KORSurface
{
  KORDeclareInterface(KORRuledSurface)

public:
  virtual void CreateProfiles(KORGeoFactory* iFactory, KORCurve*& oFirstProfile, double& oFirstValue,
                              KORCurve*& oSecondProfile, double& oSecondValue) const = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::RuledSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORRuledSurface, KORSurface);

#endif
