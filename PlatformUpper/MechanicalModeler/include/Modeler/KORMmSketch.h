#ifndef KORMmSketch_h
#define KORMmSketch_h

#include "KORClassMacros.h"
#include "KORFeature.h"

#include <vector>

class KORMmPartContainer;

// A sketch of the part container: a feature made by KORISketchFactory, served as KORISketch and
// KORI2DWFFactory. Its 2D lines and circles are features of the container ("Line2D" with the two
// ends, "Circle2D" with the centre and radius as arguments), kept in the order made.
class KORMmSketch : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmSketch(KORMmPartContainer* iContainer);
  ~KORMmSketch() override;

  // The 2D elements in the order made: the count, and the element at an index from 1 (not referenced;
  // null past the list).
  int GetElementCount() const { return static_cast<int>(_elements.size()); }
  KORISpecObject* GetElement(int iIndex) const;
  // The sketch's plane: origin and two unit directions.
  void SetPlane(const double* iOrigin, const double* iFirst, const double* iSecond);
  const double* GetOrigin() const { return _origin; }
  const double* GetFirstDirection() const { return _first; }
  const double* GetSecondDirection() const { return _second; }

  // KORISketch.
  int OpenEdition();
  int CloseEdition(int iMode);
  int IsInEdition() const { return _inEdition ? 1 : 0; }

  // KORI2DWFFactory.
  KORISpecObject* CreateLine(double iStartU, double iStartV, double iEndU, double iEndV);
  KORISpecObject* CreateCircle(double iCenterU, double iCenterV, double iRadius);

private:
  KORISpecObject* MakeElement(const char* iType, const std::vector<KORFeature::Value>& iArguments);

  KORMmPartContainer* _container;
  std::vector<KORISpecObject_var> _elements;
  double _origin[3] = {0, 0, 0};
  double _first[3] = {1, 0, 0};
  double _second[3] = {0, 1, 0};
  bool _inEdition = false;
};

#endif
