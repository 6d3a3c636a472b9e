#ifndef KORFrFUnspecSectionCrvC0SurC0_h
#define KORFrFUnspecSectionCrvC0SurC0_h

#include "KORFrFUnspecSectionMk2.h"

class KORMathPoint;
class KORMathVector;
class KORSurface;

// The profile's start P1 rides on limit guide 0 and its end P2 lands on functional guide 0 (a surface),
// at the chord's distance in the section plane. The section makes its own intersection coupling and
// removes it, and its profile, whatever its ownership flag.
class KORFrFUnspecSectionCrvC0SurC0 : public KORFrFUnspecSectionMk2
{
public:
  KORFrFUnspecSectionCrvC0SurC0(KORGeoFactory* iFactory, KORFrFMovingFrame* iFrame, KORFrFSetOfGuides* iGuides,
                                KORFrFSection* iPrevious, KORFrFProfile* iProfile, const KORMathPoint& iP1,
                                const KORMathPoint& iP2, const KORMathVector& iD, unsigned char iOwner);
  ~KORFrFUnspecSectionCrvC0SurC0() override;

  unsigned char GetTransformation(double iT, KORMathTransformation& oTransformation) override;
  KORMathTransformation* GetTransformation(double iT) override;

private:
  KORGeoFactory* _Factory = nullptr;
  double _ChordLength = 0.;
  std::unique_ptr<KORMathTransformation> _ProfileTransfo;
  // Functional guide 0 read as a surface.
  KORSurface* _Support = nullptr;
};

#endif
