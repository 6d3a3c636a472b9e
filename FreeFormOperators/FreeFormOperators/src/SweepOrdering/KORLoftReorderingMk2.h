#ifndef KORLoftReorderingMk2_h
#define KORLoftReorderingMk2_h

#include "KORFrFCCvParam.h"
#include "KORLoftReordering.h"

#include <vector>

class KORLoftReorderingMk2 : public KORLoftReordering
{
public:
  KORLoftReorderingMk2(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides, long iNbBases,
                       KORFrFCompositeCurve** iBases);

  void Run() override;
  long IsOrientable() const override { return _orientable; }
  long GetOrderGuide(long iGuide) const override { return Read(_guidePositions, iGuide, -1); }
  long GetOrderBase(long iBase) const override { return Read(_basePositions, iBase, -1); }
  long GetSensGuide(long iGuide) const override { return Read(_guideSenses, iGuide, 0); }
  long GetSensBase(long iBase) const override { return Read(_baseSenses, iBase, 0); }
  double GetMaxDistance() const override { return _maxDistance; }

private:
  static long Read(const std::vector<long>& iValues, long iIndex, long iOutside)
  {
    return iIndex >= 0 && iIndex < static_cast<long>(iValues.size()) ? iValues[iIndex] : iOutside;
  }
  void MeasureDistances();
  // The senses of the curves 1.. of a family against the order along its curve 0; raises when one has none.
  void OrientFamily(long iN, long iM, KORFrFCompositeCurve** iCurves, const std::vector<KORFrFCCvParam>& iParams,
                    bool iAllClosed, std::vector<long>& oReferenceOrder, std::vector<long>& oSenses);
  [[noreturn]] void Impossible(const char* iText);

  KORGeoFactory* _factory;
  long _nbGuides;
  long _nbBases;
  KORFrFCompositeCurve** _guides;
  KORFrFCompositeCurve** _bases;
  std::vector<long> _guidesInOrder;
  std::vector<long> _basesInOrder;
  std::vector<long> _guidePositions;
  std::vector<long> _basePositions;
  std::vector<long> _guideSenses;
  std::vector<long> _baseSenses;
  long _orientable = 1;
  bool _allBasesClosed = false;
  bool _allGuidesClosed = false;
  // Guide g and base b: the parameter on the guide at g*B + b, on the base at b*G + g.
  std::vector<KORFrFCCvParam> _onGuides;
  std::vector<KORFrFCCvParam> _onBases;
  double _maxDistance = 0.0;
};

#endif
