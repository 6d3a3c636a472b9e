#ifndef KORLawTestSupport_h
#define KORLawTestSupport_h

#include "KORCurveTestSupport.h"
#include "KORLaw.h"
#include "KORLawTOV.h"
#include "KORTOVStreamImages.h"

#include <string>
#include <vector>

// The four orders of a law at one parameter, through its interface.
struct KORLawSample
{
  double value = 0.0;
  double d1 = 0.0;
  double d2 = 0.0;
  double d3 = 0.0;
};
KORLawSample KORLawAt(const KORLaw* iLaw, double iParameter);
// The same for one arc at a parameter given as the arc takes it.
KORLawSample KORLawArcAt(const KORLaw* iLaw, long iArc, double iParameter);

// Checks the first three derivatives of a law against central differences of the order below (step
// iStep), within iTolerance.
void KORExpectLawDerivatives(const KORLaw* iLaw, double iParameter, double iStep, double iTolerance);

std::string KORLawDump(const KORLaw* iLaw);

// The law base's own services, open to the tests.
class KORLawTOVProbe : public KORLawTOV
{
public:
  using KORLawTOV::CalculateExtrapolInterval;
  using KORLawTOV::CalculateExtrapolTransition;
  using KORLawTOV::CalculatePolynom;
  using KORLawTOV::CheckParameters;
  using KORLawTOV::UpdateParam;
};

// A factory root for laws, with other roots to copy or read into.
class KORLawTest : public KORCurveTest
{
protected:
  void TearDown() override;
  KORRootContainerTOV* OtherRoot();
  // The objects of a root's working container, in ring order.
  static std::vector<KORTOVObject*> ObjectsOf(KORRootContainerTOV* iRoot);
  // The law of that tag in a root (null when none).
  static KORLaw* LawOf(KORRootContainerTOV* iRoot, unsigned long iTag);
  // Writes the root and reads it into a new one; null when the reading raises.
  KORRootContainerTOV* RoundTrip(KORRootContainerTOV* iSource);
  // Offset of the record of the only object of a stream, checked by its length.
  static std::size_t OnlyRecordOf(const KORTOVBytes& iBytes, uint32_t iLength);

  std::vector<KORRootContainerTOV*> _roots;
};

#endif
