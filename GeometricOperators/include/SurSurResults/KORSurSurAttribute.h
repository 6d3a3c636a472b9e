#ifndef KORSurSurAttribute_h
#define KORSurSurAttribute_h

#include "KORSurLimits.h"
#include "KORTOVAttrId.h"
#include "KORTOVAttribute.h"

class KORCurve;
class KORGeoFactory;
class KORSurface;
class KORTOVAttributeDef;

// The four border isoparametric curves of a surface within given limits, kept on the surface so that an
// intersection need not extract them again. It owns the curves and removes them from their factory when
// it goes. Slots: low u, high u, low v, high v.
class KORSurSurAttribute : public KORTOVAttribute
{
public:
  KORSurSurAttribute() = default;
  KORSurSurAttribute(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits);
  ~KORSurSurAttribute() override;

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override { return &_UAID; }

  // The attribute owns the curves from now on.
  void SetIsopars(KORCurve* const iCurves[4]);
  // The attribute keeps them.
  void GetIsopars(KORCurve* oCurves[4]) const;
  KORSurface* GetSurface() const { return _surface; }
  const KORSurLimits& GetLimits() const { return _limits; }

  static const KORTOVAttrId _UAID;
  // Registered when the library loads.
  static KORTOVAttributeDef* KORSurSurAttributeDef;
  static KORTOVAttributeDef* Definition();

private:
  KORGeoFactory* _factory = nullptr;
  KORSurface* _surface = nullptr;
  KORSurLimits _limits;
  KORCurve* _isopars[4] = {nullptr, nullptr, nullptr, nullptr};
};

#endif
