#ifndef KORMmSketch_h
#define KORMmSketch_h

#include "KORClassMacros.h"
#include "KORFeature.h"

#include <vector>

class KORCurve;
class KORListValKORISpecObject_var;
class KORMmPartContainer;

// A sketch of the part container: a feature made by KORISketchFactory, served as KORISketch,
// KORI2DWFFactory and KORI2DWireFactory. Its 2D elements are features of the container ("Line2D" with
// the two ends, "Circle2D" with the centre and radius, "CenterLine2D" with a point and a direction, served as KORI2DCurve for its end points, "Arc2D" with
// its start, middle and end points and a flag,
// "Curve2D" with its start, middle and end as arguments), kept in the order made. Profile marks
// ("ProfileMark": the curve, the code, the flag) and profile points ("Point2D", served as KORI2DPoint) are features of the
// container but no elements of the sketch.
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
  // The elements a read part gives back, in the order made.
  void RestoreElements(std::vector<KORISpecObject_var> iElements) { _elements = std::move(iElements); }
  // The sketch's plane: origin and two unit directions.
  void SetPlane(const double* iOrigin, const double* iFirst, const double* iSecond);
  const double* GetOrigin() const { return _origin; }
  const double* GetFirstDirection() const { return _first; }
  const double* GetSecondDirection() const { return _second; }
  // The first direction crossed with the second.
  void GetNormal(double oNormal[3]) const
  {
    oNormal[0] = _first[1] * _second[2] - _first[2] * _second[1];
    oNormal[1] = _first[2] * _second[0] - _first[0] * _second[2];
    oNormal[2] = _first[0] * _second[1] - _first[1] * _second[0];
  }

  // KORISketch.
  int OpenEdition();
  int CloseEdition(int iMode);
  int IsInEdition() const { return _inEdition ? 1 : 0; }
  void GetAbsolutAxis(double* oOrigin, double* oFirst, double* oSecond) const;

  // KORI2DWFFactory.
  KORISpecObject* CreateLine(double iStartU, double iStartV, double iEndU, double iEndV);
  KORISpecObject* CreateCircle(double iCenterU, double iCenterV, double iRadius);
  KORISpecObject* CreateCenterLine(double iU, double iV, double iDirectionU, double iDirectionV);
  KORISpecObject* MarkProfile(KORISpecObject* iCurve, int iCode, int iFlag);
  KORISpecObject* CreateCircleArc(double iStartU, double iStartV, double iMiddleU, double iMiddleV, double iEndU,
                                  double iEndV, int iFlag);

  // KORI2DWireFactory.
  int CreateProfile(int iClosed, int iCount, KORCurve* const* iCurves, const int* iDomains,
                    KORListValKORISpecObject_var& oPoints, KORListValKORISpecObject_var& oCurves, int iOption);

private:
  KORISpecObject* MakeElement(const char* iType, const std::vector<KORFeature::Value>& iArguments);
  // A feature of the container that is no element of the sketch, with one reference for the caller.
  KORISpecObject* MakeAside(const char* iType, const std::vector<KORFeature::Value>& iArguments);
  bool CanMake() const;

  KORMmPartContainer* _container;
  std::vector<KORISpecObject_var> _elements;
  double _origin[3] = {0, 0, 0};
  double _first[3] = {1, 0, 0};
  double _second[3] = {0, 1, 0};
  bool _inEdition = false;
};

#endif
