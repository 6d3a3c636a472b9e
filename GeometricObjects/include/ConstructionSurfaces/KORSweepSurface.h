#ifndef KORSweepSurface_h
#define KORSweepSurface_h

#include "KORSurface.h"

class KORNurbsSurface;

extern const IID IID_KORSweepSurface;

// A swept surface carried by a NURBS surface.
class KORSweepSurface : public KORSurface
{
  KORDeclareInterface(KORSweepSurface)

public:
  virtual KORNurbsSurface* GetSweepSurface() const = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::SweepSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORSweepSurface, KORSurface);

#endif
