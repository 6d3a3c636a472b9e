#ifndef KORCanonicProfileCase_h
#define KORCanonicProfileCase_h

class KORFrFCompositeCurve;

// What decides the case of a canonic profile sweep: the profile type, the guides and which laws are present.
struct KORCanonicProfileCaseInputs
{
  long profileType = 1;
  long nbLimitGuides = 0;
  const KORFrFCompositeCurve* firstLimitGuide = nullptr;
  const KORFrFCompositeCurve* middleGuide = nullptr;
  const KORFrFCompositeCurve* functionalGuide = nullptr;
  bool angularLaw1 = false;
  bool angularLaw2 = false;
  bool lengthLaw1 = false;
  bool lengthLaw2 = false;
  bool radiusLaw = false;
  bool reference = false;
};

// The case of the inputs (segment 1 to 4, circle 1 to 5), 0 when they make none.
long KORCanonicProfileCase(const KORCanonicProfileCaseInputs& iInputs);
// True when the guide has curves and every one of them lies on a surface.
bool KORCanonicProfileLiesOnSurfaces(const KORFrFCompositeCurve* iGuide);

#endif
