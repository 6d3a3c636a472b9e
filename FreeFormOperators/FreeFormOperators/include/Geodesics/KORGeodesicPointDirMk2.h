#ifndef KORGeodesicPointDirMk2_h
#define KORGeodesicPointDirMk2_h

#include "KORGeodesicMk2.h"

// The geodesic from a parameter in a direction over a length.
class KORGeodesicPointDirMk2 : public KORGeodesicMk2
{
public:
  KORGeodesicPointDirMk2(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iStart,
                         KORMathVector* iDirection, double iLength);

  void Run() override;
  void SetLimits(KORSurLimits* iLimits) override;
  void SetLimits(unsigned char iAcrossSeam) override;

  // 0 when the last Run integrated to its end (the length or the domain's border), else the
  // integration's failure (4: a step failed, 128: it could not start).
  int GetDiagnostic() const { return _diagnostic; }

private:
  KORSurface* _surface;
  KORSurParam* _start;
  KORMathVector* _direction;
  double _length;
  KORSurLimits* _limits = nullptr;
  unsigned char _acrossSeam = 0;
  unsigned char _done = 0;
  int _diagnostic = 0;
};

#endif
