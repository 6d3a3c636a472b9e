#ifndef KORChamferTool_h
#define KORChamferTool_h

#include "KORConnectTool.h"

class KORCurve;

// A chamfer by two distances (type 3) or by a distance and an angle in radians (type 4). The chamfer
// computer reads the type and the two values only.
class KORChamferTool : public KORConnectTool
{
public:
  // Two distances along an optional spine (not owned): type 3, values equal to the distances.
  KORChamferTool(double iFirstDistance, double iSecondDistance, KORCurve* iSpine)
    : _firstDistance(iFirstDistance), _secondDistance(iSecondDistance), _spine(iSpine), _firstValue(iFirstDistance),
      _secondValue(iSecondDistance), _type(KORConnectToolType::ChamferDistances)
  {
  }
  // Two values of the given type; no spine, and the distances read 0.
  KORChamferTool(double iFirstValue, double iSecondValue, long iType)
    : _firstValue(iFirstValue), _secondValue(iSecondValue), _type(iType)
  {
  }
  KORChamferTool(const KORChamferTool&) = default;
  KORChamferTool& operator=(const KORChamferTool&) = default;
  ~KORChamferTool() override = default;

  long GetType() const override { return _type; }
  double GetFirstDistance() const { return _firstDistance; }
  double GetSecondDistance() const { return _secondDistance; }
  double GetFirstValue() const { return _firstValue; }
  double GetSecondValue() const { return _secondValue; }
  KORCurve* GetSpine() const { return _spine; }

private:
  double _firstDistance = 0.0;
  double _secondDistance = 0.0;
  KORCurve* _spine = nullptr;
  double _firstValue;
  double _secondValue;
  long _type;
};

#endif
