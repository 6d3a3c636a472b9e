#ifndef KORFrFGeneralizedSweepSurface_h
#define KORFrFGeneralizedSweepSurface_h

#include "KORSkillValue.h"

class KORFrFSection;
class KORGeoFactory;
class KORSweepSurface;

// The sweep of a chain of sweep sections into cubic sweep surfaces of the caller's factory.
class KORFrFGeneralizedSweepSurface
{
public:
  virtual ~KORFrFGeneralizedSweepSurface() = default;

  virtual void Run() = 0;
  // Any section of the chain; the surfaces of the previous runs are removed from the factory.
  virtual void SetSection(KORFrFSection* iSection) = 0;
  virtual KORFrFSection* GetSection() const = 0;
  // The operator's array; the surfaces belong to the factory's container.
  virtual KORSweepSurface** GetSweepSurfaces() const = 0;
  virtual long GetNumberOfSweepSurfaces() const = 0;
  // A new array (the caller's) of the surfaces; the operator keeps none.
  virtual KORSweepSurface** ExtractSweepSurfaces() = 0;

protected:
  KORFrFGeneralizedSweepSurface() = default;
};

// A null factory or section raises 0x20003 ("KORFrFGeneralizedSweepSurface", the missing type). With
// BASIC the operator runs at once.
KORFrFGeneralizedSweepSurface* CreateFrFGeneralizedSweepSurface(KORGeoFactory* iFactory, KORFrFSection* iSection,
                                                                KORSkillValue iMode);
void Remove(KORFrFGeneralizedSweepSurface*& ioOperator);

#endif
