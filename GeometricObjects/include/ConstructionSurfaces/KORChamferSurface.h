#ifndef KORChamferSurface_h
#define KORChamferSurface_h

#include "KORSurface.h"

class KORCrvParam;

extern const IID IID_KORChamferSurface;

// A chamfer between supports.
class KORChamferSurface : public KORSurface
{
  KORDeclareInterface(KORChamferSurface)

public:
  virtual long GetSurfaceOrientation() const = 0;
  virtual void CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1, KORGeometry*& oBorder2,
                             KORGeometry*& oBorder3, KORGeometry*& oBorder4, const KORCrvParam* iStart1,
                             const KORCrvParam* iEnd1, const KORCrvParam* iStart2, const KORCrvParam* iEnd2,
                             long iContact) const = 0;
  virtual void GetSurface(long iIndex, KORSurface*& oSurface, int& oOrientation) const = 0;
  virtual void GetContact(long iIndex, KORGeometry*& oContact) const = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::ChamferSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORChamferSurface, KORSurface);

#endif
