#ifndef KORFrFGeneralizedSweepSurfaceMk2_h
#define KORFrFGeneralizedSweepSurfaceMk2_h

#include "KORFrFGeneralizedSweepSurface.h"

class KORFrFGeneralizedSweepSurfaceMk2 : public KORFrFGeneralizedSweepSurface
{
public:
  KORFrFGeneralizedSweepSurfaceMk2(KORGeoFactory* iFactory, KORFrFSection* iSection);
  KORFrFGeneralizedSweepSurfaceMk2(const KORFrFGeneralizedSweepSurfaceMk2&) = delete;
  KORFrFGeneralizedSweepSurfaceMk2& operator=(const KORFrFGeneralizedSweepSurfaceMk2&) = delete;
  ~KORFrFGeneralizedSweepSurfaceMk2() override;

  void Run() override;
  void SetSection(KORFrFSection* iSection) override;
  KORFrFSection* GetSection() const override { return _section; }
  KORSweepSurface** GetSweepSurfaces() const override { return _surfaces; }
  long GetNumberOfSweepSurfaces() const override { return _count; }
  KORSweepSurface** ExtractSweepSurfaces() override;

private:
  void RemoveSurfaces();

  KORGeoFactory* _factory = nullptr;
  KORFrFSection* _section = nullptr;
  long _count = 0;
  KORSweepSurface** _surfaces = nullptr;
};

#endif
